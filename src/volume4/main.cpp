// linekit4: Volume 4, the printer of the suite's manual.
#include <string>

#include "common/menu.h"
#include "common/output.h"
#include "common/program.h"
#include "common/report.h"
#include "common/text.h"
#include "volume4/manual.h"

namespace {

using lk::Dest;

// The whole file is read and split before the first line goes out, so a manual that manual_lines
// refuses, such as an empty one, stops the program with nothing printed.
void print_manual() {
  const std::string bytes = lk::read_file(lk::find_data_file("manual.doc"));
  for (const std::string& line : lk::volume4::manual_lines(bytes)) {
    lk::print(Dest::Printer, {line});
  }
}

void volume4() {
  // The loop has no exit of its own, so leaving by R or X has to happen inside lk::choose.
  for (;;) {
    lk::clear_screen();
    lk::print(Dest::Screen,
              {"     *********************************************************************"});
    lk::print(Dest::Screen,
              {lk::joined({"     *                        VOLUME 4                                   *",
                           "*                                                                   *"},
                          11)});
    lk::print(Dest::Screen,
              {lk::joined({"     *    (W)-PRINT MANUAL                                               *",
                           "*    (R)-RETURN TO MAIN MENU          (X)-EXIT TO SYSTEM            *"},
                          11)});
    lk::print(Dest::Screen,
              {"     *********************************************************************"});
    lk::print(Dest::Screen, {""});
    // The result is not looked at. W is the only letter handed in, so a return from here means the
    // manual is wanted, and the menu is drawn afresh after it.
    lk::choose(lk::kMenuPrompt, "W", ">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<");
    print_manual();
  }
}

}  // namespace

int main(int argc, char** argv) { return lk::run_program("linekit4", argc, argv, volume4); }
