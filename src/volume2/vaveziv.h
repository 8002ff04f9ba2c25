// VAVEZIV: matching of a load with two lumped reactive elements in an L
// arrangement, element 1 at the load. Option a: element 1 in series,
// element 2 in shunt (for RL below Zc); option b: element 1 in shunt,
// element 2 in series (for GL below Yc).
#pragma once

#include <string>

#include "common/arith.h"
#include "volume2/matching.h"
#include "volume2/scan.h"

namespace lk::volume2 {

// Option a fails for rn >= 1, option b for gn >= 1.
bool lumped_option_works(char option, F rn, F gn);

// Element values, 1st solution (+ root) and 2nd: option a the series
// reactance X1 and the shunt susceptance B2, option b the shunt susceptance
// B1 and the series reactance X2.
struct ElementValues {
  F e1, e1p, e2, e2p;
};
ElementValues element_values(char option, F rn, F xn, F gn, F bn);

struct VavezivValues {
  Load load;
  std::string option;
  ElementValues e;
  MatchedNetwork net;
  ScanTables scan;
};

}  // namespace lk::volume2
