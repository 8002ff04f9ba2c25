/*
 * Solves double-stub matching: from the load, the stub spacing and the chosen option it finds the
 * reactance or susceptance each stub must add, then the stub lengths that provide it. The option
 * test, the stub values and the lengths build on each other in that order, for the roots are real
 * only when the test passes. Both solutions are printed, drawn and handed to the frequency scan
 * through the module's working values.
 */
#include "volume2/vuzuvava.h"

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

Network stub_network(char option) {
  switch (option) {
    case 'a': return Network::StubA;
    case 'b': return Network::StubB;
    case 'c': return Network::StubC;
    default: return Network::StubD;
  }
}

// Each limit is the point where the root in stub_values reaches zero: n * (t2 + 1 - n * t2) for
// stubs of one kind, n * (t2 + 1 - n) for mixed ones. A spacing of 1/8 wavelength gives t = 1 and
// a limit of 2 for all four options. Change a limit and its root together.
bool stub_option_works(char option, F t, F rn, F gn) {
  const F t2 = sqr(t);
  switch (option) {
    case 'a': return !((t2 + 1) / t2 < rn);
    case 'b': return !(t2 + 1 < rn);
    case 'c': return !(t2 + 1 < gn);
    default: return !((t2 + 1) / t2 < gn);
  }
}

namespace {

// Both stubs of one kind (options a and d): n and k are the normalized
// resistance and reactance (a) or conductance and susceptance (d); s is the
// root used for stub 1, s2 the same root evaluated again for stub 2.
StubValues alike_stubs(F t, F n, F k, F s, F s2) {
  // The results are in the order w1, w1p, w2, w2p, so the + root of stub 1 pairs with the + root
  // of stub 2. For t = 1, n = 1, k = 0 the root is 1: the 1st solution is 2 and 2, the 2nd is 0
  // and 0, as that load is already matched.
  return {-k + (s + 1) / t, -k + (1 - s) / t, (s2 + n) / (n * t), (n - s2) / (n * t)};
}

// Stubs of different kinds (options b and c), n and k as above.
StubValues mixed_stubs(F t, F n, F k) {
  // Stub 1 leaves a reactive part of s - t or -s - t, for which the line section turns the real
  // part seen by stub 2 into 1. For t = 1, n = 1, k = 0 the root is 1, so here the 1st solution is
  // 0 and 0 and the 2nd is -2 and -2.
  const F s = sqrt((sqr(t) * n - sqr(n)) + n);
  return {(-k + s) - t, (-k - s) - t, -t + s / n, -t - s / n};
}

}  // namespace

StubValues stub_values(char option, F t, F rn, F xn, F gn, F bn) {
  const F t2 = sqr(t);
  switch (option) {
    case 'a':
      // Both roots are the same sum with its terms in a different order. Rounding can make them
      // differ in the last digits, so sharing one root could alter printed results.
      return alike_stubs(t, rn, xn, sqrt((t2 * rn - sqr(rn) * t2) + rn), sqrt((rn - sqr(rn) * t2) + t2 * rn));
    case 'b':
      return mixed_stubs(t, rn, xn);
    case 'c':
      return mixed_stubs(t, gn, bn);
    default: {
      const F s = sqrt((gn - sqr(gn) * t2) + t2 * gn);
      const F s2 = sqrt((gn - sqr(gn) * t2) + t2 * gn);
      return alike_stubs(t, gn, bn, s, s2);
    }
  }
}

// Solves the stub equation for u, the tangent of the stub's electrical length. Zc appears because
// w is normalized to the main line while the stub has its own impedance Zs. The series open and
// parallel short cases divide by w and so need a nonzero w.
F stub_length(bool series, bool open, F Zs, F w, F Zc) {
  F u;
  if (series) {
    u = open ? -Zs / (w * Zc) : Zc * w / Zs;
  } else {
    u = open ? Zs * w / Zc : -Zc / (w * Zs);
  }
  // The arctangent gives lengths between -0.25 and 0.25 wavelength. A stub repeats every half
  // wavelength, so a negative length moves up by 0.5: u = 1 gives 0.125, u = -1 gives -0.125 and
  // then 0.375.
  F l = (atan(u) * 0.5) / PI;
  if (l < 0) l = l + 0.5;
  return l;
}

namespace {

void print_option_rows() {
  // Each gap completes its first text to 80 columns, 33 + 47 here and 35 + 45 below.
  print(Dest::Screen, {joined({"(a) Stub 1-series; Stub 2-series.", "(b) Stub 1-series; Stub 2-parallel."}, 47)});
  print(Dest::Screen,
        {joined({"(c) Stub 1-parallel; Stub 2-series.", "(d) Stub 1-parallel; Stub 2-parallel."}, 45)});
}

void print_option_list() {
  print(Dest::Screen, {"THE FOLLOWING FOUR OPTIONS ARE AVAILABLE (STUB 1 IS AT LOAD END):"});
  print_option_rows();
}

const char* end_text(int stub, const std::string& end) {
  if (stub == 1) return end == "oc" ? "Stub 1 is open circuited" : "Stub 1 is short circuited";
  return end == "oc" ? "Stub 2 is open circuited" : "Stub 2 is short circuited";
}

void write_input_record(const VuzuvavaValues& v) {
  write_load_record(v.load);
  print(Dest::File, {"Stub spacing = ", v.d, " Lamda"});
  print(Dest::File, {end_text(1, v.end1)});
  print(Dest::File, {"Stub 1 characteristic impedance = ", v.Z1});
  print(Dest::File, {end_text(2, v.end2)});
  print(Dest::File, {"Stub 2 characteristic impedance = ", v.Z2});
}

// One stub's line: the screen form, then the report-file form.
void print_stub_line(const char* label, F w, F l, const char* screen_length_label) {
  // The screen's length label is a parameter because one caller passes a different text; the
  // report file's label is fixed.
  print(Dest::Screen, {label, w, screen_length_label, l});
  print(Dest::File, {label, w, "     Normalized length = ", l});
}

}  // namespace

void vuzuvava() {
  Module scope("VUZUVAVA");
  VuzuvavaValues& v = working_values().vuzuvava;

  clear_screen();
  print_box({
      {"*  Program VUZUVAVA solves double stub matching problems.     *",
       "*  Series and parallel connected stubs can be used. Open or   *",
       "*  short circuited stubs can be specified. The normalized     *"},
      {"*  reactance and normalized susceptance given in the program  *",
       "*  output is with respect to the characteristic impedance     *",
       "*  of the main transmission line.                             *"},
      {"*       A frequency scan of the matching network can be       *",
       "*  carried out.The output data is the VSWR and Return Loss    *",
       "*  in dB. as a function of the normalized frequency. The      *"},
      {"*  normalized frequency Fn equals frequency divided by the    *",
       "*  frequency at which the network is matched. For the         *"},
      {"*  frequency scan a positive BL and a negative XL is          *",
       "*  interpreted as a capacitive element. A negative BL and a   *",
       "*  positive XL is interpreted as an inductive element.        *"},
      {"*       If you get a division by zero error make a very       *",
       "*  small change in the characteristic impedance of the main   *",
       "*  transmission line.                                         *"},
  });
  print(Dest::Screen, {" "});
  print(Dest::Screen, {""});

  open_report('M');
  pictures::begin('M');
  print(Dest::File, {"DOUBLE STUB MATCHING NETWORK"});
  print(Dest::File, {" "});

  ask_load_form_and_parts(v.load);
  ask_line_impedance(v.load);
  v.d = ask_number("Stub spacing in terms of wavelength.");
  complete_load(v.load);
  normalize_load(v.load);
  const Load& ld = v.load;
  // The option test and the stub values see the spacing through its tangent, so d = 0.125 and d =
  // 0.625 give the same stubs. The scan receives theta itself.
  v.theta = (PI * 2) * v.d;
  v.t = tan(v.theta);

  char option;
  for (;;) {
    print_option_list();
    v.option = ask_choice("What is Your Option (a,b,c or d)", {"a", "b", "c", "d"}, print_option_rows);
    v.end1 = ask_choice("Stub 1, open circuit or short circuit (oc or sc)", {"oc", "sc"});
    v.Z1 = ask_number("Stub 1 characteristic impedance");
    v.end2 = ask_choice("Stub 2, open circuit or short circuit (oc or sc)", {"oc", "sc"});
    v.Z2 = ask_number("Stub 2 characteristic impedance");
    // Recorded before the option is tested, so every attempt leaves its stub data in the report
    // file. After a failure the option and all stub data are asked again, but the load and the
    // spacing stay, which keeps t valid across the loop.
    write_input_record(v);
    option = v.option[0];
    if (stub_option_works(option, v.t, ld.rn, ld.gn)) break;
    report_failed_option(option);
  }

  const Network network = stub_network(option);
  const bool series1 = stub1_in_series(network);
  const bool series2 = stub2_in_series(network);
  const bool open1 = v.end1 == "oc";
  const bool open2 = v.end2 == "oc";
  // Must follow the loop: the accepted option guarantees that the roots are not taken of values
  // beyond the option's limit.
  v.w = stub_values(option, v.t, ld.rn, ld.xn, ld.gn, ld.bn);
  v.l1 = stub_length(series1, open1, v.Z1, v.w.w1, ld.Zc);
  v.l1p = stub_length(series1, open1, v.Z1, v.w.w1p, ld.Zc);
  v.l2 = stub_length(series2, open2, v.Z2, v.w.w2, ld.Zc);
  v.l2p = stub_length(series2, open2, v.Z2, v.w.w2p, ld.Zc);

  clear_screen();
  print(Dest::Screen, {"Normalized ZL=", ld.rn, "+j", ld.xn});
  print(Dest::Screen, {"Normalized YL=", ld.gn, "+j", ld.bn});
  const char* label1 = series1 ? "Stub 1, Normalized reactance = " : "Stub 1, Normalized susceptance = ";
  const char* label2 = series2 ? "Stub 2, Normalized reactance = " : "Stub 2, Normalized susceptance = ";
  const char* length_label = "    Normalized length = ";
  print(Dest::Screen, Dest::File, {"For 1st. solution"});
  print_stub_line(label1, v.w.w1, v.l1, length_label);
  print(Dest::Screen, {end_text(1, v.end1)});
  print_stub_line(label2, v.w.w2, v.l2, length_label);
  print(Dest::Screen, {end_text(2, v.end2)});
  print(Dest::Screen, Dest::File, {"For 2nd. solution"});
  print_stub_line(label1, v.w.w1p, v.l1p, length_label);
  print(Dest::Screen, {end_text(1, v.end1)});
  print_stub_line(label2, v.w.w2p, v.l2p, option == 'b' ? "    Normalized lenght = " : length_label);
  print(Dest::Screen, {end_text(2, v.end2)});

  MatchedNetwork& net = v.net;
  net.network = network;
  hand_over_load(ld, net);
  net.theta = v.theta;
  net.open1 = open1;
  net.open2 = open2;
  net.Z1 = v.Z1;
  net.Z2 = v.Z2;
  net.Zc = ld.Zc;
  // Index 0 is the 1st solution and index 1 the 2nd. Swapping the entries of one stub alone would
  // mix stubs of different solutions in the scan.
  net.l1 = {v.l1, v.l1p};
  net.l2 = {v.l2, v.l2p};
  pictures::matching_paths("VUZUVAVA: double-stub matching", ld.rn, ld.xn, series1, series2, v.theta,
                           {v.w.w1, v.w.w1p}, {v.w.w2, v.w.w2p});
  frequency_scan(net, v.scan, option == 'd' ? "For 2nd. Solution" : "For 2nd. solution");

  closing_sequence();
}

}  // namespace lk::volume2
