// VUZUVAVA: double-stub matching of a load on a lossless main line. Stub 1
// is at the load, stub 2 a spacing d towards the source; each is in series
// or in parallel with the line, open- or short-circuited, with its own
// characteristic impedance.
#pragma once

#include <string>

#include "common/arith.h"
#include "volume2/matching.h"
#include "volume2/scan.h"

namespace lk::volume2 {

// The option letter "a".."d" as its network: (a) series, series;
// (b) series, parallel; (c) parallel, series; (d) parallel, parallel.
Network stub_network(char option);

// Whether the option can match the normalized load with the spacing's
// tangent t (equality works).
bool stub_option_works(char option, F t, F rn, F gn);

// The values the stubs must add: normalized reactance for a series stub,
// normalized susceptance for a parallel one; 1st solution (+ root) and 2nd.
struct StubValues {
  F w1, w1p, w2, w2p;
};
StubValues stub_values(char option, F t, F rn, F xn, F gn, F bn);

// A stub's length in wavelengths, 0 up to below 0.5, for the value w it
// must add.
F stub_length(bool series, bool open, F Zs, F w, F Zc);

// The module's working values.
struct VuzuvavaValues {
  Load load;
  F d, theta, t;
  std::string option, end1, end2;
  F Z1, Z2;
  StubValues w;
  F l1, l1p, l2, l2p;
  MatchedNetwork net;
  ScanTables scan;
};

}  // namespace lk::volume2
