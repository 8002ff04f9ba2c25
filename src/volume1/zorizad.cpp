#include "volume1/modules.h"

namespace lk::volume1 {

void zorizad() {}

}  // namespace lk::volume1
