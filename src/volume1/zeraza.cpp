#include "volume1/modules.h"

namespace lk::volume1 {

void zeraza() {}

}  // namespace lk::volume1
