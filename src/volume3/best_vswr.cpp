// The best-VSWR table: the 30 cells of noise circle m against Gamma-in
// conjugate circle n, all computed before the table is printed.
#include "volume3/best_vswr.h"

#include "common/output.h"

namespace lk::volume3 {

namespace {

// The squared magnitude, without a root; the formulas below need just the square.
F norm(Cx a) { return a.re * a.re + a.im * a.im; }

// The point at distance r from c in the direction of the unit vector u; a negative r steps the
// opposite way.
Cx along(Cx c, F r, Cx u) { return {c.re + r * u.re, c.im + r * u.im}; }

}  // namespace

BestVswrCell best_vswr_cell(const Device& d, const NoiseCircle& noise, const Circle& gin) {
  BestVswrCell cell;
  const Cx cf = noise.center, c = gin.center;
  const F rf = noise.r, rc = gin.r;
  cell.dist = sqrt(sqr(c.re - cf.re) + sqr(c.im - cf.im));
  // The unit vector from the noise centre to the Gamma-in centre. It divides by the distance, so
  // the two centres must not coincide.
  cell.u = {(c.re - cf.re) / cell.dist, (c.im - cf.im) / cell.dist};
  // Q is the point where the line of centres meets the Gamma-in conjugate circle on the side of
  // the noise centre.
  const Cx q{c.re - rc * cell.u.re, c.im - rc * cell.u.im};
  cell.q = q;

  // Circles apart, or the noise circle wholly inside: the point of the noise
  // circle facing the other circle's boundary. Circles overlapping: Q itself.
  Cx p;
  // A noise circle at least as large as the other cannot lie wholly inside it, so one test is
  // enough here. With centres 0 and 0.5 and radii 0.1 and 0.2, the distance 0.5 exceeds 0.3: Q is
  // 0.3 and P is 0.1.
  if (rf >= rc) {
    p = cell.dist > rc + rf ? along(cf, rf, cell.u) : q;
  } else if (cell.dist <= rc) {
    // Inside the larger circle the nearest boundary lies away from its centre, hence the negative
    // radius. With centres 0 and 0.2 and radii 0.1 and 0.5, Q is -0.3 and P is -0.1.
    p = cell.dist < rc - rf ? along(cf, -rf, cell.u) : q;
  } else {
    p = cell.dist > rc + rf ? along(cf, rf, cell.u) : q;
  }
  cell.gamma_s = p;

  // The input mismatch factor, (1-|P|^2)(1-|Q|^2) / |1-P*conj(Q)|^2. It is 1 when P equals Q, and
  // 0.9575 for P = 0.1 and Q = 0.3.
  cell.m1 = (1 - norm(p)) * (1 - norm(q)) /
            (sqr(1 - p.re * q.re - p.im * q.im) + sqr(p.im * q.re - p.re * q.im));
  cell.vswr1 = vswr_without_abs(cell.m1);

  // Gamma-L = (S11 - conj(Q)) / (Delta - S22*conj(Q)).
  const Cx s11 = d.s11.z, s22 = d.s22.z, D = d.Delta;
  // The imaginary parts add because Q enters conjugated.
  const Cx num{s11.re - q.re, q.im + s11.im};
  const Cx den{D.re - q.re * s22.re - q.im * s22.im, D.im - q.re * s22.im + q.im * s22.re};
  const F dsq = norm(den);
  cell.gamma_l = {(num.re * den.re + num.im * den.im) / dsq,
                  (num.im * den.re - num.re * den.im) / dsq};

  // Gamma-out = A/B = (Delta*Gamma-s - S22) / (S11*Gamma-s - 1).
  const Cx a{p.re * D.re - p.im * D.im - s22.re, p.re * D.im + p.im * D.re - s22.im};
  const Cx b{p.re * s11.re - p.im * s11.im - 1, p.re * s11.im + p.im * s11.re};
  // With Gamma-L = num/den and Gamma-out = a/b, 1 - Gamma-L*Gamma-out equals (den*b - num*a) /
  // (den*b). The products are formed so that m2 needs squared magnitudes and no further complex
  // division.
  const Cx db{den.re * b.re - den.im * b.im, den.re * b.im + den.im * b.re};
  const Cx na{num.re * a.re - num.im * a.im, num.re * a.im + num.im * a.re};
  const Cx diff{db.re - na.re, db.im - na.im};
  cell.m2 = (1 - norm(a) / norm(b)) * (1 - norm(num) / dsq) / (norm(diff) / norm(db));
  cell.vswr2 = vswr_without_abs(cell.m2);

  const Cx gm = d.gm.z;
  // Fm plus the excess noise of a source at P. The excess vanishes when P is Gamma-m, and 1 -
  // |P|^2 is a divisor, so P must not lie on the unit circle.
  cell.f = 4 * norm({p.re - gm.re, p.im - gm.im}) / norm({1 + gm.re, gm.im}) * d.rn /
               (1 - norm(p)) +
           d.fm;
  return cell;
}

void best_vswr_table(Run& run) {
  const Device& d = run.device;
  print(Dest::Printer, {" "});
  print(Dest::Printer, {"  TABLE OF BEST VSWR1 VALUES AND CORRESPONDING VSWR2 VALUES"});
  print(Dest::Printer, {"************************************************************"});
  print(Dest::Printer, {" "});
  // A circle of radius zero at Gamma-m makes row m = 0 the minimum-noise case. Circles 1 to 5 of
  // both tables are read as they stand and must have been computed before.
  run.noise_circle[0].center = d.gm.z;
  run.noise_circle[0].r = 0;
  for (int m = 0; m <= 5; ++m) {
    for (int n = 1; n <= 5; ++n) {
      run.best_vswr[m][n] =
          best_vswr_cell(d, run.noise_circle[m], run.gamma_in_conjugate_circle[n]);
    }
  }
  for (int m = 0; m <= 5; ++m) {
    // The heading gives the noise figure of circle m by repeated 0.5 dB steps: with Fm = 2 and m =
    // 2 it is 1.122^2 * 2, about 2.518. The F in the rows below belongs to the chosen Gamma-s and
    // can be lower.
    print(Dest::Printer, {"   F=Fm+", F(m) * 0.5, "dB = ", lk::pow(1.122, m) * d.fm,
                          "  (Or less if VSWR1=1)      m=", m});
    print(Dest::Printer, {" "});
    for (int n = 1; n <= 5; ++n) {
      const BestVswrCell& c = run.best_vswr[m][n];
      print(Dest::Printer, {"Gp=", power_gain(d, run.gain_circle[n].gp), "              VSWR1=",
                            c.vswr1, "    Gamma-s=", c.gamma_s.re, "+j", c.gamma_s.im});
      print(Dest::Printer, {"F=", c.f, "             VSWR2=", c.vswr2, "     Gamma-L=",
                            c.gamma_l.re, "+j", c.gamma_l.im});
      // An unstable Gamma-s is marked but its row is still printed.
      if (source_unstable(d, c.gamma_s)) {
        print(Dest::Printer, {"        Gamma-s is an unstable value."});
      }
    }
    print(Dest::Printer,
          {"******************************************************************************"});
    print(Dest::Printer, {" "});
  }
}

}  // namespace lk::volume3
