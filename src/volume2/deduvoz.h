// DEDUVOZ: the 3x3 scattering matrix of a transistor from its two-port
// parameters (port 1 input, port 2 output, port 3 the common lead), the
// equivalent two-port with an impedance in series with the common lead, the
// circles of its S11 and S22 for a reactive impedance, and the two-ports of
// the other common-port connections. Impedances are normalized to the
// reference impedance of the scattering parameters.
#pragma once

#include <array>

#include "common/arith.h"

namespace lk::volume2 {

struct Cx {
  F re, im;
};
struct Polar {
  F mag, ang;  // angle in degrees
};
struct TwoPort {
  Cx s11, s12, s21, s22;
};
using Matrix3 = std::array<std::array<Cx, 3>, 3>;  // [row][column], ports 1..3 at 0..2
using Polar3 = std::array<std::array<Polar, 3>, 3>;

// An entered angle in degrees as radians, and back as printed.
F radians_of(F degrees);
F degrees_of(F radians);
// Magnitude and angle in radians as real and imaginary part.
Cx parts_of_radians(F mag, F radians);

// D = 4 - S11 - S12 - S21 - S22.
Cx denominator(const TwoPort& s);
// Delta = S11*S22 - S12*S21.
Cx delta_of(const TwoPort& s);
// The numerators N(i,j) of the three-port matrix S'(i,j) = N(i,j) / D.
Matrix3 numerators(const TwoPort& s, Cx delta);
// Stability parameter K = (1 - |S11|^2 - |S22|^2 + |Delta|^2) / (2 |S12| |S21|).
F stability_k(const TwoPort& s);
// Magnitude and angle of N / D; the angle lies between -90 and 270 degrees.
Polar quotient_polar(Cx n, Cx d);
// Real and imaginary part of a magnitude and an angle in degrees.
Cx parts_of(const Polar& p);
// Magnitude and angle of a complex number, the angle between -90 and 270.
Polar polar_of(Cx z);

// Centre and radius of the circle on which the equivalent two-port's S(p,p)
// moves for a purely reactive impedance in the common lead; p is 1 or 2.
struct Circle {
  F xc, yc, rc;
};
Circle reactance_circle(int port, const Matrix3& s, const Polar3& polar);

// The two-port seen at ports 1 and 2 with port 3 terminated by R + jX.
TwoPort equivalent_two_port(const Matrix3& s, F R, F X);

// The matrix with its ports renumbered: new(i,j) = old(k[i], k[j]), ports
// counted from 1.
Matrix3 renumbered(const Matrix3& old, std::array<int, 3> k);

struct DeduvozValues {
  std::array<Polar, 4> entered{};  // magnitude, angle in radians: S11, S12, S21, S22
  TwoPort s;
  Cx D, delta;
  Matrix3 N{};
  F K;
  Polar3 polar{};
  Matrix3 parts{}, backup{};
  Circle c1, c2;
  F R, X;
  TwoPort se;
  F Ke;
};

}  // namespace lk::volume2
