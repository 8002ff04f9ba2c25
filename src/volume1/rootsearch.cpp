/*
 * Asks whether to tabulate nine parameter sets; anything but an exact "y" counts as no.
 */
#include "volume1/rootsearch.h"

#include "common/fatal.h"
#include "common/input.h"

namespace lk::volume1 {

bool ask_nine_sets() {
  return ask_text(
             "Do you want cutoff wavelength for 9 sets  of                                    "
             "parameters (y or n)") == "y";
}

}  // namespace lk::volume1
