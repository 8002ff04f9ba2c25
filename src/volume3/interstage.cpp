// Interstage network and two-stage performance (not built yet: the screen
// gets the two empty lines of a declined two-stage design).
#include "common/output.h"
#include "volume3/varidizi.h"

namespace lk::volume3 {

void interstage_network(Run&) {
  lk::print(lk::Dest::Screen, {""});
  lk::print(lk::Dest::Screen, {""});
}

}  // namespace lk::volume3
