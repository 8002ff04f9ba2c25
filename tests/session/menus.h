// The menus of the four volume programs as the screen shows them, and their
// prompts.
#pragma once

#include <string>

namespace session {

// Prompts end in a blank and have no line end, so what is typed follows on the same screen row.
inline const std::string kModulePrompt = "     TYPE THE LETTER OF A MODULE AND PRESS THE <ENTER> KEY. ";
inline const std::string kVaridiziPrompt =
    "     ENTER P TO RUN VARIDIZI, R TO RETURN TO MAIN MENU, OR X TO EXIT. ";

// The menu begins with a form feed and ends with two rows holding a single blank. The endings
// differ between the volumes and have to be kept when comparing.
inline std::string volume1_menu() {
  // A boxed row is 5 + 69 = 74 characters wide, so six blanks fill it to 80 columns. Only some
  // rows carry them; adding them to the others would change the text.
  const std::string pad6(6, ' ');
  // The explicit std::string is needed because two string literals cannot be added with +.
  return std::string("\f") +
         "     *********************************************************************\n"
         "     *                        VOLUME 1                                   *" + pad6 +
         "\n" + std::string(5, ' ') +
         "*                                                                   *\n"
         "     *    (A)-RUDE           (B)-DODUR           (C)-RUZIR               *" + pad6 +
         "\n     *    (D)-ZODO           (E)-DOZOD           (F)-VEZ                 *\n"
         "     *    (G)-ZERAZA         (H)-DAZIVI          (I)-ZORIZAD             *" + pad6 +
         "\n     *    (J)-ROVAVEV        (K)-DIZIZ           (L)-RAVUDAD             *" + pad6 +
         "\n     *                                                                   *\n"
         "     *    (R)-RETURN TO MAIN MENU        (X)-EXIT TO SYSTEM              *\n"
         "     *********************************************************************\n"
         " \n \n";
}

inline std::string volume2_menu() {
  // This copy of the star row has no line end, so each use adds its own; the one in volume3_menu
  // includes it.
  const std::string stars = "     *********************************************************************";
  return "\f" + stars + "\n" +
         "     *                        VOLUME 2                                   *" + std::string(6, ' ') +
         "\n" + std::string(5, ' ') + "*" + std::string(67, ' ') + "*\n" +
         "     *    (M)-VUZUVAVA       (N)-VAVEZIV         (O)-DEDUVOZ             *" + std::string(6, ' ') +
         "\n     *    (R)-RETURN TO MAIN MENU          (X)-EXIT TO SYSTEM            *\n" + stars + "\n \n";
}

// The wide helper pads by 80 - row.size(), so a 74-character row gets six blanks. A row must not
// exceed 80 characters: the unsigned difference would wrap round to a huge count and the string
// constructor would throw.
inline std::string volume3_menu() {
  // A row that fills its 80-column screen row before the next row of the
  // same stored string.
  const auto wide = [](const std::string& row) { return row + std::string(80 - row.size(), ' ') + "\n"; };
  const std::string stars = "     *********************************************************************\n";
  // The "\f" can be added directly here because stars is already a std::string.
  return "\f" + stars + wide("     *                        VOLUME 3                                   *") +
         "     *                                                                   *\n" +
         wide("     *    (P)-VARIDIZI                                                   *") +
         "     *    (R)-RETURN TO MAIN MENU          (X)-EXIT TO SYSTEM            *\n" +
         wide("     *    THIS MODULE WILL NOT RUN UNLESS A PARALLEL PRINTER IS          *") +
         "     *    CONNECTED TO YOUR COMPUTER.                                    *\n" + stars + " \n";
}

// Unlike the other menus, this one ends in an empty row without a blank in it.
inline std::string volume4_menu() {
  // The same fill from 74 to 80 columns as in volume1_menu, used here on the title row and the
  // manual row only.
  const std::string b6(6, ' ');
  return std::string("\f") +
         "     *********************************************************************\n"
         "     *                        VOLUME 4                                   *" + b6 + "\n"
         "     *                                                                   *\n"
         "     *    (W)-PRINT MANUAL                                               *" + b6 + "\n"
         "     *    (R)-RETURN TO MAIN MENU          (X)-EXIT TO SYSTEM            *\n"
         "     *********************************************************************\n"
         "\n";
}

}  // namespace session
