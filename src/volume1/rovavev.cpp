#include "volume1/modules.h"

namespace lk::volume1 {

void rovavev() {}

}  // namespace lk::volume1
