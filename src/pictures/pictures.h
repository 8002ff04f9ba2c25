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
// Nothing here ever writes to standard output or stops the program, and
// only regular files are ever opened (a FIFO, a device or a link under a
// picture's name is never opened, so nothing can block the run). A name
// taken by anything but an earlier picture of the suite (a file without the
// picture mark of svg.h, a link, a FIFO) is left alone, and that picture is
// not written. When the directory cannot be created or written, one line goes
// to standard error, "linekit: pictures not written: DIR: REASON" (or the
// picture's path in place of DIR when its name is taken), once per program
// run; an old picture that cannot be removed gives the one line "linekit: old
// picture not removed: PATH: REASON". The path is shown with a backslash and
// control characters escaped ("\n"), so the line stays one line. The
// dialogue goes on exactly as without pictures.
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
// replaced, unless another run is drawing into the directory at the time
// (whose pictures are new, not old ones). Later writes are named after
// `letter`.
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
