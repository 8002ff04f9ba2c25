#include "volume1/modules.h"

namespace lk::volume1 {

void diziz() {}

}  // namespace lk::volume1
