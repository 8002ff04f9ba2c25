#include "volume1/modules.h"

namespace lk::volume1 {

void vez() {}

}  // namespace lk::volume1
