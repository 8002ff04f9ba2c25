// The session-test runner: a real program of the suite run in a fresh
// temporary directory with a scripted keyboard (piped standard input), and
// what it left: the screen transcript, the files, the printer bytes and its
// exit status.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace session {

struct Options {
  // Files written into the directory before the program starts.
  std::map<std::string, std::string> files;
  // Environment variables set for the program (LINEKIT_PRINTER is unset
  // unless given here, so the printer is linekit.prn in the directory).
  std::map<std::string, std::string> env;
  // The directory of the programs; empty: the build directory.
  std::string bin_dir;
  int timeout_seconds = 30;
  // A directory to run in instead of a fresh one (it is neither read nor
  // removed afterwards; `files` are not written there).
  std::string cwd;
  // Run in the program's process just before the program starts (its
  // directory, standard files and environment already set): resource
  // limits, signal states, a namespace of its own.
  std::function<void()> before_start;
  // run_pty only: the program runs as a job under a small job-control shell
  // on the terminal, so that it can be stopped (Ctrl-Z, SIGTSTP) and
  // continued. When the job stops, the shell writes "[stopped, terminal
  // cooked]" (or "raw", by the terminal's modes as the program left them)
  // and reads one line; any line continues the job in the foreground. A
  // signal of a step goes to the job.
  bool job_control = false;
};

struct Result {
  std::string screen;                         // standard output
  std::string errors;                         // standard error
  int exit_status = -1;                       // -1: killed (signal or timeout)
  bool timed_out = false;
  std::map<std::string, std::string> files;   // every file left, printer included
  std::string printer;                        // linekit.prn, empty when never opened
  // Processes the program left running after it ended (killed by the
  // runner): "pid name" each. Empty for a run that cleaned up after itself.
  std::vector<std::string> left_behind;
  bool has_file(const std::string& name) const { return files.count(name) != 0; }
  std::string file(const std::string& name) const;  // "" when missing
  std::vector<std::string> screen_lines() const;    // screen split at "\n"
};

// Runs `program` (linekit, linekit1 ... linekit4) with `keyboard` as its
// standard input. The program runs in a process group of its own: at the
// time bound the whole group is killed, and whatever the program leaves
// running when it ends (in its group, or orphaned below the test process)
// is killed and named in `left_behind`.
Result run(const std::string& program, const std::string& keyboard, const Options& options = {});

// A program run on a pseudo-terminal, as a user at a terminal runs it: each
// step waits until the screen output so far holds `wait_for` (after the
// previous step's match), then types `keys` (the bytes a terminal sends:
// "\r" for ENTER, "\x1b[D" for Left, ...). The tests that call it are built
// into pty_tests and labelled pty (tests/CMakeLists.txt).
struct PtyStep {
  std::string wait_for;
  std::string keys;
  int signal = 0;  // sent to the program instead of keys when not 0
};
struct PtyResult {
  std::string output;  // everything the terminal received
  int exit_status = -1;
  bool timed_out = false;
  bool step_missed = false;  // a wait_for text never came
  // The terminal's local modes after the program ended (ICANON, ECHO, ISIG
  // must be back on).
  unsigned long lflag_after = 0;
  unsigned long lflag_before = 0;
  std::map<std::string, std::string> files;
  std::vector<std::string> left_behind;  // as Result::left_behind
};
PtyResult run_pty(const std::string& program, const std::vector<PtyStep>& steps,
                  const Options& options = {});

// The keyboard script of the given answers, one line each.
std::string keys(const std::vector<std::string>& answers);

// A report file's bytes: each line ended by CR LF, then the byte 26.
std::string report(const std::vector<std::string>& lines);
// Printer bytes: each line ended by CR LF.
std::string printed(const std::vector<std::string>& lines);

// A copy of one program of the suite alone in a directory of its own (so
// that the programs it starts, or the manual beside it, are missing). The
// directory goes with the object.
class LoneProgram {
 public:
  explicit LoneProgram(const std::string& name);
  ~LoneProgram();
  LoneProgram(const LoneProgram&) = delete;
  LoneProgram& operator=(const LoneProgram&) = delete;
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_, path_;
};

// Printers that are not ready, with the fatal error each one gives.
struct PrinterFault {
  const char* printer;  // the value of LINEKIT_PRINTER
  const char* message;
};
inline constexpr PrinterFault kPrinterFaults[] = {
    {"/nonexistent-dir/printer", "Device Fault"},
    {"/dev/full", "Out of Paper"},
    {"|exit 3", "Device Fault"},
};

// The directory of the source tree (for the shipped manual.doc).
std::string source_dir();
std::string bin_dir();

// The bytes of a file ("" when it cannot be read).
std::string file_bytes(const std::string& path);

}  // namespace session
