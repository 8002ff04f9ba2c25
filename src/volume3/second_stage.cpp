// Second-stage design (not built yet: the run goes on as for "n").
#include "volume3/varidizi.h"

namespace lk::volume3 {

SecondStageEnd second_stage_design(Run&) { return SecondStageEnd::Designed; }

}  // namespace lk::volume3
