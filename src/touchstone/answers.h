// The answers a device file gives to the suite's questions: what the page
// types at a prompt for the chosen frequency, or why it types nothing.
#pragma once

#include <string>
#include <string_view>

#include "touchstone/touchstone.h"

namespace lk::touchstone {

struct Answer {
  enum class Kind {
    None,     // a question the device file has nothing to do with
    Refused,  // a device question the file cannot answer here: see reason
    Typed,    // type text
  };
  Kind kind = Kind::None;
  std::string text;
  std::string reason;
};

// The answer at `prompt` (its text as shown, with or without the "? " of a
// question) for the point whose frequency in hertz is `hz` (a point's hz
// text). `description` is the answer given to RAVUDAD's description
// question in this run (empty when none): its matrix is typed only as S.
Answer answer(const Network& net, std::string_view prompt, std::string_view hz,
              std::string_view description);

// One line on the file: ports, frequency range and count, the reference
// and the noise data.
std::string summary(const Network& net);

// The label of point `i` for the frequency list: "4 GHz", marked where the
// noise block has the same frequency.
std::string label(const Network& net, size_t i);

}  // namespace lk::touchstone
