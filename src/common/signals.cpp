#include "common/signals.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "common/fatal.h"
#include "common/terminal_io.h"

namespace lk {
namespace {

volatile sig_atomic_t g_break = 0;
volatile sig_atomic_t g_continued = 0;
bool g_stops_allowed = false;
void (*volatile g_before_stop)() = nullptr;
void (*volatile g_after_continue)() = nullptr;

extern "C" void on_interrupt(int) { g_break = 1; }

extern "C" void on_continue(int) {
  const int saved = errno;
  if (g_after_continue != nullptr) g_after_continue();
  g_continued = 1;
  errno = saved;
}

// SIGTSTP: the terminal put back, then the stop itself (the default action,
// raised again); execution goes on here once the program is continued. The
// continuation's own handler takes the terminal again; it is called here
// too, for a stop the system discarded (a process group without a shell to
// continue it is never stopped).
extern "C" void on_stop(int) {
  const int saved = errno;
  if (g_before_stop != nullptr) g_before_stop();
  struct sigaction dfl {}, mine{};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, &mine);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);
  sigprocmask(SIG_BLOCK, &tstp, nullptr);
  sigaction(SIGTSTP, &mine, nullptr);
  on_continue(SIGCONT);
  errno = saved;
}

void handle(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a keyboard read returns with EINTR
  sigaction(sig, &sa, nullptr);
}

}  // namespace

void install_signal_handlers() {
  // Ctrl-C and Ctrl-\ at the keyboard, and a hang-up or termination of the
  // session, all end the program through the fatal error "Break", so that
  // the report file is closed with its end mark and the terminal restored.
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) handle(sig, on_interrupt);
  // A printer command that goes away is a printer fault, not a dead program.
  std::signal(SIGPIPE, SIG_IGN);
  // A file-size limit is a failing write ("Device I/O Error" for a report
  // file), ended with the closing of every file, not a killed program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Stops, unless the program was started with them ignored (by a shell
  // without job control): then Ctrl-Z does nothing, as in that shell.
  struct sigaction old {};
  sigaction(SIGTSTP, nullptr, &old);
  g_stops_allowed = old.sa_handler != SIG_IGN;
  if (g_stops_allowed) handle(SIGTSTP, on_stop);
  handle(SIGCONT, on_continue);
}

bool break_pending() { return g_break != 0; }

void check_break() {
  if (g_break != 0) {
    g_break = 0;
    fatal(msg::break_key);
  }
}

void set_suspend_hooks(void (*before_stop)(), void (*after_continue)()) {
  g_before_stop = before_stop;
  g_after_continue = after_continue;
}

void suspend() {
  if (g_stops_allowed) raise(SIGTSTP);
}

bool take_continued() {
  if (g_continued == 0) return false;
  g_continued = 0;
  return true;
}

long read_terminal_byte(char& c) {
#ifdef __EMSCRIPTEN__
  return tio::read_byte(c);  // the page's terminal: no signals
#else
  sigset_t acted, before;
  sigemptyset(&acted);
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT}) sigaddset(&acted, sig);
  ::sigprocmask(SIG_BLOCK, &acted, &before);
  long n = -1;
  if (g_break != 0 || g_continued != 0) {
    errno = EINTR;
  } else {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (::ppoll(&p, 1, nullptr, &before) >= 0) n = tio::read_byte(c);
  }
  const int saved = errno;
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  errno = saved;
  return n;
#endif
}

}  // namespace lk
