// linekit2: Volume 2, the matching networks and the three-port conversion
// behind one menu.
#include <string>

#include "common/menu.h"
#include "common/output.h"
#include "common/program.h"
#include "common/report.h"
#include "common/text.h"
#include "volume2/modules.h"
#include "volume2/values.h"

namespace {

using lk::Dest;

// The modules of the menu letters M, N and O, in order.
constexpr void (*kModules[])() = {lk::volume2::vuzuvava, lk::volume2::vaveziv,
                                  lk::volume2::deduvoz};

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

void volume2() {
  lk::set_working_values_reset(lk::volume2::reset_working_values);
  for (;;) {
    menu_box();
    kModules[lk::choose(lk::kMenuPrompt, "MNO", ">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<")]();
  }
}

}  // namespace

int main(int argc, char** argv) { return lk::run_program("linekit2", argc, argv, volume2); }
