#include "pictures/pictures.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "pictures/maths.h"
#include "pictures/svg.h"

namespace lk::pictures {
namespace {

struct State {
  bool read = false;
  std::string dir;    // "" when pictures are off
  bool warned_unwritten = false;
  bool warned_unremoved = false;
  bool usable = false;  // the directory exists (or was created)
  int lock = -1;        // the directory, held with a shared lock while drawing
  char letter = 0;
};

void warn(bool& warned, const char* what, const std::string& path, const std::string& reason);

State& state() {
  static State s;
  if (!s.read) {
    s.read = true;
    const char* v = std::getenv("LINEKIT_PICTURES");
    s.dir = v ? v : "";
  }
  return s;
}

// A path as the warning shows it: a backslash and every control character
// escaped, so that the warning stays one line whatever the name holds.
std::string printable(const std::string& path) {
  std::string out;
  for (const char c : path) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (u < 0x20 || u == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

// A warning line of a program run, once for each kind: "linekit: WHAT:
// PATH: REASON".
void warn(bool& warned, const char* what, const std::string& path, const std::string& reason) {
  if (warned) return;
  warned = true;
  std::fprintf(stderr, "linekit: %s: %s: %s\n", what, printable(path).c_str(), reason.c_str());
  std::fflush(stderr);
}

// No picture (or not every picture) could be written.
void warn_unwritten(const std::string& path, const std::string& reason) {
  warn(state().warned_unwritten, "pictures not written", path, reason);
}

// mkdir -p: every missing directory of the path, in order.
bool make_directory(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    // stat succeeded and left no error to report, so the reason for the caller's message is set by
    // hand.
    errno = ENOTDIR;
    return false;
  }
  const size_t slash = path.find_last_of('/');
  // For "a/b/c" the recursion makes "a", then "a/b"; a slash at position 0 is the root and ends
  // it.
  if (slash != std::string::npos && slash > 0 && !make_directory(path.substr(0, slash))) {
    return false;
  }
  // EEXIST counts as success: another process may have made the directory since the stat, or a
  // trailing slash named it twice.
  if (::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST) return true;
  return false;
}

bool ready() {
  State& s = state();
  if (s.dir.empty()) return false;
  if (!s.usable) {
    if (!make_directory(s.dir)) {
      warn_unwritten(s.dir, std::strerror(errno));
      return false;
    }
    s.usable = true;
  }
  return true;
}

// What stands under a name in the directory.
enum class Found { Nothing, Picture, Other };

// A file this suite wrote: a regular file (never followed through a link,
// never a FIFO or a device, so that nothing can block the run) with the
// picture mark within its first bytes.
Found found_at(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Found::Nothing : Found::Other;
  if (!S_ISREG(st.st_mode)) return Found::Other;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Found::Other;
  char head[256];
  ssize_t n = -1;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) n = ::read(fd, head, sizeof head);
  ::close(fd);
  const bool marked =
      n > 0 && std::string_view(head, static_cast<size_t>(n)).find(kPictureMark) != std::string_view::npos;
  return marked ? Found::Picture : Found::Other;
}

// Every run drawing into the directory holds a shared lock on it; the old
// pictures are removed only under the exclusive lock, that is when no other
// run is drawing there, so that two runs of one module started together
// never remove each other's new pictures. A lock held by whoever else is
// waited for a tenth of a second at most, then drawing goes on without it.
void hold_shared_lock() {
  State& s = state();
  if (s.lock < 0) s.lock = ::open(s.dir.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (s.lock < 0) return;
  for (int tries = 0; tries < 100 && ::flock(s.lock, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// No other run holds the directory: its old pictures may go. Where the
// directory cannot be locked at all (no such locks on its file system),
// a run is taken to be alone, as before there were locks.
bool alone_in_directory() {
  const State& s = state();
  if (s.lock < 0 || ::flock(s.lock, LOCK_EX | LOCK_NB) == 0) return true;
  return errno != EWOULDBLOCK;
}

void remove_pictures_of(char letter) {
  State& s = state();
  DIR* d = ::opendir(s.dir.c_str());
  if (!d) {
    warn_unwritten(s.dir, std::strerror(errno));
    return;
  }
  std::vector<std::string> doomed;
  while (dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n.size() > 6 && n[0] == letter && n[1] == '-' && n.ends_with(".svg") &&
        found_at(s.dir + "/" + n) == Found::Picture) {
      doomed.push_back(n);
    }
  }
  ::closedir(d);
  for (const std::string& n : doomed) {
    const std::string path = s.dir + "/" + n;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
      warn(s.warned_unremoved, "old picture not removed", path, std::strerror(errno));
    }
  }
}

// One write() may take just part of the bytes, so the loop goes on from where it stopped and
// repeats an interrupted call.
bool write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool enabled() { return !state().dir.empty(); }

const std::string& directory() { return state().dir; }

void begin(char letter) {
  State& s = state();
  s.letter = letter;
  if (!ready()) return;
  hold_shared_lock();
  if (alone_in_directory()) {
    remove_pictures_of(letter);
    if (s.lock >= 0) ::flock(s.lock, LOCK_SH);
  }
}

void write(std::string_view name, const std::string& svg) {
  State& s = state();
  if (s.letter == 0 || !ready()) return;
  const std::string final_name = s.dir + "/" + s.letter + "-" + std::string(name) + ".svg";
  // A file of the user's (or anything else) under the picture's name is
  // left alone, and the picture is not written.
  if (found_at(final_name) == Found::Other) {
    warn_unwritten(final_name, std::strerror(EEXIST));
    return;
  }
  std::string temp = s.dir + "/." + s.letter + "-" + std::string(name) + ".svg.XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    warn_unwritten(s.dir, std::strerror(errno));
    return;
  }
  ::fchmod(fd, 0644);
  bool ok = write_all(fd, svg);
  int err = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), final_name.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    warn_unwritten(s.dir, std::strerror(err));
  }
}

void reset_for_test() {
  if (state().lock >= 0) ::close(state().lock);
  state() = State{};
}

}  // namespace lk::pictures
