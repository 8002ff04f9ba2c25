#include "volume1/modules.h"

namespace lk::volume1 {

void dozod() {}

}  // namespace lk::volume1
