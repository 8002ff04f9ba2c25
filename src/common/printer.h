// The printer: output appended to the file named by LINEKIT_PRINTER (or
// linekit.prn in the current directory), or piped to a command when the
// value starts with "|". Opened when the first character is printed, closed
// when the program ends or starts another program.
#pragma once

#include <string_view>

namespace lk {

// Flushes and closes the printer; "Device Fault" when a printer command
// exits with a non-zero status (unless quiet, as during a fatal ending).
void close_printer(bool quiet = false);

}  // namespace lk
