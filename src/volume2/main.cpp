// linekit2: Volume 2, the matching networks and the three-port conversion
// behind one menu.
#include <string>

#include "common/input.h"
#include "common/output.h"
#include "common/program.h"
#include "common/report.h"
#include "common/text.h"
#include "volume2/modules.h"
#include "volume2/values.h"

namespace {

using lk::Dest;

struct Choice {
  char letter;
  void (*module)();
};

constexpr Choice kModules[] = {
    {'M', lk::volume2::vuzuvava},
    {'N', lk::volume2::vaveziv},
    {'O', lk::volume2::deduvoz},
};

// The menu forgets everything: every working value and any open file.
void forget_everything() {
  lk::volume2::reset_working_values();
  lk::close_report();
}

void menu_box() {
  const std::string stars = "     *********************************************************************";
  lk::clear_screen();
  forget_everything();
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen,
            {lk::joined({"     *                        VOLUME 2                                   *",
                         "*                                                                   *"},
                        11)});
  lk::print(Dest::Screen,
            {lk::joined({"     *    (M)-VUZUVAVA       (N)-VAVEZIV         (O)-DEDUVOZ             *",
                         "*    (R)-RETURN TO MAIN MENU          (X)-EXIT TO SYSTEM            *"},
                        11)});
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen, {" "});
}

// The module of a menu answer, or nullptr.
void (*module_of(const std::string& a))() {
  if (a.size() != 1) return nullptr;
  for (const Choice& c : kModules) {
    if (a[0] == c.letter || a[0] == c.letter - 'A' + 'a') return c.module;
  }
  return nullptr;
}

void volume2() {
  lk::set_working_values_reset(lk::volume2::reset_working_values);
  for (;;) {
    menu_box();
    for (;;) {
      const std::string a = lk::ask_text(
          "     TYPE THE LETTER OF A MODULE AND PRESS THE <ENTER> KEY. ", lk::Form::Plain);
      if (auto* module = module_of(a)) {
        module();
        break;
      }
      if (a == "R" || a == "r") lk::start_program("linekit");
      if (a == "X" || a == "x") lk::end_program();
      lk::print(Dest::Screen, {">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<"});
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return lk::run_program("linekit2", argc, argv, volume2); }
