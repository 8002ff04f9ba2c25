#include "volume1/modules.h"

namespace lk::volume1 {

void dazivi() {}

}  // namespace lk::volume1
