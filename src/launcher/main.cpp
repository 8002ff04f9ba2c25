// linekit: the title screen, the information screen and the choice of a
// volume, which is then started in place of the launcher.
#include <string>

#include "common/input.h"
#include "common/output.h"
#include "common/program.h"
#include "common/text.h"

namespace {

using lk::Dest;
using lk::Form;

// This frame row is 5 blanks of indent and 69 stars, 74 columns in all. The names ending in 74
// carry the indent and suit a row that starts a print; those ending in 69 leave it out, for rows
// whose indent comes from the gap before them.
const std::string kStars74 =
    "     *********************************************************************";
const std::string kEmpty74 =
    "     *                                                                   *";
const std::string kEmpty69 =
    "*                                                                   *";
const std::string kStars69 =
    "*********************************************************************";

// Builds a 74-column row: 5 blanks, a star, the text centred in 67 columns, a star. The text must
// not be longer than 67 characters, because centred subtracts its length from the width in
// unsigned arithmetic. A text of 31 characters gets 18 blanks on each side.
std::string title_row(std::string_view text) { return "     *" + lk::centred(text, 67) + "*"; }

// Waits for an answer and ends the program when it equals exit_word exactly, case included. With
// any other answer it returns and the caller goes on to its next screen.
void pause(std::string_view exit_word) {
  const std::string answer = lk::ask_text("PRESS <ENTER> TO CONTINUE.", Form::Plain);
  if (answer == exit_word) lk::end_program();
}

// Rows joined into one string rely on the 80-column screen to break them. The first row has 74
// columns, and the gap of 11 fills the 6 that are left and indents the next row by 5. Each later
// row has 69 columns, and 69 + 11 = 80 keeps that indent.
void title_screen() {
  lk::clear_screen();
  lk::print(Dest::Screen, {kStars74});
  lk::print(Dest::Screen, {kEmpty74});
  lk::print(Dest::Screen,
            {"     *                        LINEKITWORKSHOP                            *"});
  lk::print(Dest::Screen,
            {lk::joined({title_row("by the LineKit Workshop authors"), kEmpty69}, 11)});
  // substr(5) takes off the indent that title_row puts in front, since the gap already supplies it
  // here; with both, the row would start 5 columns too far right. The temporary strings live until
  // the whole statement ends, so the views handed to joined stay valid while it copies them.
  lk::print(Dest::Screen,
            {lk::joined({"     *                         to accompany                              *",
                         kEmpty69,
                         title_row("a textbook of microwave engineering").substr(5)},
                        11)});
  lk::print(Dest::Screen,
            {lk::joined({kEmpty74,
                         title_row("free software for students of microwave engineering").substr(5),
                         kEmpty69},
                        11)});
  lk::print(Dest::Screen, {kStars74});
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {""});
}

// The frame stands at the left edge here, so the rows are the 69-column ones throughout. The same
// gap of 11 then completes 80 columns exactly, and the next row starts in the first column.
void information_screen() {
  lk::clear_screen();
  lk::print(Dest::Screen, {kStars69});
  lk::print(Dest::Screen,
            {lk::joined({"*    LINEKITWORKSHOP consists of 16 software modules that have      *",
                         "*    been designed to facilitate the solutions of the homework      *",
                         "*    problems in a microwave engineering textbook.                  *"},
                        11)});
  lk::print(Dest::Screen,
            {"*    The following modules are available in four volumes.           *"});
  lk::print(Dest::Screen,
            {lk::joined({kEmpty69,
                         "*   (V1)-VOLUME 1                                                   *"},
                        11)});
  lk::print(Dest::Screen,
            {lk::joined({"*        RUDE        DODUR       RUZIR       ZODO                   *",
                         "*        DOZOD       VEZ         ZERAZA      DAZIVI                 *"},
                        11)});
  lk::print(Dest::Screen,
            {lk::joined({"*        ZORIZAD     ROVAVEV     DIZIZ       RAVUDAD                *",
                         kEmpty69},
                        11)});
  lk::print(Dest::Screen,
            {"*   (V2)-VOLUME 2                                                   *"});
  lk::print(Dest::Screen,
            {"*        VUZUVAVA        VAVEZIV         DEDUVOZ                    *"});
  lk::print(Dest::Screen,
            {lk::joined({kEmpty69,
                         "*   (V3)-VOLUME 3 -- VARIDIZI                                       *",
                         kEmpty69},
                        11)});
  lk::print(Dest::Screen,
            {lk::joined({"*   (V4)-VOLUME 4 -- MANUAL                                         *",
                         kEmpty69,
                         "*   (X)-EXIT TO SYSTEM                                              *"},
                        11)});
  lk::print(Dest::Screen,
            {lk::joined({kEmpty69,
                         "*    The file Manual included on this disk contains descriptions    *",
                         "*    of all the modules. Select V4 to print out the manual.         *"},
                        11)});
  lk::print(Dest::Screen, {kStars69});
}

void launcher() {
  title_screen();
  pause("KBrvd");
  information_screen();
  pause("FZPN");
  lk::print(Dest::Screen, {" "});
  lk::print(Dest::Screen, {" "});
  // The first sentence has 43 characters, and 37 blanks bring it to 80, so the second sentence
  // starts on a screen row of its own. A change to the first sentence needs a matching change to
  // the count.
  const std::string prompt = "ENTER V1, V2, V3, OR V4 TO SELECT A VOLUME." +
                             std::string(37, ' ') + "ENTER X TO END THE PROGRAM.";
  // start_program and end_program do not return, so the message at the bottom is reached just when
  // no comparison matched. An answer of "V5", for example, prints it and asks again.
  for (;;) {
    const std::string a = lk::ask_text(prompt, Form::Plain);
    if (a == "V1" || a == "v1") lk::start_program("linekit1");
    if (a == "V2" || a == "v2") lk::start_program("linekit2");
    if (a == "V3" || a == "v3") lk::start_program("linekit3");
    if (a == "V4" || a == "v4") lk::start_program("linekit4");
    if (a == "X" || a == "x") lk::end_program();
    lk::print(Dest::Screen, {">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<"});
  }
}

}  // namespace

// launcher has no way to return: its loop is left through another program started in its place or
// through end_program.
int main(int argc, char** argv) { return lk::run_program("linekit", argc, argv, launcher); }
