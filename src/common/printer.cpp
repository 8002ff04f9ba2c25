#include "common/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "common/fatal.h"
#include "common/linebuffer.h"
#include "common/output.h"

namespace lk {
namespace {

// How long a printer may refuse output, or a printer command take to finish
// once its input has ended, before it is "Device Timeout": 5 seconds. A test
// build (LINEKIT_TEST_BUILD, set by the tests' CMake file) takes a shorter
// time in milliseconds from LINEKIT_TEST_PRINTER_TIMEOUT_MS, so that the
// tests that wait for the end do not wait 5 seconds each.
constexpr int kTimeoutMs = 5000;
int timeout_ms() {
#ifdef LINEKIT_TEST_BUILD
  static const int ms = [] {
    const char* v = std::getenv("LINEKIT_TEST_PRINTER_TIMEOUT_MS");
    const long n = v != nullptr ? std::strtol(v, nullptr, 10) : 0;
    return n > 0 && n < kTimeoutMs ? static_cast<int>(n) : kTimeoutMs;
  }();
  return ms;
#else
  return kTimeoutMs;
#endif
}
// How long a printer command that was told to stop may take to go.
constexpr int kStopGraceMs = 1000;

long now_ms() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Waits up to `ms` milliseconds for the child to end; true (with its
// status) when it did.
bool wait_child(pid_t pid, int ms, int& status) {
  const long deadline = now_ms() + ms;
#ifdef SYS_pidfd_open
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  const int pidfd = -1;  // the web build: no process descriptors (nor commands)
#endif
  bool ended = false;
  for (;;) {
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == pid || (got < 0 && errno == ECHILD)) {
      ended = true;
      break;
    }
    const long left = deadline - now_ms();
    if (left <= 0) break;
    if (pidfd >= 0) {
      pollfd p{pidfd, POLLIN, 0};
      ::poll(&p, 1, static_cast<int>(left));
    } else {
      // A system without process descriptors: look again shortly.
      const timespec step{0, 2000000};
      ::nanosleep(&step, nullptr);
    }
  }
  if (pidfd >= 0) ::close(pidfd);
  return ended;
}

// Ends a printer command that does not end by itself: its whole process
// group (the shell and whatever it started) is asked to stop, then killed.
void stop_command(pid_t pid) {
  ::kill(-pid, SIGTERM);
  int status = 0;
  if (!wait_child(pid, kStopGraceMs, status)) {
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  // Anything of the group that outlived the shell.
  ::kill(-pid, SIGKILL);
}

// The printer command's process: a process group of its own (so that all of
// it can be stopped), the signal dispositions and mask a freshly started
// program expects, the pipe as its standard input. Only calls that are safe
// between fork and exec.
[[noreturn]] void exec_command(int input, const char* command) {
  ::setpgid(0, 0);
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  for (int sig = 1; sig < NSIG; ++sig) {
    if (sig != SIGKILL && sig != SIGSTOP) ::sigaction(sig, &dfl, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::dup2(input, STDIN_FILENO);
  ::execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
  ::_exit(127);
}

class Printer : public Sink {
 public:
  void write(std::string_view bytes) override {
    if (fd_ < 0) open();
    printed_ = true;
    line_.add(bytes, [this](std::string_view whole) { put(whole); });
  }

  void close(bool quiet) {
    if (fd_ < 0) return;
    try {
      line_.drain([this](std::string_view rest) { put(rest); });
    } catch (const FatalError&) {
      if (!quiet) throw;
      return;  // the printer has been given up
    }
    ::close(fd_);
    fd_ = -1;
    if (child_ <= 0) return;
    const pid_t pid = child_;
    child_ = -1;
    int status = 0;
    if (!wait_child(pid, timeout_ms(), status)) {
      stop_command(pid);
      if (!quiet) fatal(msg::device_timeout);
      return;
    }
    if (!quiet && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) fatal(msg::device_fault);
  }

  // The end of a hard copy (anything printed since the last end): a printer
  // command that has already ended with a failure is a printer fault now,
  // in the module that printed. One that is still running is not waited for.
  void copy_done() {
    if (!printed_) return;
    printed_ = false;
    if (fd_ >= 0) notice_command_end();
  }

 private:
  // One write of whole lines (or, at the close, of the unfinished rest).
  void put(std::string_view bytes) {
    notice_command_end();
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n >= 0) {
        done += static_cast<size_t>(n);
        continue;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN) {
        const int err = errno;
        take_back(done);
        fail(err);
      }
      // A printer that takes nothing for a while is not ready.
      pollfd p{fd_, POLLOUT, 0};
      const int ready = ::poll(&p, 1, timeout_ms());
      if (ready == 0) {
        take_back(done);
        fail(EAGAIN);
      }
    }
  }

  // A printer file that took only the first `done` bytes of a write (full,
  // or at the file-size limit) has them removed again, so that the file
  // ends with a whole line and the next program sharing it appends after
  // that. Only a file can be cut back, and only while nothing has been
  // appended after the part (the write's end is still the file's end).
  void take_back(size_t done) {
    if (done == 0) return;
    struct stat st {};
    const off_t end = ::lseek(fd_, 0, SEEK_CUR);
    if (end < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != end) return;
    [[maybe_unused]] const int cut = ::ftruncate(fd_, end - static_cast<off_t>(done));
  }

  // A printer command that has ended with a failure is a printer fault at
  // once, in the module that prints, not only when the program ends. One
  // that ended well may have left its input to another process: writing
  // goes on, and a pipe that nobody reads fails the write.
  void notice_command_end() {
    if (child_ <= 0) return;
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) != child_) return;
    child_ = -1;
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) fail(0);
  }

  [[noreturn]] void fail(int err) {
    // The printer is given up at once, so the fatal ending does not write
    // to it again.
    ::close(fd_);
    fd_ = -1;
    line_.clear();
    if (child_ > 0) {
      const pid_t pid = child_;
      child_ = -1;
      int status = 0;
      // A printer command that stopped taking output may never end by
      // itself; one whose input has gone ends now.
      if (err == EAGAIN || !wait_child(pid, timeout_ms(), status)) stop_command(pid);
    }
    if (err == ENOSPC) fatal(msg::out_of_paper);
    if (err == EAGAIN || err == ETIMEDOUT) fatal(msg::device_timeout);
    fatal(msg::device_fault);
  }

  void open() {
    const char* env = std::getenv("LINEKIT_PRINTER");
    const std::string target = (env != nullptr && *env != '\0') ? env : "linekit.prn";
    if (target[0] == '|') {
      const std::string command = target.substr(1);
      int fds[2];
      if (::pipe2(fds, O_CLOEXEC) != 0) fatal(msg::device_fault);
      const pid_t pid = ::fork();
      if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        fatal(msg::device_fault);
      }
      if (pid == 0) exec_command(fds[0], command.c_str());
      // Both sides set the group, so that it exists whichever runs first.
      ::setpgid(pid, pid);
      ::close(fds[0]);
      fd_ = fds[1];
      child_ = pid;
      ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    } else {
      // Appending, so that programs sharing one printer file add whole lines
      // after each other. Non-blocking, so that a named pipe without a
      // reader cannot hang the program at the open, and one that stops
      // reading times out.
      fd_ = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
      if (fd_ < 0) fatal(msg::device_fault);
    }
  }

  int fd_ = -1;
  pid_t child_ = -1;
  bool printed_ = false;  // printed since the last end of a hard copy
  LineBuffer line_;
};

Printer& printer() {
  static Printer* p = [] {
    auto* pr = new Printer;
    attach_sink(Dest::Printer, pr);
    return pr;
  }();
  return *p;
}

// The printer sink is attached before main runs, so that the first printed
// character opens it.
[[maybe_unused]] const bool g_attached = (printer(), true);

}  // namespace

void printer_copy_done() { printer().copy_done(); }

void close_printer(bool quiet) {
  printer().close(quiet);
  reset_column(Dest::Printer);
}

}  // namespace lk
