#include "volume1/rootsearch.h"

#include "common/fatal.h"
#include "common/input.h"

namespace lk::volume1 {

F cutoff_root(const Resonance& resonance) {
  const F h = 0.5;
  F x = 2;
  long steps = 0;
  while (resonance(x) > 0) {
    if (steps == kMaxCoarseSteps) fatal(msg::overflow);
    x = x + h;
    ++steps;
  }
  x = x - h * 0.5;
  for (int i = 1; i <= 7; ++i) {
    const F half = (h / lk::pow(2, i)) * 0.5;
    if (resonance(x) > 0) {
      x = x + half;
    } else {
      x = x - half;
    }
  }
  return x;
}

bool ask_nine_sets() {
  return ask_text(
             "Do you want cutoff wavelength for 9 sets  of                                    "
             "parameters (y or n)") == "y";
}

}  // namespace lk::volume1
