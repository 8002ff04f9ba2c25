#include "common/signals.h"

#include <signal.h>

#include <csignal>

#include "common/fatal.h"

namespace lk {
namespace {

volatile sig_atomic_t g_break = 0;

extern "C" void on_interrupt(int) { g_break = 1; }

}  // namespace

void install_signal_handlers() {
  struct sigaction sa {};
  sa.sa_handler = on_interrupt;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a keyboard read returns with EINTR
  // Ctrl-C and Ctrl-\ at the keyboard, and a hang-up or termination of the
  // session, all end the program through the fatal error "Break", so that
  // the report file is closed with its end mark and the terminal restored.
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
  // A printer command that goes away is a printer fault, not a dead program.
  std::signal(SIGPIPE, SIG_IGN);
}

bool break_pending() { return g_break != 0; }

void check_break() {
  if (g_break != 0) {
    g_break = 0;
    fatal(msg::break_key);
  }
}

}  // namespace lk
