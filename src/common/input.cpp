/*
 * Turns a typed line into the numbers or texts a program asks for. The ask functions share one
 * loop that prints the prompt, reads a line and hands it to scan_line, which walks it with a
 * Scanner, one value per requested kind. A line is accepted whole or not at all: a refused one
 * leaves no values, and the loop asks again until a line fits.
 */
#include "common/input.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/fatal.h"
#include "common/keyboard.h"
#include "common/output.h"
#include "common/printer.h"
#include "common/signals.h"
#include "common/web_host.h"

namespace lk {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// A cursor over one line. It holds a view, so the line must outlive it. Each reader moves p past
// what it took and leaves the rest for scan_line to judge.
struct Scanner {
  std::string_view s;
  size_t p = 0;

  bool end() const { return p >= s.size(); }
  // A NUL byte in the line looks the same as its end here, so a test for the end of the line must
  // use end().
  char peek() const { return end() ? '\0' : s[p]; }
  void skip_blanks() {
    while (!end() && is_blank(s[p])) ++p;
  }
  bool is_digit_of(char c, int base) const {
    if (base == 16) return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    if (base == 8) return c >= '0' && c <= '7';
    return c >= '0' && c <= '9';
  }

  // Returns false on overflow.
  bool number(float& out) {
    skip_blanks();
    bool negative = false;
    if (peek() == '+' || peek() == '-') {
      negative = peek() == '-';
      ++p;
      skip_blanks();
    }
    if (peek() == '&') return radix_number(negative, out);

    std::string text = negative ? "-" : "";
    bool any_digit = false;
    bool point = false;
    for (;;) {
      // Blanks may stand between digits too: "1 2.5" reads as 12.5.
      skip_blanks();
      const char c = peek();
      if (c >= '0' && c <= '9') {
        text += c;
        any_digit = true;
        ++p;
      } else if (c == '.' && !point) {
        text += c;
        point = true;
        ++p;
      } else {
        break;
      }
    }
    const char c = peek();
    // D serves as E does, so "1.5D2" becomes "1.5e2", 150. The letter is consumed even when no
    // exponent digits follow: "7E" is 7.
    if ((any_digit || point) && (c == 'e' || c == 'E' || c == 'd' || c == 'D')) {
      ++p;
      std::string ex = "e";
      skip_blanks();
      if (peek() == '+' || peek() == '-') {
        ex += peek();
        ++p;
      }
      bool exp_digit = false;
      for (;;) {
        skip_blanks();
        const char d = peek();
        if (d < '0' || d > '9') break;
        ex += d;
        exp_digit = true;
        ++p;
      }
      if (exp_digit) text += ex;
    }
    skip_blanks();
    if (peek() == '%' || peek() == '#' || peek() == '!') ++p;
    // No digits is a zero, not an error, so an empty answer to a number prompt gives 0.
    if (!any_digit) {
      out = 0.0f;
      return true;
    }
    if (text.back() == '.') text += '0';
    errno = 0;
    const float v = std::strtof(text.c_str(), nullptr);
    if (std::isinf(v)) return false;
    out = v;
    return true;
  }

  // Reads whole numbers after an ampersand: &H1F is 1 * 16 + 15 = 31, and &17 or &O17 is octal, 1
  // * 8 + 7 = 15.
  bool radix_number(bool negative, float& out) {
    ++p;  // the ampersand
    int base = 8;
    skip_blanks();
    if (peek() == 'H' || peek() == 'h') {
      base = 16;
      ++p;
    } else if (peek() == 'O' || peek() == 'o') {
      ++p;
    }
    long double v = 0;
    for (;;) {
      skip_blanks();
      const char c = peek();
      // A digit outside the base ends the number: &18 stops at the 8, which scan_line then refuses
      // as leftover.
      if (!is_digit_of(c, base)) break;
      const int d = std::isdigit(static_cast<unsigned char>(c)) != 0
                        ? c - '0'
                        : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
      v = v * base + d;
      ++p;
      // The cap lies above the largest float, about 3.4028e38, so the conversion below still gives
      // infinity, while v stays bounded however many digits follow.
      if (v > 3.5e38L) v = 3.5e38L;  // already past the float range
    }
    skip_blanks();
    if (peek() == '%' || peek() == '#' || peek() == '!') ++p;
    const float f = static_cast<float>(negative ? -v : v);
    if (std::isinf(f)) return false;
    out = f;
    return true;
  }

  // A quoted text keeps its commas and outer blanks, and runs to the end of the line if the
  // closing quote is absent. An unquoted one stops at a comma and loses its trailing spaces.
  std::string text() {
    skip_blanks();
    std::string t;
    if (peek() == '"') {
      ++p;
      while (!end() && s[p] != '"') t += s[p++];
      if (!end()) ++p;
      return t;
    }
    while (!end() && s[p] != ',') t += s[p++];
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  }
};

ScanResult ask(std::string_view prompt, Form form, const std::vector<ValueKind>& kinds) {
  // A prompt after printing ends the hard copy.
  printer_copy_done();
  for (;;) {
    put_text(Dest::Screen, prompt);
    if (form == Form::Question) put_text(Dest::Screen, "? ");
    const std::string line = web::read_answer(prompt, kinds);
    put_line_end(Dest::Screen);
    ScanResult r = scan_line(line, kinds);
    if (r.status == ScanResult::Status::Ok) return r;
    // An overflow prints its own line first, then the same request to redo as any other refusal.
    if (r.status == ScanResult::Status::Overflow) print(Dest::Screen, {"Overflow"});
    print(Dest::Screen, {"?Redo from start"});
  }
}

}  // namespace

ScanResult scan_line(std::string_view line, const std::vector<ValueKind>& kinds) {
  ScanResult r;
  Scanner sc{line};
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == ValueKind::Number) {
      float v = 0.0f;
      if (!sc.number(v)) {
        r.status = ScanResult::Status::Overflow;
        r.values.clear();
        return r;
      }
      r.values.emplace_back(v);
    } else {
      r.values.emplace_back(sc.text());
    }
    sc.skip_blanks();
    if (i + 1 < kinds.size()) {
      // Too few values end here: "1" for two numbers has no comma. "1," passes, and its second
      // number is 0.
      if (sc.peek() != ',') {
        r.values.clear();
        return r;
      }
      ++sc.p;
    } else if (!sc.end()) {
      r.values.clear();
      return r;
    }
  }
  r.status = ScanResult::Status::Ok;
  return r;
}

F ask_number(std::string_view prompt, Form form) {
  const ScanResult r = ask(prompt, form, {ValueKind::Number});
  // raw makes no range check; none is needed, as the scanner has already refused infinities.
  return F::raw(std::get<float>(r.values[0]));
}

std::pair<F, F> ask_two(std::string_view prompt, Form form) {
  const ScanResult r = ask(prompt, form, {ValueKind::Number, ValueKind::Number});
  return {F::raw(std::get<float>(r.values[0])), F::raw(std::get<float>(r.values[1]))};
}

std::string ask_text(std::string_view prompt, Form form) {
  const ScanResult r = ask(prompt, form, {ValueKind::Text});
  return std::get<std::string>(r.values[0]);
}

std::string read_line() {
  check_break();
  return keyboard_read_line();
}

void restore_terminal() { keyboard_restore(); }

}  // namespace lk
