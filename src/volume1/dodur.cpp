#include "volume1/modules.h"

namespace lk::volume1 {

void dodur() {}

}  // namespace lk::volume1
