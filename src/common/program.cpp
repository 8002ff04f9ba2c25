#include "common/program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/printer.h"
#include "common/report.h"
#include "common/signals.h"

namespace lk {
namespace {

// Thrown by end_program to unwind to run_program.
struct NormalEnd {};

void close_everything_quietly() {
  try {
    close_report();
  } catch (const FatalError&) {
  }
  close_printer(true);
  restore_terminal();
}

}  // namespace

std::string program_directory() {
  std::vector<char> buf(4096);
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return ".";
  std::string path(buf.data(), static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string find_data_file(std::string_view name) {
  const std::string n(name);
  const std::string dir = program_directory();
  for (const std::string& candidate : {n, dir + "/" + n, dir + "/../share/linekit/" + n}) {
    if (::access(candidate.c_str(), R_OK) == 0) return candidate;
  }
  fatal(msg::file_not_found);
}

void start_program(std::string_view name) {
  const std::string path = program_directory() + "/" + std::string(name);
  if (::access(path.c_str(), X_OK) != 0) fatal(msg::file_not_found);
  close_report();
  close_printer();
  flush_screen();
  restore_terminal();
  char* args[] = {const_cast<char*>(path.c_str()), nullptr};
  ::execv(path.c_str(), args);
  fatal(msg::file_not_found);
}

void end_program() {
  put_line_end(Dest::Screen);
  throw NormalEnd{};
}

int run_program(std::string_view name, int argc, char** argv, void (*body)()) {
  (void)argc;
  (void)argv;
  set_program_name(name);
  install_signal_handlers();
  try {
    try {
      body();
    } catch (const NormalEnd&) {
    }
    close_report();
    close_printer();
    flush_screen();
    restore_terminal();
    return 0;
  } catch (const FatalError& e) {
    close_everything_quietly();
    put_line_end(Dest::Screen);
    put_text(Dest::Screen, e.message + " in " + e.where);
    put_line_end(Dest::Screen);
    flush_screen();
    return 1;
  }
}

}  // namespace lk
