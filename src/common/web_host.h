// The web build's host: the page (or node) that runs the WebAssembly module
// of the suite. One module instance runs one program; the host gives it the
// keys, and starts a fresh instance for the next program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/input.h"

namespace lk::web {

// Hands over to the program `name` in a fresh instance, which keeps the
// files and the keys typed ahead: the web build's exec.
[[noreturn]] void replace_program(std::string_view name);

// Tells the host that the program ended with `status`.
[[noreturn]] void end(int status);

// Reads the line answering a prompt (read_line), telling the host first
// that the prompt waits: its text as stored (without the "? " of the
// question form), the kind of answer it scans ("number", "pair" for two
// numbers, "text") and where it is asked (a module's name in capitals, else
// the program's name); then the line read. The page's charts type answers
// by the prompt, and the page keeps the answers of a visit. Native builds
// have no host: there it is read_line itself.
#ifdef __EMSCRIPTEN__
std::string read_answer(std::string_view prompt, const std::vector<ValueKind>& kinds);
#else
inline std::string read_answer(std::string_view, const std::vector<ValueKind>&) { return read_line(); }
#endif

}  // namespace lk::web
