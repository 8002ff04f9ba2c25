// A program of the suite: its main, the start of another program of the
// suite in its place, and the lookup of the files delivered beside it.
#pragma once

#include <string>
#include <string_view>

namespace lk {

// Runs the program's body. A fatal error ends it with "\n<message> in
// <where>\n", the report file closed with its end mark, the printer closed
// and the terminal restored: exit status 1. A normal end closes the printer
// and returns 0.
int run_program(std::string_view name, int argc, char** argv, void (*body)());

// Starts linekit, linekit1 ... linekit4 from the running program's own
// directory in place of the running program. "File not found" when missing.
[[noreturn]] void start_program(std::string_view name);

// The directory that holds the running program's executable; empty when it
// cannot be found (then no other program of the suite is started).
std::string program_directory();

// The directory of an executable from what the system tells about it: the
// link /proc/self/exe (`exe_link`, empty when it could not be read), else
// the name it was started by (`exec_name`) or its argv[0], when that holds
// a slash and names an existing file. Empty when none does: never the
// current directory, never a directory of PATH.
std::string executable_directory(std::string_view exe_link, const char* exec_name,
                                 const char* argv0);

// A file delivered with the suite: the current directory first, then the
// program's directory, then ../share/linekit and ../share/doc/linekit beside
// it; "File not found".
std::string find_data_file(std::string_view name);

// Writes one line break to the screen and ends the program normally.
[[noreturn]] void end_program();

}  // namespace lk
