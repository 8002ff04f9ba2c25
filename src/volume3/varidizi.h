// VARIDIZI, the amplifier designer of Volume 3: the working values of one
// design run, the amplifier relations every phase uses, and the phases the
// design flow calls one after the other.
//
// Every working value of a run lives in one `Run`, which the flow resets
// (run = Run{}) after the input-data screen of each run, so nothing is
// carried from an earlier run. Complex values are pairs of checked floats.
#pragma once

#include <array>

#include "common/arith.h"

namespace lk::volume3 {

// A complex value as its real and imaginary part.
struct Cx {
  F re;
  F im;
};

// A scattering parameter or Gamma-m: the magnitude as entered, the angle in
// radians (degrees * PI / 180) and the rectangular form (mag*cos, mag*sin).
struct Polar {
  F mag;
  F ang;  // radians
  Cx z;
};

// The device data, the derived quantities, the stability flags, the
// reference gp and the two stability circles. Set once by the device
// analysis and only read afterwards.
struct Device {
  Polar s11, s12, s21, s22;
  F fm;      // minimum noise figure, a power ratio, after its default
  Polar gm;  // Gamma-m
  F gi;      // normalized noise conductance, after the defaults
  F rn;      // normalized noise resistance, after the defaults and conversion

  Cx Delta;     // S11*S22 - S12*S21
  F delta_mag;  // |Delta|
  F k;          // stability factor K

  // The stability flags.
  bool s11BelowDelta = false;
  bool s22BelowDelta = false;
  bool absolutelyStable = false;
  bool loadCircleInside = false;
  bool sourceCircleInside = false;

  // gpmax (absolutely stable) or gpmin (otherwise) when K > 1, else 0.
  F reference_gp;

  F xc_load, yc_load, r_load;        // load stability circle
  F xc_source, yc_source, r_source;  // source stability circle (held for the test)
};

// Amplifier relations. Every operation is on real and imaginary parts.
// R1: Gamma-in = (S11 - Delta*gl) / (1 - S22*gl).
Cx gamma_in(const Device& d, Cx gl);
// R2: Gamma-out = (S22 - Delta*gs) / (1 - S11*gs).
Cx gamma_out(const Device& d, Cx gs);
// R3: normalized admittance (1 - g)/(1 + g).
Cx admittance(Cx g);
// R4: mismatch factor (1 - |a|^2)(1 - |b|^2) / |1 - a*b|^2.
F mismatch_factor(Cx a, Cx b);
// R5: VSWR of a mismatch factor, s = sqrt(|1 - M|), (s + 1)/(1 - s).
F vswr(F m);
// R5 without the absolute value, s = sqrt(1 - M). An M above 1 by rounding
// alone (M - 1 <= 1e-6) counts as 1; a larger M is "Illegal function call".
F vswr_without_abs(F m);
// R6: noise figure at a source reflection, a power ratio like Fm.
F noise_figure(const Device& d, Cx gs);
// R7: single-stub section for a wanted normalized admittance: stub position
// and stub length in wavelengths, both in [0, 0.5).
struct StubSection {
  F position;
  F length;
};
StubSection single_stub_section(Cx y);
// R8: stub length in wavelengths for a susceptance b, in [0, 0.5).
F stub_length_for_a_susceptance(F b);
// R9: power gain Gp = gp * |S21|^2 (the entered magnitude).
F power_gain(const Device& d, F gp);

// The source stability test: true when gs fails it (an unstable value).
bool source_unstable(const Device& d, Cx gs);

// Circle tables of the gain, Gamma-in conjugate and noise circles.
struct GainCircle {
  F gp;       // normalized gain gp(n)
  Cx center;  // XC(n) + jYC(n), Gamma-L plane
  F r;        // R(n)
};
struct Circle {
  Cx center;  // Xc(n) + jYc(n), Gamma-s plane
  F r;        // Rc(n)
};
struct NoiseCircle {
  F dF;       // Fm * k(m)
  F nf;       // noise parameter Nf(m)
  Cx center;  // Xf(m) + jYf(m); circle 0 is Gamma-m itself
  F r;        // Rf(m); 0 for circle 0
};

// One cell (m, n) of the table of best VSWR1 values.
struct BestVswrCell {
  F dist;      // distance of the centers of noise circle m and Gamma-in conjugate circle n
  Cx u;        // unit vector from noise circle m's center toward circle n's center
  Cx q;        // point of Gamma-in conjugate circle n
  Cx gamma_s;  // chosen source reflection (also the point P)
  Cx gamma_l;  // load reflection that makes Gamma-in = conj(q)
  F m1, vswr1, m2, vswr2, f;
};

enum class FirstStageKind { Conjugate, LowNoise };

// The values of the first stage that the two-stage design builds on.
// Conjugate design: gp = Gp, f = F, vswr_in = 1, m_in = 1, yl = YL,
// yout = conj(YL); m_out is not set. Low-noise design: all of them.
struct StageOne {
  F gp;       // stage-1 power gain Gp
  F f;        // stage-1 noise figure
  F vswr_in;  // stage-1 input VSWR
  F m_in;     // stage-1 input mismatch factor M1
  F m_out;    // stage-1 output mismatch factor M2 (low-noise only)
  Cx yl;      // stage-1 load admittance YL
  Cx yout;    // stage-1 output admittance Yout
};

// The final second stage, for the interstage network and its screen copy.
struct StageTwo {
  Cx gamma_s, gamma_l;   // Gamma-s2, Gamma-L2
  Cx ys, yin, yout, yl;  // YS2, Yin2, Yout2, YL2
  F gp;                  // Gp2
  F f;                   // F2
  F mi;                  // input mismatch factor Mi2
  F vswr2;               // input VSWR2
  F vswr3;               // output VSWR3
  F l3, d4;              // output stub position and length
  int n = 0;             // gain circle of the final design
};

// All working values of one VARIDIZI run.
struct Run {
  Device device;
  std::array<GainCircle, 6> gain_circle{};                // n = 1..5 (0 unused)
  std::array<Circle, 6> gamma_in_conjugate_circle{};      // n = 1..5 (0 unused)
  std::array<NoiseCircle, 6> noise_circle{};              // m = 0..5
  std::array<std::array<BestVswrCell, 6>, 6> best_vswr{};  // [m][n], m = 0..5, n = 1..5
  bool noise_computed = false;  // noise circles and best-VSWR table exist (Gamma-m not 0)
  FirstStageKind first_stage_kind = FirstStageKind::Conjugate;
  StageOne stage1;
  StageTwo stage2;
};

// The phases of the second half of a design, called by the flow:
//
// After "y" to "Do you want to design for minimum noise figure (y or n)"
// (first_stage_kind is already LowNoise): the searches and the final
// low-noise design, ending with its final design on the screen and printer
// and two empty screen lines; it must fill run.stage1 (all fields).
void low_noise_design(Run& run);

// How the second-stage design ended.
enum class SecondStageEnd {
  Designed,    // final second stage printed and run.stage2 filled: the flow
               // calls interstage_network next
  MenuShown,   // "KXVPD" typed at its pause: the flow shows the Volume 3 menu
               // below the current screen content (no clearing), design unfinished
};

// After "y" to "Do you want to do a two stage design (y or n)" when a first
// stage exists: the second-stage searches and the final second stage
// (printer), ending after its output stub lines.
SecondStageEnd second_stage_design(Run& run);

// After second_stage_design returned Designed: the interstage network and the
// two-stage performance on the printer, then the screen copy, ending after its
// last screen line (the empty line). The flow then asks the closing pause
// "PRESS <ENTER> TO CLEAR SCREEN AND RETURN TO VOLUME 3 MENU." itself.
void interstage_network(Run& run);

}  // namespace lk::volume3
