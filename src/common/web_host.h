// The web build's host: the page (or node) that runs the WebAssembly module
// of the suite. One module instance runs one program; the host gives it the
// keys, and starts a fresh instance for the next program.
#pragma once

#include <string_view>

namespace lk::web {

// Hands over to the program `name` in a fresh instance, which keeps the
// files and the keys typed ahead: the web build's exec.
[[noreturn]] void replace_program(std::string_view name);

// Tells the host that the program ended with `status`.
[[noreturn]] void end(int status);

}  // namespace lk::web
