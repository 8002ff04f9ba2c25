// Prompted input: write a prompt, read one keyboard line, scan it for the
// values asked, and either return them all or ask again after
// "?Redo from start".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/arith.h"

namespace lk {

// Question form writes "? " after the prompt; plain form writes it as stored.
enum class Form { Question, Plain };

F ask_number(std::string_view prompt, Form form = Form::Question);
std::pair<F, F> ask_two(std::string_view prompt, Form form = Form::Question);
std::string ask_text(std::string_view prompt, Form form = Form::Question);

// Scanning a line, for the prompts above and for the tests.
enum class ValueKind { Number, Text };
using Value = std::variant<float, std::string>;
struct ScanResult {
  enum class Status { Ok, Redo, Overflow } status = Status::Redo;
  std::vector<Value> values;
};
ScanResult scan_line(std::string_view line, const std::vector<ValueKind>& kinds);

// Reads one keyboard line (at most 255 characters), echoed to the screen;
// "Input past end" at the end of input, "Break" on Ctrl-C.
std::string read_line();

// Restores the terminal's mode if the line editor changed it.
void restore_terminal();

}  // namespace lk
