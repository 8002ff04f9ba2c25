// The bytes of a report file or of the printer, collected until a line is
// complete and then handed on whole: one write per line, so that a program
// that dies loses no finished line, and two programs appending to one
// printer file never mix inside a line.
#pragma once

#include <string.h>
#include <string>
#include <string_view>

namespace lk {

class LineBuffer {
 public:
  // Adds bytes. Everything up to and including the last line feed now held
  // goes to `out` in one call; the unfinished rest waits. A rest that grows
  // past kMaxHeld goes out as it is, so a line with no end cannot take
  // memory without bound.
  template <typename Out>
  void add(std::string_view bytes, Out&& out) {
    const void* lf = bytes.empty() ? nullptr : ::memrchr(bytes.data(), '\n', bytes.size());
    if (lf == nullptr) {
      held_.append(bytes);
      if (held_.size() > kMaxHeld) drain(out);
      return;
    }
    const size_t whole = static_cast<size_t>(static_cast<const char*>(lf) - bytes.data()) + 1;
    if (held_.empty()) {
      out(bytes.substr(0, whole));
    } else {
      held_.append(bytes.substr(0, whole));
      out(std::string_view(held_));
      held_.clear();
    }
    held_.append(bytes.substr(whole));
  }

  // Hands on the unfinished rest followed by `tail` in one call, if there
  // is anything (at the close of the file or of the printer).
  template <typename Out>
  void drain(Out&& out, std::string_view tail = {}) {
    if (held_.empty() && tail.empty()) return;
    std::string rest;
    rest.swap(held_);
    rest.append(tail);
    out(std::string_view(rest));
  }

  // Forgets the unfinished rest (the destination is gone).
  void clear() { held_.clear(); }

  static constexpr size_t kMaxHeld = 65536;

 private:
  std::string held_;
};

}  // namespace lk
