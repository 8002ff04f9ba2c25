// Random dialogues: a dialogue of answers of every kind made from a seed,
// typed at whatever a program asks, and the check that a run ended in one
// of the suite's ways (exit 0, or a fatal error with one of its messages and
// exit 1), left no process behind and left only report files made of CR LF
// lines and one end mark. Shared by the random dialogue tests and the replay
// tool (tests/tools/replay_dialogue.cpp).
#pragma once

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "expect.h"
#include "runner.h"

namespace random_dialogue {

const char* const kMessages[] = {
    "Division by zero", "Overflow", "Illegal function call", "File not found", "Input past end",
    "Disk full", "Disk Write Protect", "Device I/O Error", "Device Timeout", "Device Fault",
    "Out of Paper", "Break"};
const char* const kPlaces[] = {
    "linekit", "linekit1", "linekit2", "linekit3", "linekit4", "RUDE", "DODUR", "RUZIR",
    "ZODO", "DOZOD", "VEZ", "ZERAZA", "DAZIVI", "ZORIZAD", "ROVAVEV", "DIZIZ", "RAVUDAD",
    "VUZUVAVA", "VAVEZIV", "DEDUVOZ", "VARIDIZI"};

class Dialogue {
 public:
  explicit Dialogue(unsigned seed) : rng_(seed) {}

  std::vector<std::string> lines(const std::string& program) {
    std::vector<std::string> out;
    if (pick(10) < 8) {
      if (program == "linekit") {
        out = {"", "", one_of({"V1", "V2", "V3", "V4", "v1", "v2", "v3", "v4"})};
      } else {
        out.push_back(menu_letter(program));
        // Half of VARIDIZI's dialogues start with a plausible transistor, so
        // that they reach the circles, the table and the searches.
        if (program == "linekit3" && pick(2) == 0) plausible_device(out);
      }
    }
    const int n = 10 + pick(140);
    for (int i = 0; i < n; ++i) out.push_back(answer(program));
    return out;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::string one_of(std::initializer_list<const char*> xs) {
    auto it = xs.begin();
    std::advance(it, pick(static_cast<int>(xs.size())));
    return *it;
  }

  std::string menu_letter(const std::string& program) {
    std::string letter;
    if (program == "linekit2") letter = one_of({"M", "N", "O"});
    else if (program == "linekit3") letter = "P";
    else if (program == "linekit4") letter = "W";
    else letter = std::string(1, static_cast<char>('A' + pick(12)));
    if (pick(2) == 0) letter[0] = static_cast<char>(std::tolower(letter[0]));
    return letter;
  }

  std::string real(double lo, double hi) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", std::uniform_real_distribution<double>(lo, hi)(rng_));
    return buf;
  }

  // Two pauses, four scattering parameters (magnitude below 1, any angle),
  // Fm, Gamma-m, GI and RN; then small whole numbers and yes/no answers are
  // likely, as the design's questions ask for them.
  void plausible_device(std::vector<std::string>& out) {
    out.push_back("");
    out.push_back("");
    for (int i = 0; i < 4; ++i) {
      const bool transfer = i == 2;
      out.push_back(real(transfer ? 1 : 0.05, transfer ? 6 : 0.95) + "," + real(-180, 180));
    }
    out.push_back(real(0.5, 3));
    out.push_back(real(0.05, 0.8) + "," + real(-180, 180));
    out.push_back(real(0, 0.1));
    out.push_back(real(0, 1));
    for (int i = 0; i < 40; ++i) {
      out.push_back(pick(2) == 0 ? std::to_string(pick(6)) : one_of({"y", "n", "", "y", "n"}));
    }
  }

  std::string number() {
    switch (pick(6)) {
      case 0:
        return one_of({"0", "1", "-1", "2", "0.5", "10", "50", "100", "25", "3", "0.1", "-0",
                       "1e-30", "1e30", "3.4e38", "1e-45", "1E40", "12345678", "1.5D2",
                       "&H10", "1 000", "- 2.5", "2#", "0.999", "1.0001", "9", "20", "30"});
      case 1: return std::to_string(pick(200) - 50);
      case 2: return std::to_string(std::uniform_real_distribution<double>(-5, 5)(rng_));
      case 3: return std::to_string(std::uniform_real_distribution<double>(0, 1)(rng_));
      case 4: return std::to_string(std::uniform_real_distribution<double>(0, 200)(rng_));
      default: {
        const double e = std::uniform_real_distribution<double>(-40, 40)(rng_);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3g", std::pow(10.0, e) * (pick(2) ? 1 : -1));
        return buf;
      }
    }
  }

  std::string garbage() {
    switch (pick(5)) {
      case 0: return one_of({"abc", "12abc", "1.2.3", ",,,", "\"unterminated", "!@#$%^&*()",
                             "\t", "1,2,3", "e5", "&Hzz", "\"y\"x", "5 ,", ", 5"});
      case 1: {
        std::string s(300, ' ');
        for (char& c : s) c = static_cast<char>(32 + pick(95));
        return s;
      }
      case 2: return std::string(300, '9');
      case 3: return "\"" + std::string(pick(20), ' ') + "quoted, text" + "\"";
      default: {
        std::string s(1 + pick(12), ' ');
        for (char& c : s) c = static_cast<char>(32 + pick(95));
        return s;
      }
    }
  }

  std::string answer(const std::string& program) {
    const int r = pick(100);
    if (r < 35) return number();
    if (r < 50) return number() + "," + number();
    if (r < 53) return number() + ",";
    if (r < 65) return one_of({"y", "n", "Y", "yes", "\"y\"", "  y  ", "a", "b", "c", "d",
                               "YL", "ZL", "SL", "yl", "zl", "sl", "P1", "P2", "p1", "p2",
                               "Y", "Z", "S", "z", "s", "1", "2", "3", "4", "5"});
    if (r < 78) return menu_letter(program);
    if (r < 86) return garbage();
    if (r < 93) return "";
    if (r < 95) return one_of({"R", "r"});
    if (r < 96) return one_of({"X", "x"});
    if (r < 97) return one_of({"KBrvd", "FZPN", "QuTeK", "JOLT", "HARP", "KXVPD"});
    return one_of({"V1", "V2", "V3", "V4", "W", "w"});
  }

  std::mt19937 rng_;
};

// What is wrong with one run, or "" when it ended in one of the suite's ways.
inline std::string check(const session::Result& r) {
  if (r.timed_out) return "did not end within its time bound";
  if (!r.left_behind.empty()) return "left a process behind: " + r.left_behind.front();
  if (r.exit_status != 0 && r.exit_status != 1) {
    return "exit status " + std::to_string(r.exit_status) + "\n" + r.errors;
  }
  if (!r.errors.empty()) return "wrote to standard error: " + r.errors;
  if (r.exit_status == 1) {
    bool known = false;
    for (const char* m : kMessages) {
      for (const char* p : kPlaces) {
        if (session::ends_with(r.screen, session::fatal_end(m, p))) known = true;
      }
    }
    if (!known) return "exit 1 without one of the suite's messages: ..." +
                       r.screen.substr(r.screen.size() > 200 ? r.screen.size() - 200 : 0);
  }
  static const std::regex report_name("[A-O]DATA");
  for (const auto& [name, bytes] : r.files) {
    if (name == "linekit.prn") continue;
    if (!std::regex_match(name, report_name)) return "left a file " + name;
    if (bytes.empty() || bytes.back() != '\x1a') return name + " has no end mark";
    const std::string body = bytes.substr(0, bytes.size() - 1);
    if (body.find('\x1a') != std::string::npos) return name + " has two end marks";
    // CR LF lines; after a fatal stop the last line may be unfinished.
    size_t p = 0;
    while (p < body.size()) {
      const size_t cr = body.find('\r', p);
      const size_t lf = body.find('\n', p);
      if (cr == std::string::npos) {
        if (lf != std::string::npos) return name + " has a line feed without a carriage return";
        if (r.exit_status != 1) return name + " ends with an unfinished line";
        break;
      }
      if (lf != cr + 1 || body.find('\n', p) < cr) return name + " has a broken line end";
      p = cr + 2;
    }
  }
  return "";
}

}  // namespace random_dialogue
