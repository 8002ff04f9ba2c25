#include "volume1/modules.h"

namespace lk::volume1 {

void rude() {}

}  // namespace lk::volume1
