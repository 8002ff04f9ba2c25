// The true ratio K(m)/K(m') of complete elliptic integrals, in double
// precision, from the arithmetic-geometric mean: K(m) = pi / (2 AGM(1, m')),
// so K(m)/K(m') = AGM(1, m) / AGM(1, m').
#pragma once

#include <cmath>

namespace reference {

inline double agm(double a, double b) {
  // b <= a up to rounding; the error after the last step is the square of
  // the difference at the stop.
  while (a - b > 1e-12 * a) {
    const double mean = 0.5 * (a + b);
    b = std::sqrt(a * b);
    a = mean;
  }
  return a;
}

inline double elliptic_ratio(double m) {
  // m' = sqrt((1 - m)(1 + m)) keeps its digits for m near 1.
  return agm(1, m) / agm(1, std::sqrt((1 - m) * (1 + m)));
}

inline double relative_error(double got, double want) { return std::fabs(got / want - 1); }

}  // namespace reference
