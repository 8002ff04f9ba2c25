/*
 * Matches a load to the main line with two lumped elements in an L and passes both solutions on to
 * the frequency scan. The dialogue fills the module's working values, then the load is completed
 * and normalized, since the option test and the element formulas work on normalized parts. An
 * option is asked until lumped_option_works accepts it, and element_values runs after that because
 * its roots depend on the test.
 */
#include "volume2/vaveziv.h"

#include "common/box.h"
#include "common/fatal.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/matching.h"
#include "pictures/pictures.h"
#include "volume2/modules.h"
#include "volume2/values.h"

namespace lk::volume2 {

// The strict bound keeps (1 - n) * n in element_values from going negative. A value of exactly 1
// is refused as well.
bool lumped_option_works(char option, F rn, F gn) { return option == 'a' ? rn < 1 : gn < 1; }

ElementValues element_values(char option, F rn, F xn, F gn, F bn) {
  // Option b is the dual of option a: conductance and susceptance in place
  // of resistance and reactance.
  const F n = option == 'a' ? rn : gn;
  const F k = option == 'a' ? xn : bn;
  ElementValues e;
  // Element 1 brings the reactive part to plus or minus sqrt((1 - n) * n), which makes the real
  // part of the inverse 1; element 2 cancels what is left. With n = 0.5 and k = 0.2, e1 = 0.3
  // gives 0.5 + j0.5, whose inverse is 1 - j1, and e2 = 1 removes the -j1. The signs belong
  // together: e1 goes with e2, e1p (-0.7) with e2p (-1).
  e.e1 = -k + sqrt((1 - n) * n);
  e.e1p = -k - sqrt((1 - n) * n);
  e.e2 = sqrt((1 - n) / n);
  e.e2p = -sqrt((1 - n) / n);
  return e;
}

namespace {

void print_option_rows() {
  // The gap fills the first text up to an 80-column row (49 + 31), so a change in its length needs
  // a new gap.
  print(Dest::Screen, {joined({"(a) For RL<Zc, Element 1-series; Element 2-shunt.",
                               "(b) For GL<Yc, Element 1-shunt; Element 2-series."},
                              31)});
}

void print_option_list() {
  print(Dest::Screen, {"THE FOLLOWING TWO OPTIONS ARE AVAILABLE (ELEMENT 1 IS AT LOAD END)."});
  print_option_rows();
}

}  // namespace

void vaveziv() {
  Module scope("VAVEZIV");
  VavezivValues& v = working_values().vaveziv;

  clear_screen();
  print_box({
      {"*  Program VAVEZIV solves EL network matching problems.       *",
       "*  Series and parallel connected lumped elements are used.    *"},
      {"*  The normalized reactance and normalized susceptance given  *",
       "*  in the output is with respect to the characteristic        *",
       "*  impedance of the main transmission line.                   *"},
      {"*       A frequency scan of the matching network can be       *",
       "*  carried out.The output is VSWR and Return Loss in dB. as   *",
       "*  a function of the normalized frequency. The normalized     *"},
      {"*  frequency is the frequency divided by the frequency at     *",
       "*  which the network is matched. For the frequency scan a     *"},
      {"*  a positive BL and a negative XL is interpreted as a        *",
       "*  capacitive element. A negative BL and a positive XL is     *",
       "*  interpreted as an inductive element.                       *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});

  open_report('N');
  pictures::begin('N');
  print(Dest::File, {"    LC MATCHING NETWORK"});
  print(Dest::File, {" "});

  ask_load_form_and_parts(v.load);
  ask_line_impedance(v.load);
  complete_load(v.load);
  normalize_load(v.load);
  const Load& ld = v.load;

  char option;
  for (;;) {
    print_option_list();
    v.option = ask_choice("What is Your Option Choice (a or b)", {"a", "b"}, print_option_rows);
    // Written before the test, so the report file also keeps the record of an attempt that fails.
    write_load_record(ld);
    option = v.option[0];
    if (lumped_option_works(option, ld.rn, ld.gn)) break;
    report_failed_option(option);
  }

  v.e = element_values(option, ld.rn, ld.xn, ld.gn, ld.bn);
  const bool a = option == 'a';
  const char* label1 = a ? "Element 1, Normalized reactance = " : "Element 1, Normalized susceptance = ";
  const char* label2 = a ? "Element 2, Normalized susceptance = " : "Element 2, Normalized reactance = ";
  print(Dest::Screen, {"Normalized ZL=", ld.rn, "+j", ld.xn});
  print(Dest::Screen, Dest::File, {"For 1st. solution"});
  print(Dest::Screen, Dest::File, {label1, v.e.e1});
  print(Dest::Screen, Dest::File, {label2, v.e.e2});
  print(Dest::Screen, Dest::File, {"For 2nd. solution"});
  print(Dest::Screen, Dest::File, {label1, v.e.e1p});
  print(Dest::Screen, Dest::File, {label2, v.e.e2p});

  MatchedNetwork& net = v.net;
  net.network = a ? Network::LumpedA : Network::LumpedB;
  hand_over_load(ld, net);
  // Each pair is ordered 1st solution, 2nd solution, the index by which the scan picks its
  // solution.
  net.v1 = {v.e.e1, v.e.e1p};
  net.v2 = {v.e.e2, v.e.e2p};
  // The 0 stands where the double-stub module passes its spacing angle: no line section lies
  // between the elements.
  pictures::matching_paths("VAVEZIV: lumped-element matching", ld.rn, ld.xn, a, !a, 0, net.v1, net.v2);
  frequency_scan(net, v.scan, "For 2nd. solution");

  closing_sequence();
}

}  // namespace lk::volume2
