// linekit1: Volume 1, the transmission-line, waveguide and network
// calculators behind one menu.
#include <string>

#include "common/menu.h"
#include "common/output.h"
#include "common/program.h"
#include "common/report.h"
#include "common/text.h"
#include "volume1/modules.h"

namespace {

using lk::Dest;

// The modules of the menu letters A to L, in order.
constexpr void (*kModules[])() = {
    lk::volume1::rude,   lk::volume1::dodur,  lk::volume1::ruzir,   lk::volume1::zodo,
    lk::volume1::dozod,  lk::volume1::vez,    lk::volume1::zeraza,  lk::volume1::dazivi,
    lk::volume1::zorizad, lk::volume1::rovavev, lk::volume1::diziz, lk::volume1::ravudad,
};

void menu_box() {
  // stars begins a print of its own and so carries the five-space margin; empty is used just as a
  // later piece of a joined text and goes without it.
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

// Shows the menu again after each module returns. The loop has no exit of its own, so R and X,
// which the box offers but the letter string below lacks, have to be dealt with inside the call to
// choose.
void volume1() {
  for (;;) {
    menu_box();
    // The result indexes kModules directly, so the letters and the table must keep the same order
    // and length: C is position 2, which is ruzir. A new module needs a letter here, an entry in
    // the table and a line in the box.
    const size_t chosen = lk::choose(lk::kMenuPrompt, "ABCDEFGHIJKL",
                                     ">>>>>>>>>> INVALID RESPONSE <<<<<<<<<<");
    kModules[chosen]();
  }
}

}  // namespace

int main(int argc, char** argv) { return lk::run_program("linekit1", argc, argv, volume1); }
