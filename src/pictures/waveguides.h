// The pictures of ZERAZA (G) and DAZIVI (H), written once the rows are
// printed:
//   "<L>-cutoffs.svg": the cutoff frequencies of the modes the module lists
//       on a frequency axis, each mode drawn as propagating above its
//       cutoff, with the frequency of every row (the operating frequency F
//       on the single-frequency path);
//   on the multiple-frequency path (two rows or more) the rows against
//   frequency: "<L>-guide-wavelength.svg" (with the free-space
//   wavelength), "<L>-wave-impedance.svg" and "<L>-attenuation.svg".
// The module begins its pictures (pictures::begin) at the start of the run.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/arith.h"
#include "pictures/pictures.h"

namespace lk::pictures {

// One mode's cutoff as the module prints it: "TE10" and its label "Fc10".
struct ModeCutoff {
  std::string mode;
  std::string name;
  F f;
};
// One row of the table, as printed.
struct GuideValues {
  F frequency, lambda0, lambda_g, zw, attenuation;
};

// {"Width a = 2.286 cm", "Height b = 1.016 cm"}.
std::vector<std::string> size_text(const std::vector<std::pair<std::string, F>>& sizes);

// The rows of a module's table (anything with `count` and `row[i]` holding
// frequency, lambda0, lambda_g, zw and attenuation).
template <class Rows>
std::vector<GuideValues> guide_values(const Rows& rows) {
  std::vector<GuideValues> out;
  for (int i = 0; i < rows.count; ++i) {
    const auto& r = rows.row[static_cast<size_t>(i)];
    out.push_back({r.frequency, r.lambda0, r.lambda_g, r.zw, r.attenuation});
  }
  return out;
}

// Draws and writes the pictures of a waveguide run: `heading` names the
// module and the guide, `size` is the guide's dimensions (size_text),
// the first cutoff is the dominant mode's.
void waveguide(const std::string& heading, const std::vector<std::string>& size,
               const std::vector<ModeCutoff>& cutoffs, const std::vector<GuideValues>& rows);

// ZERAZA: the rectangular guide a by b with its TE10, TE01 and TE11 cutoffs.
template <class Rows>
void rectangular_guide(F a, F b, F fc10, F fc01, F fc11, const Rows& rows) {
  if (!enabled()) return;
  waveguide("ZERAZA: rectangular waveguide", size_text({{"Width a", a}, {"Height b", b}}),
            {{"TE10", "Fc10", fc10}, {"TE01", "Fc01", fc01}, {"TE11", "Fc11", fc11}}, guide_values(rows));
}

// DAZIVI: the circular guide of diameter D with its first TE and TM cutoffs.
template <class Rows>
void circular_guide(F d, F te11, F te01, F te21, F tm01, F tm11, F tm21, const Rows& rows) {
  if (!enabled()) return;
  waveguide("DAZIVI: circular waveguide", size_text({{"Diameter", d}}),
            {{"TE11", "Fc11", te11}, {"TE01", "Fc01", te01}, {"TE21", "Fc21", te21},
             {"TM01", "Fc01", tm01}, {"TM11", "Fc11", tm11}, {"TM21", "Fc21", tm21}},
            guide_values(rows));
}

}  // namespace lk::pictures
