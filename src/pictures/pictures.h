// Pictures: SVG drawings of what a module computes, written beside the
// dialogue when the environment variable LINEKIT_PICTURES names a directory.
//
// A picture is an extra, never the record. Unset or empty LINEKIT_PICTURES:
// every call here does nothing at all. Set: the directory is created when
// missing, and each module run writes its pictures there as
// "<LETTER>-<name>.svg" (the module's menu letter). A picture is written
// whole or not at all (a temporary file in the directory, then a rename), so
// a viewer open on it never sees half a file and a fatal stop later leaves
// every picture written so far complete.
//
// Nothing here ever writes to standard output or stops the program. When the
// directory cannot be created or written, one line goes to standard error,
// "linekit: pictures not written: DIR: REASON", once per program run, and
// the dialogue goes on exactly as without pictures.
//
// A module touches pictures through its drawing functions (src/pictures/
// <module>.h), which call:
//   pictures::begin('K');                    // at the start of the run
//   if (pictures::enabled()) ...             // skip building an SVG for nothing
//   pictures::write("chart", document);      // K-chart.svg, whole
#pragma once

#include <string>
#include <string_view>

namespace lk::pictures {

// True when LINEKIT_PICTURES names a directory (read once per program run).
bool enabled();

// Starts the pictures of one module run: the directory is created if it is
// missing and the module's earlier pictures ("<letter>-*.svg" files that
// carry the picture mark of svg.h) are removed, as its report file is
// replaced. Later writes are named after `letter`.
void begin(char letter);

// Writes the picture "<letter>-<name>.svg" of the module begun last, whole,
// replacing an earlier one of the same name. Does nothing when pictures are
// off or no module has begun.
void write(std::string_view name, const std::string& svg);

// The directory in use ("" when pictures are off).
const std::string& directory();

// Forgets the state read from the environment, so that a test can switch
// pictures on and off within one process.
void reset_for_test();

}  // namespace lk::pictures
