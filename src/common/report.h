// The report file of a module ("ADATA" ... "ODATA") and the closing sequence
// that offers its hard copy.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// Creates (or replaces) the report file named by the menu letter followed by
// "DATA"; it is the File destination until it is closed.
void open_report(char letter);
// Writes the end-of-file mark and closes the report file, if one is open.
void close_report();

// The closing sequence of every Volume 1 and Volume 2 module: close the
// report file, ask for a hard copy, print it field by field on "y" and then
// reset the program's working values.
void closing_sequence();

// The volume program's reset of its working values (numbers to 0, texts
// empty), run after every hard copy.
void set_working_values_reset(void (*reset)());
void reset_working_values();

// The hard copy's reading of a report file: the fields of the bytes, in
// order, as the printer receives them. Reading an empty file is the fatal
// error "Input past end".
std::vector<std::string> read_fields(std::string_view bytes);

// Reading a whole file into memory; "File not found" when it cannot be opened.
std::string read_file(const std::string& path);

}  // namespace lk
