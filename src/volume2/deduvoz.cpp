/*
 * Expands a transistor's two-port scattering matrix into the three-port matrix with the common
 * lead as port 3, then reduces that matrix back to two-ports under other terminations. Typed
 * magnitudes and angles become real and imaginary parts, which give a common denominator and nine
 * numerators; their quotients are stored in polar form and turned back into parts for the later
 * steps. A series impedance or a ground on port 3 gives each equivalent two-port. The working
 * values are shared state: the backup must be filled before another port can be made the common
 * one.
 */
#include "volume2/deduvoz.h"

#include <string>
#include <tuple>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/matching.h"
#include "pictures/pictures.h"
#include "volume2/modules.h"
#include "volume2/values.h"

namespace lk::volume2 {
namespace {

// These work part by part and serve the sums in numerators(). Complex products and quotients are
// written out in the functions that need them.
Cx operator+(Cx a, Cx b) { return {a.re + b.re, a.im + b.im}; }
Cx operator-(Cx a, Cx b) { return {a.re - b.re, a.im - b.im}; }
Cx operator*(Cx a, F k) { return {a.re * k, a.im * k}; }

// S(p,q)*S(3,3) - S(p,3)*S(3,q), ports counted from 0.
Cx minor(const Matrix3& s, int p, int q) {
  // In these names the result is a * c - b * d, with c the reflection at port 3.
  const Cx a = s[p][q], c = s[2][2], b = s[p][2], d = s[2][q];
  return {((a.re * c.re - a.im * c.im) - b.re * d.re) + b.im * d.im,
          ((a.re * c.im - b.im * d.re) - b.re * d.im) + a.im * c.re};
}

}  // namespace

F radians_of(F degrees) { return (PI * degrees) / 180; }
F degrees_of(F radians) { return (radians * 180) / PI; }
// Takes radians, unlike parts_of, which takes degrees; mixing them up compiles without complaint.
Cx parts_of_radians(F mag, F radians) { return {cos(radians) * mag, sin(radians) * mag}; }

// This is 4 minus the sum of the four parameters. It divides every element of the three-port
// matrix, so it must not be zero.
Cx denominator(const TwoPort& s) {
  return {(((4 - s.s11.re) - s.s12.re) - s.s21.re) - s.s22.re,
          ((-s.s11.im - s.s12.im) - s.s21.im) - s.s22.im};
}

Cx delta_of(const TwoPort& s) {
  return {((s.s11.re * s.s22.re - s.s11.im * s.s22.im) - s.s12.re * s.s21.re) + s.s12.im * s.s21.im,
          ((s.s11.re * s.s22.im - s.s21.re * s.s12.im) - s.s12.re * s.s21.im) + s.s22.re * s.s11.im};
}

// Undivided elements of the three-port matrix. Each row and each column adds up to denominator(s),
// so after the division they add up to 1, which is a quick check on any edit here. A two-port of
// zeros gives the rows 1 1 2, 1 1 2 and 2 2 0 over a denominator of 4.
Matrix3 numerators(const TwoPort& s, Cx delta) {
  const Cx one{1, 0}, two{2, 0};
  Matrix3 n;
  n[0][0] = (((one + s.s11 * 2) - s.s12) - s.s21) - delta;
  n[0][1] = (((one + s.s12 * 2) - s.s11) - s.s22) + delta;
  n[0][2] = (two - s.s11 * 2) - s.s12 * 2;
  n[1][0] = (((one + s.s21 * 2) - s.s11) - s.s22) + delta;
  n[1][1] = (((one + s.s22 * 2) - s.s12) - s.s21) - delta;
  n[1][2] = (two - s.s22 * 2) - s.s21 * 2;
  n[2][0] = (two - s.s11 * 2) - s.s21 * 2;
  n[2][1] = (two - s.s22 * 2) - s.s12 * 2;
  n[2][2] = ((s.s11 + s.s12) + s.s21) + s.s22;
  return n;
}

// K = (1 - |S11|^2 - |S22|^2 + |delta|^2) / (2 |S12| |S21|), so neither S12 nor S21 may be zero.
// With S11 = S22 = 0.5, S12 = 0.1 and S21 = 2, all real, delta is 0.05 and K is 0.5025 / 0.4,
// about 1.256.
F stability_k(const TwoPort& s) {
  const Cx d = delta_of(s);
  const F top = (((((1 - sqr(s.s11.re)) - sqr(s.s11.im)) - sqr(s.s22.re)) - sqr(s.s22.im)) + sqr(d.re)) +
                sqr(d.im);
  const F bottom = sqrt((sqr(s.s12.re) + sqr(s.s12.im)) * (sqr(s.s21.re) + sqr(s.s21.im)));
  return top / bottom * 0.5;
}

// P + jQ is n times the conjugate of d, which has the angle of n / d. The arctangent covers only
// the right half plane, so 180 is added when P is negative and angles run from -90 to 270 degrees:
// n = -1 - j over d = 1 gives 225, not -135.
Polar quotient_polar(Cx n, Cx d) {
  const F P = n.re * d.re + n.im * d.im;
  const F Q = n.im * d.re - n.re * d.im;
  Polar r;
  r.mag = sqrt(sqr(P) + sqr(Q)) / (sqr(d.re) + sqr(d.im));
  r.ang = atan(Q / P) * 180 / PI;
  if (P < 0) r.ang = r.ang + 180;
  return r;
}

Cx parts_of(const Polar& p) { return {p.mag * cos(p.ang * PI / 180), p.mag * sin(p.ang * PI / 180)}; }

namespace {

// Same half-plane rule as quotient_polar, so the angles printed for both kinds of matrix share one
// range.
F angle_of(Cx z) {
  F ang = atan(z.im / z.re) * 180 / PI;
  if (z.re < 0) ang = ang + 180;
  return ang;
}

F magnitude_of(Cx z) { return sqrt(sqr(z.re) + sqr(z.im)); }

}  // namespace

Polar polar_of(Cx z) {
  Polar r;
  r.ang = angle_of(z);
  r.mag = magnitude_of(z);
  return r;
}

// The circle that the port's reflection follows as X varies with R = 0. Both arguments must
// describe the same matrix, and |S33| must not be 1, or E is zero. The root of a square acts as an
// absolute value, keeping the radius positive when |S33| exceeds 1. For the two-port of zeros, S11
// = 0.25, S13 = S31 = 0.5 and S33 = 0 give centre (0.25, 0) and radius 0.25.
Circle reactance_circle(int port, const Matrix3& s, const Polar3& polar) {
  const int p = port - 1;
  const Cx d = minor(s, p, p);
  const Cx c = s[2][2];
  const F E = (1 - sqr(c.re)) - sqr(c.im);
  Circle r;
  r.xc = ((s[p][p].re - c.re * d.re) - c.im * d.im) / E;
  r.yc = ((s[p][p].im - c.re * d.im) + c.im * d.re) / E;
  r.rc = (polar[p][2].mag / sqrt(sqr(1 - sqr(polar[2][2].mag)))) * polar[2][p].mag;
  return r;
}

// g is the reflection (Z - 1) / (Z + 1) of Z = R + jX, so Z = -1 is excluded. Closing port 3 with
// it gives (Spq - g * minor) / (1 - S33 * g); the code negates both numerator and denominator,
// which leaves the quotient unchanged. R = X = 0 makes g = -1, a grounded port 3, and this returns
// the two-port the matrix was built from.
TwoPort equivalent_two_port(const Matrix3& s, F R, F X) {
  const F W = sqr(R + 1) + sqr(X);
  const Cx g{((sqr(R) + sqr(X)) + (-1)) / W, (X * 2) / W};
  const Cx c = s[2][2];
  const Cx f{(c.re * g.re - c.im * g.im) + (-1), c.re * g.im + c.im * g.re};
  const F H = sqr(f.re) + sqr(f.im);
  // v / f is formed as v times the conjugate of f over H = |f|^2, so S33 * g must differ from 1.
  auto element = [&](int p, int q) {
    const Cx d = minor(s, p, q);
    const Cx v{(d.re * g.re - d.im * g.im) - s[p][q].re, (d.re * g.im + d.im * g.re) - s[p][q].im};
    return Cx{(v.re * f.re + v.im * f.im) / H, (v.im * f.re - v.re * f.im) / H};
  };
  TwoPort e;
  e.s11 = element(0, 0);
  e.s22 = element(1, 1);
  e.s12 = element(0, 1);
  e.s21 = element(1, 0);
  return e;
}

// k[i] is the old number, counted from 1, of the port that becomes port i + 1. With {3, 2, 1} the
// new S12 is the old S32.
Matrix3 renumbered(const Matrix3& old, std::array<int, 3> k) {
  Matrix3 m;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[i][j] = old[k[i] - 1][k[j] - 1];
  }
  return m;
}

namespace {

// A two-port S block; the S12 and S22 labels carry the blanks before them.
void print_two_port(Dest d, const std::array<Polar, 4>& p, const char* s12, const char* s22) {
  // The array order is S11, S12, S21, S22, the same as in polar_block and the prompts.
  print(d, {"S11 =", p[0].mag, "<", p[0].ang, s12, p[1].mag, "<", p[1].ang});
  print(d, {"S21 =", p[2].mag, "<", p[2].ang, s22, p[3].mag, "<", p[3].ang});
}

void print_entered(Dest d, const std::array<Polar, 4>& p) {
  print_two_port(d, p, "       S12 =", "       S22 =");
}

void print_equivalent(Dest d, const std::array<Polar, 4>& p) {
  print_two_port(d, p, "     S12 =", "     S22 =");
}

void print_three_port(Dest d, const Polar3& m) {
  print(d, {"Three port scattering matrix parameters"});
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const std::string label = "S" + std::to_string(i + 1) + std::to_string(j + 1) + " =";
      print(d, {label, m[i][j].mag, "<", m[i][j].ang});
    }
  }
}

void print_circle(Dest d, int port, const Circle& c) {
  const std::string n = std::to_string(port);
  print(d, {"Parameters of equivalent two port S" + n + n + " circle for Z=jX."});
  print(d, {"Center: XC" + n + " =", c.xc, "        YC" + n + " =", c.yc});
  print(d, {"Radius RC" + n + " =", c.rc});
}

// The printed form of an equivalent two-port and its K: the angles of
// Se(1,1), Se(1,2), Se(2,1) and Se(2,2) first, then K, then the magnitudes.
std::array<Polar, 4> polar_block(const TwoPort& s, F& K) {
  const std::array<Cx, 4> z{s.s11, s.s12, s.s21, s.s22};
  std::array<Polar, 4> p;
  for (int k = 0; k < 4; ++k) p[k].ang = angle_of(z[k]);
  K = stability_k(s);
  for (int k = 0; k < 4; ++k) p[k].mag = magnitude_of(z[k]);
  return p;
}

// The two-port with another port as the common one: the backup renumbered,
// its new port 3 grounded.
void other_common_port(DeduvozValues& v, std::array<int, 3> k, const char* ports) {
  // A zero impedance grounds the new common port. It overwrites the R and X left by the feedback
  // loop.
  v.R = 0;
  v.X = 0;
  // Starting from the backup and not from parts keeps a second call from renumbering an already
  // renumbered matrix.
  v.parts = renumbered(v.backup, k);
  v.se = equivalent_two_port(v.parts, v.R, v.X);
  const std::array<Polar, 4> p = polar_block(v.se, v.Ke);
  print(Dest::Screen, {" "});
  print(Dest::Screen, {"New two port scattering matrix"});
  print(Dest::Screen, {" "});
  print(Dest::Screen, {ports});
  print(Dest::File, {"     New two port scattering matrix"});
  print(Dest::File, {" "});
  print(Dest::File, {ports});
  print(Dest::File, {"Equivalent new two port scattering matrix parameters"});
  for (Dest d : {Dest::Screen, Dest::File}) {
    print_equivalent(d, p);
    print(d, {"Equivalent two port stability parameter K =", v.Ke});
    print(d, {" "});
  }
}

}  // namespace

void deduvoz() {
  Module scope("DEDUVOZ");
  DeduvozValues& v = working_values().deduvoz;

  clear_screen();
  print_box({
      {"*  Program DEDUVOZ calculates the three port scattering       *",
       "*  matrix parameters for a transistor from the given two port *",
       "*  scattering matrix parameters. The program also calculates  *"},
      {"*  the equivalent two port scattering matrix parameters when  *",
       "*  a series impedance is connected in the common lead. The    *"},
      {"*  stability parameter K and the centers and radii of the S11 *",
       "*  and S22 circles are also found. In addition the two port   *",
       "*  scattering matrix parameters for the other common port     *"},
      {"*  connections may be evaluated.                              *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
  print(Dest::Screen, {"INPUT Sij AS MAGNITUDE, ANGLE WITH SIGN IN DEGREES."});

  const char* prompts[4] = {"S11 magnitude,angle", "S12 magnitude,angle", "S21 magnitude,angle",
                            "S22 magnitude,angle"};
  for (int k = 0; k < 4; ++k) {
    const auto [mag, deg] = ask_two(prompts[k]);
    v.entered[k] = {mag, deg};
  }
  Cx* parts[4] = {&v.s.s11, &v.s.s12, &v.s.s21, &v.s.s22};
  for (int k = 0; k < 4; ++k) {
    // From here on the stored angles are radians, which is why the display copy below goes through
    // degrees_of.
    v.entered[k].ang = radians_of(v.entered[k].ang);
    *parts[k] = parts_of_radians(v.entered[k].mag, v.entered[k].ang);
  }
  v.D = denominator(v.s);
  v.delta = delta_of(v.s);
  open_report('O');
  pictures::begin('O');
  v.N = numerators(v.s, v.delta);
  v.K = stability_k(v.s);

  std::array<Polar, 4> typed;
  for (int k = 0; k < 4; ++k) typed[k] = {v.entered[k].mag, degrees_of(v.entered[k].ang)};
  const char* ports = "Port 1-Input:  Port 2-Output:   Port 3:Common";
  print(Dest::Screen, {"TWO PORT SCATTERING MATRIX PARAMETERS"});
  print(Dest::Screen, {ports});
  print_entered(Dest::Screen, typed);
  print(Dest::Screen, {"Two port stability parameter K=", v.K});
  print(Dest::File, {"TWO PORT TO THREE PORT SCATTERING MATRIX CONVERSION"});
  print(Dest::File, {" "});
  print(Dest::File, {ports});
  print(Dest::File, {" "});
  print(Dest::File, {"Two port scattering matrix parameters"});
  print_entered(Dest::File, typed);
  print(Dest::File, {"Two port stability parameter K=", v.K});

  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) v.polar[i][j] = quotient_polar(v.N[i][j], v.D);
  }
  print_three_port(Dest::Screen, v.polar);
  print_three_port(Dest::File, v.polar);

  const std::string feedback =
      ask_text("Do you want to add a series feedback impedance in the common lead (y or n)");
  // The parts are rebuilt from the polar values whatever the answer was, since the common-port
  // questions need them too.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) v.parts[i][j] = parts_of(v.polar[i][j]);
  }
  v.backup = v.parts;

  if (feedback == "y") {
    // The circles do not depend on R or X, so they are found once, before the impedance loop.
    v.c1 = reactance_circle(1, v.parts, v.polar);
    v.c2 = reactance_circle(2, v.parts, v.polar);
    print(Dest::File, {" "});
    print_circle(Dest::Screen, 1, v.c1);
    print_circle(Dest::File, 1, v.c1);
    print_circle(Dest::Screen, 2, v.c2);
    print_circle(Dest::File, 2, v.c2);
    pictures::deduvoz_circles(v.c1, v.c2);
    do {
      std::tie(v.R, v.X) = ask_two("Normalized value of series impedance, real part, imag. part (R,X)");
      v.se = equivalent_two_port(v.parts, v.R, v.X);
      const std::array<Polar, 4> p = polar_block(v.se, v.Ke);
      print(Dest::File, {" "});
      for (Dest d : {Dest::Screen, Dest::File}) {
        print(d, {"Equivalent two port scattering matrix parameters for Z =", v.R, "+j", v.X});
        print_equivalent(d, p);
        print(d, {"Equivalent two port stability parameter K =", v.Ke});
        print(d, {" "});
      }
      print(Dest::File, {" "});
      pictures::deduvoz_impedance(pictures::value(v.R), pictures::value(v.X), pictures::cpx(v.se.s11),
                                  pictures::cpx(v.se.s22));
    } while (ask_text("Do you want to consider another impedance value (y or n)") == "y");
  }

  if (ask_text("Do you want the two port scattering matrix with port 1 as common, y or n") == "y") {
    // The first text is 46 characters, so 34 blanks fill an 80-column row and the second starts on
    // the next. The joined string is a temporary that lives until the call returns, so the pointer
    // must not be kept beyond it.
    other_common_port(v, {3, 2, 1},
                      joined({"Port 3-Input:   Port 2-Output:   Port 1-Common",
                              "New port 1=Old port 3:  New port 2=Old port 2:  New port 3=Old port 1"},
                             34)
                          .c_str());
  }
  if (ask_text("Do you want the two port scattering matrix with port 2 as common (y or n)") == "y") {
    other_common_port(v, {1, 3, 2},
                      joined({"Port 1-Input:   Port 3-Output:   Port 2-Common",
                              "New port 1=Old port 1:  New port 2=Old port 3:  New port 3=Old port  2"},
                             34)
                          .c_str());
  }

  closing_sequence();
}

}  // namespace lk::volume2
