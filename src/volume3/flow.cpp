// The Volume 3 menu and the VARIDIZI design flow: the opening screens, the
// phases in their order and the questions that route between them.
#include "volume3/flow.h"

#include <string>

#include "common/fatal.h"
#include "common/input.h"
#include "common/menu.h"
#include "common/output.h"
#include "common/program.h"
#include "common/text.h"
#include "volume3/best_vswr.h"
#include "volume3/circles.h"
#include "volume3/conjugate.h"
#include "volume3/device.h"
#include "volume3/varidizi.h"
#include "volume3/varidizi_pictures.h"

namespace lk::volume3 {

namespace {

// How a VARIDIZI run hands back to the menu.
enum class RunEnd { Menu, MenuBelow };

// Without clearing, the menu is drawn below what the screen already shows, which is how a run that
// ends with RunEnd::MenuBelow keeps its last output visible.
void menu_box(bool clear) {
  const std::string stars = "     *********************************************************************";
  if (clear) clear_screen();
  print(Dest::Screen, {stars});
  print(Dest::Screen,
        {joined({"     *                        VOLUME 3                                   *",
                 "*                                                                   *"},
                11)});
  print(Dest::Screen,
        {joined({"     *    (P)-VARIDIZI                                                   *",
                 "*    (R)-RETURN TO MAIN MENU          (X)-EXIT TO SYSTEM            *"},
                11)});
  print(Dest::Screen,
        {joined({"     *    THIS MODULE WILL NOT RUN UNLESS A PARALLEL PRINTER IS          *",
                 "*    CONNECTED TO YOUR COMPUTER.                                    *"},
                11)});
  print(Dest::Screen, {stars});
  print(Dest::Screen, {" "});
}

void description_screen() {
  const std::string stars = "     ****************************************************************";
  // Frame pieces are 64 characters wide, and 64 + 16 fills an 80-column row. The indent of the
  // first piece thus carries over to the pieces joined to it.
  const int gap = 16;
  clear_screen();
  print(Dest::Screen, {stars});
  print(Dest::Screen, {joined({"     *  Program VARIDIZI carries out the calculations needed to     *",
                               "*  design a 1 or 2 stage microwave amplifier. For a transistor *"},
                              gap)});
  print(Dest::Screen, {joined({"     *  with K>1 a single stage design using conjugate impedance    *",
                               "*  matching is carried out first.This design can be modified   *"},
                              gap)});
  print(Dest::Screen, {"     *  to obtain a design with a minimum noise figure. The         *"});
  print(Dest::Screen, {joined({"     *  parameters for the constant power gain and constant noise   *",
                               "*  figure circles are evaluated. A table of input VSWR and     *",
                               "*  noise figures is also computed. For potentially unstable    *"},
                              gap)});
  print(Dest::Screen, {joined({"     *  transistors the stability and Gamma-in conjugate circle     *",
                               "*  parameters are calculated. The design strategy used will    *"},
                              gap)});
  print(Dest::Screen, {joined({"     *  optimize the gain, noise figure, and the input and output   *",
                               "*  VSWR. The program also calculates the parameters of the     *"},
                              gap)});
  print(Dest::Screen, {"     *  required matching networks.                                 *"});
  print(Dest::Screen, {joined({"     *     This program generates a lot of numerical data. It is    *",
                               "*  not practical to carry out the design strategy without      *",
                               "*  reference to this data. Therefore printer output has been   *"},
                              gap)});
  print(Dest::Screen, {joined({"     *  hard coded into this program. A parallel printer must be    *",
                               "*  connected to your computer in order to run this module.     *"},
                              gap)});
  print(Dest::Screen, {stars});
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
}

void input_data_screen() {
  const std::string stars = "****************************************************************";
  const int gap = 16;
  clear_screen();
  print(Dest::Screen, {stars});
  print(Dest::Screen, {"*       The following input data will be requested:            *"});
  print(Dest::Screen, {"*                                                              *"});
  print(Dest::Screen, {joined({"* 1. Magnitude and phase angle in degrees for the scattering   *",
                               "* matrix parameters Sij.                                       *",
                               "* 2. The value of Gamma-m for minimum noise figure.            *"},
                              gap)});
  print(Dest::Screen, {joined({"* 3. The normalized noise conductance GI or noise resistance   *",
                               "*    RN. If not known enter 0. A default value of RN=0.5 is    *",
                               "*    then assumed.                                             *"},
                              gap)});
  print(Dest::Screen, {joined({"* 4. The minimum noise figure Fm. If not known enter a value   *",
                               "*    of 0. A default value Fm=2 will then be assumed.          *"},
                              gap)});
  print(Dest::Screen, {stars});
}

// A pause whose answer matters only when it is the hidden word that ends
// the program.
void pause(const char* prompt, const char* hidden_word) {
  // Any other answer, an empty one included, is dropped and the run goes on. Each caller passes
  // its own word.
  if (ask_text(prompt, Form::Plain) == hidden_word) end_program();
}

void closing_pause() {
  pause("PRESS <ENTER> TO CLEAR SCREEN AND RETURN TO VOLUME 3 MENU.", "HARP");
}

void two_empty_lines() {
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
}

// Runs the design phases on one Run, which every phase receives and fills further, so their order
// matters: the later steps read the device data that device_analysis has put there. The return
// value tells volume_menu whether to clear the screen before drawing the menu again.
RunEnd varidizi() {
  Module scope("VARIDIZI");
  description_screen();
  pause("     PRESS <ENTER> TO CONTINUE.", "QuTeK");
  input_data_screen();
  Run run{};  // every working value of the run starts at zero
  pause("PRESS <ENTER> TO CONTINUE.", "JOLT");

  device_analysis(run);
  picture_device(run);
  gain_circles(run);
  picture_gain_circles(run);
  // Both parts must be zero to stop here; a zero magnitude with a nonzero angle goes on. This exit
  // skips the noise circles, the VSWR table and all design questions, and returns without the
  // closing pause.
  if (run.device.gm.mag == 0 && run.device.gm.ang == 0) return RunEnd::Menu;
  noise_circles(run);
  picture_noise_circles(run);
  best_vswr_table(run);
  // Conjugate matching exists for K > 1 alone and records the stage-1 values. With K at or below 1
  // the low-noise design is the remaining way to a first stage.
  if (run.device.k > 1) conjugate_matching(run);

  two_empty_lines();
  const bool low_noise = ask_text("Do you want to design for minimum noise figure (y or n)") == "y";
  // Anything but "y" selects Conjugate, even when K <= 1 and no conjugate design was made. The
  // test before the second stage stops that combination.
  run.first_stage_kind = low_noise ? FirstStageKind::LowNoise : FirstStageKind::Conjugate;
  if (low_noise) low_noise_design(run);

  if (ask_text("Do you want to do a two stage design (y or n)") == "y") {
    // Refuses when neither first-stage design has run. With K = 0.8 the user must have answered
    // "y" to the low-noise question; with K = 1.2 either answer will do, as conjugate_matching has
    // already run.
    if (run.device.k <= 1 && !low_noise) {
      print(Dest::Screen, {"A TWO STAGE DESIGN NEEDS A FIRST STAGE DESIGN."});
      two_empty_lines();
    } else {
      // When the second stage reports MenuShown, the run ends at once: no interstage network, no
      // closing pause, and no clearing of the screen by the next menu.
      if (second_stage_design(run) == SecondStageEnd::MenuShown) return RunEnd::MenuBelow;
      interstage_network(run);
    }
  } else {
    two_empty_lines();
  }
  // Reached after a completed two-stage design, after a refused one and after a "no", so these
  // paths wait for the user before the menu clears the screen.
  closing_pause();
  return RunEnd::Menu;
}

}  // namespace

// The loop has no exit of its own: it acts on P alone, and the answers R and X are not among the
// letters it hands to choose.
void volume_menu() {
  bool clear = true;
  for (;;) {
    menu_box(clear);
    clear = true;
    // With a single accepted letter the result carries no information, so it is not used to select
    // a module.
    choose("     ENTER P TO RUN VARIDIZI, R TO RETURN TO MAIN MENU, OR X TO EXIT. ", "P",
           ">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<");
    // The way this run ended decides how the next pass draws the menu: Menu clears the screen,
    // MenuBelow leaves it.
    clear = varidizi() == RunEnd::Menu;
  }
}

}  // namespace lk::volume3
