#include "runner.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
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

// Waits for the program to end, doing `meanwhile` between looks; kills it at
// the deadline. The exit status, or -1 when it was killed.
template <typename Meanwhile>
int wait_for_exit(pid_t pid, std::chrono::steady_clock::time_point deadline, bool& timed_out,
                  Meanwhile meanwhile) {
  int status = 0;
  for (;;) {
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      timed_out = true;
      return -1;
    }
    meanwhile();
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string source_dir() { return LINEKIT_SOURCE_DIR; }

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
  if (options.cwd.empty()) {
    for (const auto& [name, bytes] : options.files) spit(dir + "/" + name, bytes);
  }
  spit(io + "/stdin", keyboard);

  const std::string path = (options.bin_dir.empty() ? bin_dir() : options.bin_dir) + "/" + program;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    int in = ::open((io + "/stdin").c_str(), O_RDONLY);
    int out = ::open((io + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open((io + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::unsetenv("LINEKIT_PRINTER");
    for (const auto& [k, v] : options.env) ::setenv(k.c_str(), v.c_str(), 1);
    ::execl(path.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  Result r;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  r.exit_status = wait_for_exit(pid, deadline, r.timed_out, [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  });
  r.screen = slurp(io + "/stdout");
  r.errors = slurp(io + "/stderr");
  if (options.cwd.empty()) r.files = collect_files(dir);
  r.printer = r.file("linekit.prn");
  // A sanitizer build reports on standard error: any report fails the test.
  if (r.errors.find("Sanitizer") != std::string::npos ||
      r.errors.find("runtime error:") != std::string::npos) {
    ADD_FAILURE() << program << " reported:\n" << r.errors;
  }
  ::rmdir(tmpl);  // the fresh directory, unused when another was given
  if (options.cwd.empty()) remove_tree(dir);
  remove_tree(io);
  return r;
}

PtyResult run_pty(const std::string& program, const std::vector<PtyStep>& steps,
                  const Options& options) {
  char tmpl[] = "/tmp/linekit-pty-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::string dir = tmpl;
  for (const auto& [name, bytes] : options.files) spit(dir + "/" + name, bytes);
  const std::string path = (options.bin_dir.empty() ? bin_dir() : options.bin_dir) + "/" + program;

  PtyResult r;
  winsize ws{};
  ws.ws_row = 24;
  ws.ws_col = 80;
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) throw std::runtime_error("forkpty failed");
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    ::unsetenv("LINEKIT_PRINTER");
    for (const auto& [k, v] : options.env) ::setenv(k.c_str(), v.c_str(), 1);
    ::execl(path.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  termios before{};
  ::tcgetattr(master, &before);
  r.lflag_before = before.c_lflag;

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
  termios after{};
  ::tcgetattr(master, &after);
  r.lflag_after = after.c_lflag;
  ::close(master);
  r.files = collect_files(dir);
  remove_tree(dir);
  return r;
}

}  // namespace session
