// linekit4: Volume 4, the printer of the suite's manual.
#include <string>

#include "common/input.h"
#include "common/output.h"
#include "common/program.h"
#include "common/report.h"
#include "common/text.h"
#include "volume4/manual.h"

namespace {

using lk::Dest;

void print_manual() {
  const std::string bytes = lk::read_file(lk::find_data_file("manual.doc"));
  for (const std::string& line : lk::volume4::manual_lines(bytes)) {
    lk::print(Dest::Printer, {line});
  }
}

void volume4() {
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
    for (;;) {
      const std::string a = lk::ask_text(
          "     TYPE THE LETTER OF A MODULE AND PRESS THE <ENTER> KEY. ", lk::Form::Plain);
      if (a == "W" || a == "w") {
        print_manual();
        break;
      }
      if (a == "R" || a == "r") lk::start_program("linekit");
      if (a == "X" || a == "x") lk::end_program();
      lk::print(Dest::Screen, {">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<"});
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return lk::run_program("linekit4", argc, argv, volume4); }
