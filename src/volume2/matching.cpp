/*
 * Takes a load from typed text to normalized values for the matching modules. The form and its two
 * parts come first, then the line impedance; completing the load must precede normalizing it, and
 * both must precede the hand-over to the scan.
 */
#include "volume2/matching.h"

#include <cctype>
#include <tuple>

#include "common/input.h"
#include "common/output.h"

namespace lk::volume2 {

// The other form is the conjugate over the squared magnitude, so the typed parts must not both be
// zero. RL = 3 and XL = 4 give D = 25, GL = 0.12 and BL = -0.16.
void complete_load(Load& l) {
  if (l.form == "YL") {
    const F D = sqr(l.GL) + sqr(l.BL);
    l.RL = l.GL / D;
    l.XL = -l.BL / D;
  } else {
    const F D = sqr(l.RL) + sqr(l.XL);
    l.GL = l.RL / D;
    l.BL = -l.XL / D;
  }
}

void normalize_load(Load& l) {
  l.rn = l.RL / l.Zc;
  l.xn = l.XL / l.Zc;
  l.gn = l.GL * l.Zc;
  l.bn = l.BL * l.Zc;
}

// Answers are compared exactly, case included, and there is no way out but an accepted one.
std::string ask_choice(const char* prompt, std::initializer_list<const char*> accepted,
                       void (*before_retry)()) {
  for (;;) {
    const std::string a = ask_text(prompt);
    for (const char* ok : accepted) {
      if (a == ok) return a;
    }
    print(Dest::Screen, {">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<"});
    if (before_retry != nullptr) before_retry();
  }
}

void ask_load_form_and_parts(Load& l) {
  const std::string form =
      ask_choice("Are you specifying YL or ZL (Respond with YL or ZL)", {"YL", "yl", "ZL", "zl"});
  // Folding the case here lets later code test for "YL" alone.
  l.form = (form == "YL" || form == "yl") ? "YL" : "ZL";
  if (l.form == "YL") {
    std::tie(l.GL, l.BL) = ask_two("Real and imaginary parts of YL (GL,BL)");
  } else {
    std::tie(l.RL, l.XL) = ask_two("Real and imaginary parts of ZL (RL,XL)");
  }
}

void ask_line_impedance(Load& l) { l.Zc = ask_number("Characteristic impedance of transmission line."); }

void write_load_record(const Load& l) {
  print(Dest::File, {"Load impedance = ", l.RL, "+j", l.XL, "     Load admittance = ", l.GL, "+j", l.BL});
  print(Dest::File, {"Characteristic impedance =", l.Zc});
}

void hand_over_load(const Load& l, MatchedNetwork& net) {
  net.admittance_form = l.form == "YL";
  net.rn = l.rn;
  net.xn = l.xn;
  net.gn = l.gn;
  net.bn = l.bn;
}

void report_failed_option(char option) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(option)));
  print(Dest::Screen, {std::string("OPTION ") + upper + " WILL NOT WORK. CHOOSE ANOTHER OPTION."});
  print(Dest::File, {std::string("Option ") + upper + " does not work."});
}

}  // namespace lk::volume2
