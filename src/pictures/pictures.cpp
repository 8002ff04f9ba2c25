/*
 * Decides from the environment whether pictures are on, and puts finished SVG text into the chosen
 * directory under the letter of the module begun last. One State serves the process: state() fills
 * it at the first use, ready() creates the directory when it is first needed, and begin() sets the
 * letter that write() requires. Failures end in warn(), which prints one line and lets the program
 * go on.
 */
#include "pictures/pictures.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "pictures/maths.h"
#include "pictures/svg.h"

namespace lk::pictures {
namespace {

struct State {
  bool read = false;
  std::string dir;    // "" when pictures are off
  bool warned = false;
  bool usable = false;  // the directory exists (or was created)
  char letter = 0;
};

void warn(const std::string& reason);

State& state() {
  static State s;
  if (!s.read) {
    // Set before anything else, because warn() calls state() again and would otherwise recurse
    // without end.
    s.read = true;
    const char* v = std::getenv("LINEKIT_PICTURES");
    s.dir = v ? v : "";
    if (!s.dir.empty() && !maths::available()) {
      // The warning prints the directory, so it comes before the clear that turns pictures off.
      warn(maths::failure());
      s.dir.clear();
    }
  }
  return s;
}

// The one warning line of a program run.
void warn(const std::string& reason) {
  State& s = state();
  if (s.warned) return;
  s.warned = true;
  std::fprintf(stderr, "linekit: pictures not written: %s: %s\n", s.dir.c_str(), reason.c_str());
  std::fflush(stderr);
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

// A failure is not remembered, so the next call tries the directory again, without a second
// warning.
bool ready() {
  State& s = state();
  if (s.dir.empty()) return false;
  if (!s.usable) {
    if (!make_directory(s.dir)) {
      warn(std::strerror(errno));
      return false;
    }
    s.usable = true;
  }
  return true;
}

// A file this suite wrote: the picture mark within its first bytes.
bool is_picture(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char head[256];
  const ssize_t n = ::read(fd, head, sizeof head);
  ::close(fd);
  return n > 0 && std::string_view(head, static_cast<size_t>(n)).find(kPictureMark) != std::string_view::npos;
}

void remove_pictures_of(char letter) {
  State& s = state();
  DIR* d = ::opendir(s.dir.c_str());
  if (!d) {
    warn(std::strerror(errno));
    return;
  }
  // Names are gathered first and unlinked after the scan, as changing a directory while reading it
  // can upset the listing.
  std::vector<std::string> doomed;
  while (dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    // More than 6 characters means at least one between "K-" and ".svg". The mark is looked for
    // last, since it opens the file.
    if (n.size() > 6 && n[0] == letter && n[1] == '-' && n.ends_with(".svg") && is_picture(s.dir + "/" + n)) {
      doomed.push_back(n);
    }
  }
  ::closedir(d);
  for (const std::string& n : doomed) {
    if (::unlink((s.dir + "/" + n).c_str()) != 0 && errno != ENOENT) warn(std::strerror(errno));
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
  remove_pictures_of(letter);
}

void write(std::string_view name, const std::string& svg) {
  State& s = state();
  if (s.letter == 0 || !ready()) return;
  const std::string final_name = s.dir + "/" + s.letter + "-" + std::string(name) + ".svg";
  // The same directory keeps the rename within one file system, where it replaces the old picture
  // in one step. The leading dot keeps the name out of remove_pictures_of's pattern.
  std::string temp = s.dir + "/." + s.letter + "-" + std::string(name) + ".svg.XXXXXX";
  // mkstemp writes the final name into `temp` and creates the file for its owner alone, hence the
  // wider mode set below.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    warn(std::strerror(errno));
    return;
  }
  ::fchmod(fd, 0644);
  bool ok = write_all(fd, svg);
  // Saved at once, because close() may change errno.
  int err = ok ? 0 : errno;
  // Some file systems report a failed write only at close, so a file that fails here is not
  // renamed into place.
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
    warn(std::strerror(err));
  }
}

void reset_for_test() { state() = State{}; }

}  // namespace lk::pictures
