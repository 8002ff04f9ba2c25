#include "volume1/modules.h"

namespace lk::volume1 {

void zodo() {}

}  // namespace lk::volume1
