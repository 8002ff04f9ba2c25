#include "common/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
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
// once its input has ended, before it is "Device Timeout".
constexpr int kTimeoutMs = 5000;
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
    if (!wait_child(pid, kTimeoutMs, status)) {
      stop_command(pid);
      if (!quiet) fatal(msg::device_timeout);
      return;
    }
    if (!quiet && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) fatal(msg::device_fault);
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
      if (errno != EAGAIN) fail(errno);
      // A printer that takes nothing for a while is not ready.
      pollfd p{fd_, POLLOUT, 0};
      const int ready = ::poll(&p, 1, kTimeoutMs);
      if (ready == 0) fail(EAGAIN);
    }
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
      if (err == EAGAIN || !wait_child(pid, kTimeoutMs, status)) stop_command(pid);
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

void close_printer(bool quiet) {
  printer().close(quiet);
  reset_column(Dest::Printer);
}

}  // namespace lk
