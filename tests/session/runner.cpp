#include "runner.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <poll.h>
#include <pty.h>
#include <utmp.h>
#include <termios.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace session {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void spit(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

void remove_tree(const std::string& dir) {
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      const std::string p = dir + "/" + n;
      struct stat st {};
      if (::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        ::chmod(p.c_str(), 0700);
        remove_tree(p);
      } else {
        ::unlink(p.c_str());
      }
    }
    ::closedir(d);
  }
  ::rmdir(dir.c_str());
}

std::map<std::string, std::string> collect_files(const std::string& dir) {
  std::map<std::string, std::string> files;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      struct stat st {};
      if (::stat((dir + "/" + n).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        files[n] = slurp(dir + "/" + n);
      }
    }
    ::closedir(d);
  }
  return files;
}

// Orphans of a program (a printer command it left running, say) become
// children of the test process instead of init, so that they can be found.
[[maybe_unused]] const bool kSubreaper = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;

// In the child before exec: a process group of its own (the runner kills
// the group), and killed with the test process if that dies first.
void own_process_group() {
  ::setpgid(0, 0);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// The programs the runner has started and not yet waited for: two runs may
// go on at once in one test process (threads), and neither may take the
// other's program for something left behind.
std::mutex g_programs_mutex;
std::set<pid_t> g_programs;

// Forks a program and notes it as running, in one step under the lock (the
// child only sets itself up and execs).
template <typename Fork>
pid_t fork_program(Fork fork) {
  std::lock_guard<std::mutex> lock(g_programs_mutex);
  const pid_t pid = fork();
  if (pid > 0) g_programs.insert(pid);
  return pid;
}

void program_ended(pid_t pid) {
  std::lock_guard<std::mutex> lock(g_programs_mutex);
  g_programs.erase(pid);
}

bool is_running_program(long pid) {
  std::lock_guard<std::mutex> lock(g_programs_mutex);
  return g_programs.count(static_cast<pid_t>(pid)) != 0;
}

// The processes whose /proc/<pid>/stat says parent `ppid` or group `pgrp`
// (programs of other runs left out), with their names; `zombies` chooses the
// ended ones not yet reaped instead of the running ones.
std::vector<std::pair<pid_t, std::string>> processes_of(pid_t ppid, pid_t pgrp,
                                                        bool zombies = false) {
  std::vector<std::pair<pid_t, std::string>> found;
  DIR* d = ::opendir("/proc");
  if (d == nullptr) return found;
  while (dirent* e = ::readdir(d)) {
    char* end = nullptr;
    const long pid = std::strtol(e->d_name, &end, 10);
    if (end == e->d_name || *end != '\0') continue;
    const std::string stat = slurp(std::string("/proc/") + e->d_name + "/stat");
    const size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    long parent = 0, group = 0;
    rest >> state >> parent >> group;
    if ((state == "Z" || state == "X") != zombies) continue;
    if (is_running_program(pid)) continue;
    if (parent == ppid || group == pgrp) {
      found.emplace_back(static_cast<pid_t>(pid), stat.substr(open + 1, close - open - 1));
    }
  }
  ::closedir(d);
  return found;
}

// After the program ended: kills and reaps what it left running, in its
// process group or orphaned below the test process, and names it.
std::vector<std::string> clean_up_after(pid_t group) {
  std::vector<std::string> left;
  // Reaps what ended below the test process, this run's only: waitpid(-1)
  // would take the exit of another run's program.
  const auto reap = [group] {
    for (const auto& [pid, name] : processes_of(::getpid(), group, true)) {
      ::waitpid(pid, nullptr, WNOHANG);
    }
  };
  // A process the program killed as it ended (its printer command's group)
  // may take a moment to go: only what is still there after a grace counts.
  const auto grace = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (!processes_of(::getpid(), group).empty() && std::chrono::steady_clock::now() < grace) {
    reap();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (int round = 0; round < 50; ++round) {
    reap();
    const auto found = processes_of(::getpid(), group);
    if (found.empty()) break;
    for (const auto& [pid, name] : found) {
      const std::string entry = std::to_string(pid) + " " + name;
      bool known = false;
      for (const std::string& l : left) known = known || l == entry;
      if (!known) left.push_back(entry);
      ::kill(pid, SIGKILL);
    }
    ::kill(-group, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  reap();
  return left;
}

// Waits for the program to end, doing `meanwhile` between looks; kills its
// process group at the deadline. The exit status, or -1 when it was killed.
template <typename Meanwhile>
int wait_for_exit(pid_t pid, std::chrono::steady_clock::time_point deadline, bool& timed_out,
                  Meanwhile meanwhile) {
  int status = 0;
  for (;;) {
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-pid, SIGKILL);
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      timed_out = true;
      return -1;
    }
    meanwhile();
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A signal the job-control shell received for the job: passed on to it.
volatile pid_t g_job = 0;
extern "C" void pass_to_job(int sig) {
  if (g_job > 0) ::kill(-g_job, sig);
}

// The job-control shell of run_pty (the session leader on the terminal): the
// program runs as a job in a process group of its own, in the foreground.
// When it stops, the shell takes the terminal back, reports the terminal's
// modes as the program left them, reads a line and continues the job in the
// foreground. It ends with the program's exit status.
[[noreturn]] void run_as_job(const std::string& path, const std::string& program,
                             const std::function<void()>& before_start) {
  ::signal(SIGTTOU, SIG_IGN);  // the shell sets the terminal from the background
  // The signals the shell passes on are held back until it knows its job:
  // a step's signal may come as soon as the job has written its prompt,
  // before the shell has run again after the fork.
  sigset_t passed, unheld;
  sigemptyset(&passed);
  for (int sig : {SIGTSTP, SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&passed, sig);
  ::sigprocmask(SIG_BLOCK, &passed, &unheld);
  const pid_t job = ::fork();
  if (job == 0) {
    ::sigprocmask(SIG_SETMASK, &unheld, nullptr);
    ::signal(SIGTTOU, SIG_DFL);
    ::setpgid(0, 0);
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    ::sigprocmask(SIG_BLOCK, &ttou, &old);
    ::tcsetpgrp(STDIN_FILENO, ::getpid());
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
    if (before_start) before_start();
    ::execl(path.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::setpgid(job, job);
  g_job = job;
  for (int sig : {SIGTSTP, SIGTERM, SIGHUP, SIGINT, SIGQUIT}) ::signal(sig, pass_to_job);
  ::sigprocmask(SIG_SETMASK, &unheld, nullptr);
  for (;;) {
    int status = 0;
    if (::waitpid(job, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      ::_exit(126);
    }
    if (WIFEXITED(status)) ::_exit(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) ::_exit(128 + WTERMSIG(status));
    ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
    termios t{};
    ::tcgetattr(STDIN_FILENO, &t);
    const bool cooked = (t.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG);
    const std::string report = cooked ? "\r\n[stopped, terminal cooked]\r\n"
                                      : "\r\n[stopped, terminal raw]\r\n";
    if (::write(STDOUT_FILENO, report.data(), report.size()) < 0) ::_exit(126);
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n' && c != '\r') {
    }
    ::tcsetpgrp(STDIN_FILENO, job);
    ::kill(-job, SIGCONT);
  }
}

// LINEKIT_TEST_PICTURES set (the sanitizer stage of CI): every run draws
// its pictures too, into a directory of its own beside the run's directory
// (`base`.pictures), unless the test chose LINEKIT_PICTURES itself.
std::string pictures_of_run(const Options& options, const std::string& base) {
  const char* on = std::getenv("LINEKIT_TEST_PICTURES");
  if (on == nullptr || *on == '\0' || options.env.count("LINEKIT_PICTURES") != 0) return "";
  return base + ".pictures";
}

}  // namespace

std::string source_dir() { return LINEKIT_SOURCE_DIR; }
std::string file_bytes(const std::string& path) { return slurp(path); }

LoneProgram::LoneProgram(const std::string& name) {
  char tmpl[] = "/tmp/linekit-bin-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
  path_ = dir_ + "/" + name;
  spit(path_, slurp(bin_dir() + "/" + name));
  ::chmod(path_.c_str(), 0755);
}

LoneProgram::~LoneProgram() { remove_tree(dir_); }
// The programs under test: the build directory, or the directory named by
// LINEKIT_TEST_PROGRAMS_DIR (another build of the same programs, such as
// the node launchers of the web build), run with the same expectations.
std::string bin_dir() {
  const char* dir = std::getenv("LINEKIT_TEST_PROGRAMS_DIR");
  return dir != nullptr && *dir != '\0' ? dir : LINEKIT_BIN_DIR;
}

std::string Result::file(const std::string& name) const {
  auto it = files.find(name);
  return it == files.end() ? std::string() : it->second;
}

std::vector<std::string> Result::screen_lines() const {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : screen) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  lines.push_back(cur);
  return lines;
}

std::string keys(const std::vector<std::string>& answers) {
  std::string s;
  for (const auto& a : answers) s += a + "\n";
  return s;
}

std::string report(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s + "\x1a";
}

std::string printed(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

Result run(const std::string& program, const std::string& keyboard, const Options& options) {
  char tmpl[] = "/tmp/linekit-session-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::string dir = options.cwd.empty() ? std::string(tmpl) : options.cwd;
  const std::string io = std::string(tmpl) + ".io";
  ::mkdir(io.c_str(), 0700);
  const std::string pictures = pictures_of_run(options, tmpl);
  if (options.cwd.empty()) {
    for (const auto& [name, bytes] : options.files) spit(dir + "/" + name, bytes);
  }
  spit(io + "/stdin", keyboard);

  const std::string path = (options.bin_dir.empty() ? bin_dir() : options.bin_dir) + "/" + program;
  const pid_t pid = fork_program([] { return ::fork(); });
  if (pid == 0) {
    own_process_group();
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    int in = ::open((io + "/stdin").c_str(), O_RDONLY);
    int out = ::open((io + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open((io + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::unsetenv("LINEKIT_PRINTER");
    ::unsetenv("LINEKIT_PICTURES");
    for (const auto& [k, v] : options.env) ::setenv(k.c_str(), v.c_str(), 1);
    if (!pictures.empty()) ::setenv("LINEKIT_PICTURES", pictures.c_str(), 1);
    if (options.before_start) options.before_start();
    ::execl(path.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid > 0) ::setpgid(pid, pid);  // before the wait: the child may not have run yet
  Result r;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  r.exit_status = wait_for_exit(pid, deadline, r.timed_out, [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  });
  program_ended(pid);
  r.left_behind = clean_up_after(pid);
  r.screen = slurp(io + "/stdout");
  r.errors = slurp(io + "/stderr");
  if (options.cwd.empty()) r.files = collect_files(dir);
  r.printer = r.file("linekit.prn");
  // A sanitizer build reports on standard error: any report fails the test.
  if (r.errors.find("Sanitizer") != std::string::npos ||
      r.errors.find("runtime error:") != std::string::npos) {
    ADD_FAILURE() << program << " reported:\n" << r.errors;
  }
  // A program that ended by itself leaves nothing running (a printer
  // command included); what the runner had to kill fails the test.
  if (!r.timed_out && !r.left_behind.empty()) {
    ADD_FAILURE() << program << " left a process behind: " << r.left_behind.front();
  }
  ::rmdir(tmpl);  // the fresh directory, unused when another was given
  if (options.cwd.empty()) remove_tree(dir);
  remove_tree(io);
  if (!pictures.empty()) remove_tree(pictures);
  return r;
}

PtyResult run_pty(const std::string& program, const std::vector<PtyStep>& steps,
                  const Options& options) {
  char tmpl[] = "/tmp/linekit-pty-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::string dir = tmpl;
  for (const auto& [name, bytes] : options.files) spit(dir + "/" + name, bytes);
  const std::string pictures = pictures_of_run(options, tmpl);
  const std::string path = (options.bin_dir.empty() ? bin_dir() : options.bin_dir) + "/" + program;

  PtyResult r;
  winsize ws{};
  ws.ws_row = 24;
  ws.ws_col = 80;
  // The terminal is made, and its modes read, before the program's process
  // exists: the program may put the terminal in raw mode at once, so modes
  // read after the fork could already be its own.
  // Both ends are closed on exec, so that a program another thread starts
  // meanwhile does not keep this terminal open.
  int master = -1, slave = -1;
  termios before{};
  const pid_t pid = fork_program([&] {
    if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0) return pid_t{-1};
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    ::tcgetattr(slave, &before);
    return ::fork();
  });
  if (pid < 0) throw std::runtime_error("openpty or fork failed");
  r.lflag_before = before.c_lflag;
  if (pid == 0) {
    // A session of its own on the terminal: its own process group, the
    // terminal its controlling terminal and standard files.
    ::close(master);
    if (::login_tty(slave) != 0) ::_exit(126);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    ::unsetenv("LINEKIT_PRINTER");
    ::unsetenv("LINEKIT_PICTURES");
    for (const auto& [k, v] : options.env) ::setenv(k.c_str(), v.c_str(), 1);
    if (!pictures.empty()) ::setenv("LINEKIT_PICTURES", pictures.c_str(), 1);
    if (options.job_control) run_as_job(path, program, options.before_start);
    if (options.before_start) options.before_start();
    ::execl(path.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(slave);

  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  bool eof = false;
  // Reads what the terminal received for up to `ms` milliseconds.
  auto pump = [&](int ms) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, ms) > 0) {
      char buf[4096];
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n > 0) {
        r.output.append(buf, static_cast<size_t>(n));
      } else {
        eof = true;
      }
    }
  };
  size_t seen = 0;
  for (const PtyStep& step : steps) {
    size_t at = std::string::npos;
    while (!eof && std::chrono::steady_clock::now() < deadline) {
      at = r.output.find(step.wait_for, seen);
      if (at != std::string::npos) break;
      pump(20);
    }
    if (at == std::string::npos) {
      r.step_missed = true;
      break;
    }
    seen = at + step.wait_for.size();
    // A moment for the program to reach its read before the keys arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    if (step.signal != 0) {
      ::kill(pid, step.signal);
    } else if (!step.keys.empty() && ::write(master, step.keys.data(), step.keys.size()) < 0) {
      break;
    }
  }
  r.exit_status = wait_for_exit(pid, deadline, r.timed_out, [&] {
    if (!eof) {
      pump(20);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  // What the program wrote before it ended.
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (eof || ::poll(&p, 1, 0) <= 0) break;
    pump(0);
  }
  program_ended(pid);
  r.left_behind = clean_up_after(pid);
  termios after{};
  ::tcgetattr(master, &after);
  r.lflag_after = after.c_lflag;
  ::close(master);
  r.files = collect_files(dir);
  remove_tree(dir);
  if (!pictures.empty()) remove_tree(pictures);
  if (!r.timed_out && !r.left_behind.empty()) {
    ADD_FAILURE() << program << " left a process behind: " << r.left_behind.front();
  }
  return r;
}

}  // namespace session
