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

// The end of a hard copy, at the next prompt after printing or where a
// module's copy ends without one: a printer command that has already ended
// with a non-zero status is "Device Fault" now, named in the module that
// printed (one still running is not waited for; its failure is found at the
// next printed line or at the close). Nothing when nothing was printed since
// the last end.
void printer_copy_done();

}  // namespace lk
