#include "volume1/modules.h"

namespace lk::volume1 {

void ruzir() {}

}  // namespace lk::volume1
