#include "common/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "common/fatal.h"
#include "common/output.h"

namespace lk {
namespace {

// How long a printer may refuse output before it is "Device Timeout".
constexpr int kTimeoutMs = 5000;

class Printer : public Sink {
 public:
  void write(std::string_view bytes) override {
    if (fd_ < 0) open();
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) {
        // A printer that takes nothing for a while is not ready.
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, kTimeoutMs) > 0) continue;
        fail(EAGAIN);
      }
      if (n < 0) fail(errno);
      done += static_cast<size_t>(n);
    }
  }

  void close(bool quiet) {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    if (child_ > 0) {
      int status = 0;
      while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
      }
      child_ = -1;
      if (!quiet && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) fatal(msg::device_fault);
    }
  }

 private:
  [[noreturn]] void fail(int err) {
    // The printer is given up at once, so the fatal ending does not write
    // to it again.
    ::close(fd_);
    fd_ = -1;
    if (child_ > 0) {
      // A printer command that stopped taking output may never end by itself.
      if (err == EAGAIN) ::kill(child_, SIGTERM);
      int status = 0;
      ::waitpid(child_, &status, 0);
      child_ = -1;
    }
    if (err == ENOSPC) fatal(msg::out_of_paper);
    if (err == EAGAIN || err == ETIMEDOUT) fatal(msg::device_timeout);
    fatal(msg::device_fault);
  }

  void open() {
    const char* env = std::getenv("LINEKIT_PRINTER");
    std::string target = (env != nullptr && *env != '\0') ? env : "linekit.prn";
    if (target[0] == '|') {
      int fds[2];
      if (::pipe2(fds, O_CLOEXEC) != 0) fatal(msg::device_fault);
      pid_t pid = ::fork();
      if (pid < 0) fatal(msg::device_fault);
      if (pid == 0) {
        ::dup2(fds[0], STDIN_FILENO);
        const std::string cmd = target.substr(1);
        ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
      }
      ::close(fds[0]);
      fd_ = fds[1];
      child_ = pid;
      ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    } else {
      // Non-blocking, so that a named pipe without a reader cannot hang the
      // program at the open, and one that stops reading times out.
      fd_ = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
      if (fd_ < 0) fatal(msg::device_fault);
    }
  }

  int fd_ = -1;
  pid_t child_ = -1;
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
