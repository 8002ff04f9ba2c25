#include "runner.h"

#include <gtest/gtest.h>

#include <dirent.h>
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

}  // namespace

std::string source_dir() { return LINEKIT_SOURCE_DIR; }
std::string bin_dir() { return LINEKIT_BIN_DIR; }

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
  const std::string dir = tmpl;
  const std::string io = dir + ".io";
  ::mkdir(io.c_str(), 0700);
  for (const auto& [name, bytes] : options.files) spit(dir + "/" + name, bytes);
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
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  for (;;) {
    const pid_t w = ::waitpid(pid, &status, WNOHANG);
    if (w == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      r.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  r.exit_status = (!r.timed_out && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
  r.screen = slurp(io + "/stdout");
  r.errors = slurp(io + "/stderr");
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      struct stat st {};
      if (::stat((dir + "/" + n).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        r.files[n] = slurp(dir + "/" + n);
      }
    }
    ::closedir(d);
  }
  r.printer = r.file("linekit.prn");
  // A sanitizer build reports on standard error: any report fails the test.
  if (r.errors.find("Sanitizer") != std::string::npos ||
      r.errors.find("runtime error:") != std::string::npos) {
    ADD_FAILURE() << program << " reported:\n" << r.errors;
  }
  remove_tree(dir);
  remove_tree(io);
  return r;
}

}  // namespace session
