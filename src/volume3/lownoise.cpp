// Low-noise single-stage design (not built yet: the run goes on as for "n").
#include "volume3/varidizi.h"

namespace lk::volume3 {

void low_noise_design(Run&) {}

}  // namespace lk::volume3
