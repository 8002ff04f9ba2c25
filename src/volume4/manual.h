// The manual printer's reading of manual.doc.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lk::volume4 {

// The lines of the manual as they are sent to the printer: whole lines up to
// the carriage return, pieces of 255 characters for longer ones, up to the
// end-of-file mark or the physical end. "Input past end" for an empty file.
std::vector<std::string> manual_lines(std::string_view bytes);

}  // namespace lk::volume4
