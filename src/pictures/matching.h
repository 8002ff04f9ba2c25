// The pictures of the matching modules VUZUVAVA (M) and VAVEZIV (N) and of
// their frequency scan, and of DEDUVOZ (O).
#pragma once

#include <array>

#include "common/arith.h"
#include "pictures/smith.h"
#include "pictures/values.h"

namespace lk::pictures {

// VUZUVAVA and VAVEZIV: "<letter>-chart.svg", the path of each of the two
// solutions from the normalized load rn + j xn to the centre of the chart,
// element by element: element 1 at the load (series: reactance w1 added to
// the impedance; shunt: susceptance w1 added to the admittance), then for
// the double stub the line section of electrical length theta (0 for the
// lumped network), then element 2 (w2). Index 0 of w1 and w2 is the 1st
// solution, 1 the 2nd.
void matching_paths(const char* heading, F rn, F xn, bool series1, bool series2, F theta,
                    std::array<F, 2> w1, std::array<F, 2> w2);

// The frequency scan, point k of `points` of a solution (0 or 1), as it is
// printed: after the last point of a solution "<letter>-scan.svg" (VSWR)
// and "<letter>-return-loss.svg" are written.
void scan_point(int solution, int k, int points, F fn, F vswr, F return_loss);

// DEDUVOZ: "O-feedback.svg", the circles of the equivalent S11 and S22 for
// a reactance in the common lead, then each entered impedance R + jX with
// the equivalent S11 and S22 it gives.
void deduvoz_circles(Cpx c11, double r11, Cpx c22, double r22);
void deduvoz_impedance(double R, double X, Cpx s11, Cpx s22);

// The same with the module's own values (any circle with xc, yc, rc).
template <class Circle>
void deduvoz_circles(const Circle& c1, const Circle& c2) {
  deduvoz_circles({value(c1.xc), value(c1.yc)}, value(c1.rc), {value(c2.xc), value(c2.yc)}, value(c2.rc));
}

}  // namespace lk::pictures
