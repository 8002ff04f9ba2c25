// linekit1: Volume 1, the transmission-line, waveguide and network
// calculators behind one menu.
#include <string>

#include "common/input.h"
#include "common/output.h"
#include "common/program.h"
#include "common/report.h"
#include "common/text.h"
#include "volume1/modules.h"

namespace {

using lk::Dest;

struct Choice {
  char letter;
  void (*module)();
};

constexpr Choice kModules[] = {
    {'A', lk::volume1::rude},    {'B', lk::volume1::dodur},   {'C', lk::volume1::ruzir},
    {'D', lk::volume1::zodo},    {'E', lk::volume1::dozod},   {'F', lk::volume1::vez},
    {'G', lk::volume1::zeraza},  {'H', lk::volume1::dazivi},  {'I', lk::volume1::zorizad},
    {'J', lk::volume1::rovavev}, {'K', lk::volume1::diziz},   {'L', lk::volume1::ravudad},
};

void menu_box() {
  const std::string stars = "     *********************************************************************";
  const std::string empty = "*                                                                   *";
  lk::clear_screen();
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen,
            {lk::joined({"     *                        VOLUME 1                                   *", empty},
                        11)});
  lk::print(Dest::Screen,
            {lk::joined({"     *    (A)-RUDE           (B)-DODUR           (C)-RUZIR               *",
                         "*    (D)-ZODO           (E)-DOZOD           (F)-VEZ                 *"},
                        11)});
  lk::print(Dest::Screen,
            {lk::joined({"     *    (G)-ZERAZA         (H)-DAZIVI          (I)-ZORIZAD             *",
                         "*    (J)-ROVAVEV        (K)-DIZIZ           (L)-RAVUDAD             *", empty},
                        11)});
  lk::print(Dest::Screen,
            {"     *    (R)-RETURN TO MAIN MENU        (X)-EXIT TO SYSTEM              *"});
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen, {" "});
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

void volume1() {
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
      lk::print(Dest::Screen, {">>>>>>>>>> INVALID RESPONSE <<<<<<<<<<"});
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return lk::run_program("linekit1", argc, argv, volume1); }
