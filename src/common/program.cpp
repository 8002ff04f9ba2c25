#include "common/program.h"

#include <fcntl.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/printer.h"
#include "common/report.h"
#include "common/signals.h"
#include "common/web_host.h"

namespace lk {
namespace {

// Thrown by end_program to unwind to run_program.
struct NormalEnd {};

// The name the program was started by (its argv[0]).
const char* g_argv0 = nullptr;

// Before the program ends or gives way to another: the report file closed
// with its end mark, the printer closed (a failing printer command is then
// "Device Fault"), the screen written out, the terminal as it was.
void close_everything() {
  // A FatalError from a close skips the steps after it; run_program catches it and finishes with
  // close_everything_quietly, where a printer already given up is passed over.
  close_report();
  close_printer();
  flush_screen();
  restore_terminal();
}

// Used while a FatalError is being handled, so a second failure must not replace the first
// message. The screen is not flushed here, since run_program still adds that message.
void close_everything_quietly() {
  try {
    close_report();
  } catch (const FatalError&) {
  }
  close_printer(true);
  restore_terminal();
}

const char* role(std::string_view name) {
  if (name == "linekit1") return "Volume 1 of LineKit Workshop: transmission-line, waveguide and network calculators.";
  if (name == "linekit2") return "Volume 2 of LineKit Workshop: double-stub and lumped-element matching, three-port conversion.";
  if (name == "linekit3") return "Volume 3 of LineKit Workshop: VARIDIZI, the transistor amplifier designer.";
  if (name == "linekit4") return "Volume 4 of LineKit Workshop: prints the user manual.";
  return "LineKit Workshop: interactive calculators for microwave circuit design.";
}

void print_help(std::string_view name) {
  std::printf("Usage: %.*s [--help | --version]\n\n%s\n\n", static_cast<int>(name.size()),
              name.data(), role(name));
  std::printf("%s",
              "Started without arguments, the program asks for everything at prompts on an\n"
              "80-column screen. The launcher linekit leads to the four volumes:\n"
              "  V1  linekit1  RUDE DODUR RUZIR ZODO DOZOD VEZ ZERAZA DAZIVI ZORIZAD ROVAVEV\n"
              "                DIZIZ RAVUDAD (menu letters A to L)\n"
              "  V2  linekit2  VUZUVAVA VAVEZIV DEDUVOZ (menu letters M, N, O)\n"
              "  V3  linekit3  VARIDIZI\n"
              "  V4  linekit4  prints the manual\n"
              "R in a volume menu returns to the launcher, X ends the program.\n\n"
              "Environment:\n"
              "  LINEKIT_PRINTER  where printed output goes: unset or empty, appended to\n"
              "                   linekit.prn in the current directory; a file name,\n"
              "                   appended to that file; |command, piped to the command\n"
              "                   (for example '|lp').\n"
              "  LINEKIT_PICTURES\n"
              "                   a directory for SVG pictures of what the modules compute\n"
              "                   (Smith charts, plots, cross-sections), named after the\n"
              "                   menu letter, e.g. P-source-plane.svg; created when\n"
              "                   missing. Unset or empty: no pictures. The screen, report\n"
              "                   files and printer output are the same either way.\n\n"
              "Files:\n"
              "  ADATA ... ODATA  report files of the Volume 1 and 2 modules, written in the\n"
              "                   current directory (one per menu letter)\n"
              "  linekit.prn      the default printer file\n"
              "  manual.doc       the manual: the current directory, the programs'\n"
              "                   directory, or ../share/linekit beside it\n\n"
              "See linekit(1) for more.\n");
}

// The conventional command line: --help and --version; anything else is
// refused with exit status 2 and nothing on standard output.
int command_line(std::string_view name, int argc, char** argv) {
  const std::string_view arg = argv[1];
  if (argc == 2 && arg == "--help") {
    print_help(name);
    return 0;
  }
  if (argc == 2 && arg == "--version") {
    std::printf("%.*s (LineKit Workshop) %s\n"
                "Free software under the MIT License, copyright the LineKit Workshop authors.\n",
                static_cast<int>(name.size()), name.data(), LINEKIT_VERSION);
    return 0;
  }
  // The argument named is the first one that is not understood.
  const std::string bad = (arg == "--help" || arg == "--version") ? argv[2] : argv[1];
  std::fprintf(stderr, "%.*s: unknown argument '%s'; try '%.*s --help'\n",
               static_cast<int>(name.size()), name.data(), bad.c_str(),
               static_cast<int>(name.size()), name.data());
  return 2;
}

// A standard descriptor the program was started without (closed by the
// caller) is opened on /dev/null, so that no file the program opens later
// takes its number: the report file would receive the screen. A closed
// standard input then reads as the end of input. (The web page's host
// keeps its own standard files.)
void open_missing_standard_descriptors() {
#ifndef __EMSCRIPTEN__
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is the one that is missing.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) ::close(opened);
  }
#endif
}

}  // namespace

std::string executable_directory(std::string_view exe_link, const char* exec_name,
                                 const char* argv0) {
  std::string path(exe_link);
  if (path.empty()) {
    // No /proc: the name the program was started by, when it is a path.
    // A bare name was found on PATH or is a file of the current directory,
    // neither of which says where the program lies.
    for (const char* name : {exec_name, argv0}) {
      if (name == nullptr || std::strchr(name, '/') == nullptr) continue;
      // Given nullptr, realpath allocates its result, hence the free. It returns null for a path
      // that does not resolve, and the next name is tried.
      if (char* real = ::realpath(name, nullptr)) {
        path = real;
        std::free(real);
        break;
      }
    }
  }
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  // The root keeps its slash: "/linekit" gives "/", while "/opt/bin/linekit1" gives "/opt/bin".
  return path.substr(0, slash == 0 ? 1 : slash);
}

std::string program_directory() {
  std::vector<char> buf(4096);
  // readlink writes no terminating zero, so the length comes from n. A failure gives an empty
  // link, which sends executable_directory to its other two names.
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  const std::string_view link(buf.data(), n > 0 ? static_cast<size_t>(n) : 0);
  return executable_directory(link, reinterpret_cast<const char*>(::getauxval(AT_EXECFN)),
                              g_argv0);
}

std::string find_data_file(std::string_view name) {
  const std::string n(name);
  std::vector<std::string> candidates = {n};
  const std::string dir = program_directory();
  if (!dir.empty()) {
    candidates.push_back(dir + "/" + n);
    candidates.push_back(dir + "/../share/linekit/" + n);
    candidates.push_back(dir + "/../share/doc/linekit/" + n);  // as the Debian package has it
  }
  for (const std::string& candidate : candidates) {
    if (::access(candidate.c_str(), R_OK) == 0) return candidate;
  }
  fatal(msg::file_not_found);
}

void start_program(std::string_view name) {
  const std::string dir = program_directory();
  if (dir.empty()) fatal(msg::file_not_found);
  const std::string path = dir + "/" + std::string(name);
  if (::access(path.c_str(), X_OK) != 0) fatal(msg::file_not_found);
  // A successful execv neither returns nor runs destructors: without this step, an unfinished
  // printer line and unflushed screen bytes would be lost and the terminal left in the line
  // editor's mode.
  close_everything();
#ifdef __EMSCRIPTEN__
  web::replace_program(name);
#endif
  char* args[] = {const_cast<char*>(path.c_str()), nullptr};
  ::execv(path.c_str(), args);
  fatal(msg::file_not_found);
}

// Throwing, rather than calling exit, runs the destructors of the callers and leaves the closing
// to run_program. A handler on the way that swallowed NormalEnd would keep the program running.
void end_program() {
  put_line_end(Dest::Screen);
  throw NormalEnd{};
}

int run_program(std::string_view name, int argc, char** argv, void (*body)()) {
  open_missing_standard_descriptors();
  if (argc > 1) return command_line(name, argc, argv);
  g_argv0 = argc > 0 ? argv[0] : nullptr;
  set_program_name(name);
  install_signal_handlers();
  try {
    try {
      body();
    } catch (const NormalEnd&) {
    }
    close_everything();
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
