#include "volume1/modules.h"

namespace lk::volume1 {

void ravudad() {}

}  // namespace lk::volume1
