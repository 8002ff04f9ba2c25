// The frequency scan of a matched network: the VSWR and the return loss of
// both matching solutions over a row of normalized frequencies Fn around the
// matching frequency (Fn = 1). Shared by the double-stub and the lumped
// element modules; they differ only in how the matching elements and the
// network are evaluated.
#pragma once

#include <array>
#include <string>

#include "common/arith.h"

namespace lk::volume2 {

// At most 25 steps below, the matching point and 25 steps above.
inline constexpr int kMaxSteps = 25;
inline constexpr int kMaxPoints = 2 * kMaxSteps + 1;

// Which network the elements form: the double-stub options a..d (stub 1 at
// the load, a line section, stub 2) or the lumped options a, b.
enum class Network { StubA, StubB, StubC, StubD, LumpedA, LumpedB };

// What the matching module hands over, all normalized to the main line.
struct MatchedNetwork {
  Network network = Network::StubA;
  bool admittance_form = false;  // the load was typed as YL
  F rn, xn, gn, bn;
  // Double stub: spacing at the matching frequency, stub ends and
  // impedances, lengths in wavelengths of the 1st and 2nd solution.
  F theta;
  bool open1 = false, open2 = false;
  F Z1, Z2, Zc;
  std::array<F, 2> l1{}, l2{};
  // Lumped: the element values of the 1st and 2nd solution (element 1 at
  // the load, element 2 towards the source).
  std::array<F, 2> v1{}, v2{};
};

// The load at a point: normalized impedance r + jx and admittance g + jb.
struct PointLoad {
  F r, x, g, b;
};

// Input impedance (A + jB) / (C + jD) of the network at a point.
struct Abcd {
  F A, B, C, D;
};

struct Reflection {
  F m;            // squared magnitude of the reflection coefficient
  F vswr;
  F return_loss;  // dB; -500 for a perfect match
};

bool stub1_in_series(Network n);
bool stub2_in_series(Network n);

// A count of steps as used: above 25 it is 25.
F limited_steps(F count);
// Fn(i) = 1 - ((Nb - i) + 1) * step.
F grid_frequency(F Nb, F i, F step);
// The load's reactive part as one capacitor or inductor, chosen by its sign.
PointLoad load_at(bool admittance_form, F rn, F xn, F gn, F bn, F Fn);
// A stub's normalized reactance (series) or susceptance (parallel) at
// electrical length e.
F stub_value(bool series, bool open, F e, F Zs, F Zc);
// A lumped element's value at Fn: a series reactance is a capacitor when
// negative and an inductor otherwise, a shunt susceptance an inductor when
// negative and a capacitor otherwise; either way a negative value scales as
// value / Fn and any other as Fn * value.
F lumped_value(F value, F Fn);
// The network of elements w1 (at the load) and w2; t is the tangent of the
// line section between the stubs (unused by the lumped networks).
Abcd network_at(Network n, const PointLoad& p, F t, F w1, F w2);
Reflection reflection_of(const Abcd& z);

// The scan's tables: never more than 51 points.
struct ScanTables {
  F step, Nb, Na, N;
  int points = 0;
  std::array<F, kMaxPoints> Fn{}, t{};
  std::array<PointLoad, kMaxPoints> load{};
  std::array<std::array<F, kMaxPoints>, 2> w1{}, w2{};  // per solution
};

// The tables of a scan over its grid: the points, the load and both
// solutions' element values at every point.
void compute_scan(const MatchedNetwork& net, ScanTables& tab);
// The network's reflection at point k (from 0) of a solution (0 or 1).
Reflection scan_point(const MatchedNetwork& net, const ScanTables& tab, int solution, int k);

// The dialogue: offers the scan and prints both solutions' tables to the
// screen and the open report file, each point's network evaluated as its
// line is written. `second_heading` is the 2nd solution's heading.
void frequency_scan(const MatchedNetwork& net, ScanTables& tab, const char* second_heading);

}  // namespace lk::volume2
