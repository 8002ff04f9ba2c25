#ifdef __EMSCRIPTEN__
#include "common/web_host.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/fatal.h"
#include "common/terminal_io.h"

// The host's side of these calls is Module.lkHost (web/page/app.js in the
// page, web/node/host.js under node). A key already typed is taken at once;
// only an empty keyboard suspends the program (Asyncify) until a key comes.
EM_JS(int, lk_host_try_key, (), { return Module.lkHost.tryReadByte(); });
EM_ASYNC_JS(int, lk_host_wait_key, (), { return await Module.lkHost.readByte(); });
EM_JS(int, lk_host_is_terminal, (int fd), { return Module.lkHost.isTerminal(fd) ? 1 : 0; });
// The instance is given up: its program never goes on.
EM_ASYNC_JS(void, lk_host_start, (const char* name), {
  Module.lkHost.startProgram(UTF8ToString(name));
  await new Promise(() => {});
});
EM_JS(void, lk_host_prompt, (const char* text, int text_size, const char* kind, const char* where), {
  if (Module.lkHost.promptWaiting) {
    const bytes = HEAPU8.subarray(text, text + text_size);
    Module.lkHost.promptWaiting(String.fromCharCode.apply(null, bytes), UTF8ToString(kind), UTF8ToString(where));
  }
});
EM_JS(void, lk_host_answer, (const char* line, int line_size), {
  if (Module.lkHost.answerRead) {
    Module.lkHost.answerRead(String.fromCharCode.apply(null, HEAPU8.subarray(line, line + line_size)));
  }
});
EM_ASYNC_JS(void, lk_host_end, (int status), {
  Module.lkHost.programEnded(status);
  await new Promise(() => {});
});

namespace lk {

namespace tio {

bool is_terminal(int fd) { return lk_host_is_terminal(fd) != 0; }

// The host's keyboard: a byte, or -1 at the end of input (a piped script
// under node). -2 from the quick look: no key yet.
long read_byte(char& c) {
  int b = lk_host_try_key();
  if (b == -2) b = lk_host_wait_key();
  if (b < 0) return 0;
  c = static_cast<char>(b);
  return 1;
}

// The page's terminal sends every key as it is typed and echoes nothing
// itself: it is always in the mode the line editor sets.
bool get_mode(termios& mode) {
  mode = termios{};
  return true;
}
bool set_mode(const termios&) { return true; }

}  // namespace tio

namespace web {

void replace_program(std::string_view name) {
  std::fflush(nullptr);
  lk_host_start(std::string(name).c_str());
  std::abort();
}

void end(int status) {
  std::fflush(nullptr);
  lk_host_end(status);
  std::abort();
}

std::string read_answer(std::string_view prompt, const std::vector<ValueKind>& kinds) {
  const char* kind = kinds.size() == 2                ? "pair"
                     : kinds.at(0) == ValueKind::Text ? "text"
                                                      : "number";
  lk_host_prompt(prompt.data(), static_cast<int>(prompt.size()), kind, where().c_str());
  std::string line = read_line();
  lk_host_answer(line.data(), static_cast<int>(line.size()));
  return line;
}

}  // namespace web
}  // namespace lk
#endif
