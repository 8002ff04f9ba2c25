/*
 * Reads the text of a one- or two-port Touchstone file, version 1.x or 2.0, into a Network, or
 * stops at the first error and reports its line. Each line loses its comment and blanks, then goes
 * to the option line, keyword or data handler according to its first character and the current
 * section. Data numbers gather in one record, which is stored as a network or noise point as soon
 * as it is full. Storing puts the elements in row order and converts them to S parameters. Checks
 * that need the whole file, such as the announced frequency counts, come last.
 */
#include "touchstone/touchstone.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace lk::touchstone {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// '\r' counts as blank, so trimming also removes the carriage return of CRLF line ends. '\n' is
// absent because lines are split on it beforehand.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The words are views into `s`, valid only as long as its characters are. Runs of blanks count as
// one separator, and a blank line gives an empty list.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && blank(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !blank(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// A decimal number as Touchstone writes it: sign, digits with at most one
// point, an optional exponent. (No "inf", "nan" or hexadecimal, which strtod
// would take.)
bool is_number(std::string_view t) {
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
  // "+" fail. An 'e' needs at least one digit after it.
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  // Anything left over, as in "1.2x", makes the whole word no number.
  return i == t.size();
}

// Keeps the text beside the value, so that it can later be typed exactly as the file has it.
std::optional<Number> number(std::string_view t) {
  if (!is_number(t)) return std::nullopt;
  const std::string text(t);
  const double v = std::strtod(text.c_str(), nullptr);
  // The spelling can be right and the value still too large: "1e999" overflows to infinity and is
  // refused.
  if (!std::isfinite(v)) return std::nullopt;
  return Number{v, text};
}

const char* parameter_name(Parameter p) {
  switch (p) {
    case Parameter::S: return "S";
    case Parameter::Y: return "Y";
    case Parameter::Z: return "Z";
  }
  return "";
}

// The port count a file name gives (.s1p, .S2P), 0 when it gives none.
int ports_of_name(std::string_view name) {
  const std::string n = lower(name);
  const size_t dot = n.rfind('.');
  // The shortest ending is ".s1p", four characters from the dot on, and this test also makes the
  // index dot + 1 valid.
  if (dot == std::string::npos || n.size() < dot + 4 || n[dot + 1] != 's' || n.back() != 'p') {
    return 0;
  }
  // For "amp.s2p" the dot is at 3 and the size is 7, so one character is taken from position 5:
  // "2".
  const std::string digits = n.substr(dot + 2, n.size() - dot - 3);
  if (digits.empty() || digits.size() > 3) return 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  }
  return std::atoi(digits.c_str());
}

// `exponent` is the power of ten that turns the unit into hertz. Names are in lower case because
// the option line is compared that way; kUnitNames holds the spelling to show, at the same index.
struct Unit {
  const char* name;
  int exponent;
};
constexpr Unit kUnits[] = {{"hz", 0}, {"khz", 3}, {"mhz", 6}, {"ghz", 9}};
constexpr const char* kUnitNames[] = {"Hz", "kHz", "MHz", "GHz"};

// S = sign (X - 1)(X + 1)^-1 of normalized parameters X: sign 1 for Z,
// S = (Z - 1)(Z + 1)^-1, and -1 for Y, S = (1 - Y)(1 + Y)^-1.
std::vector<Complex> s_from(const std::vector<Complex>& x, double sign) {
  // A normalized impedance of 2 gives (2 - 1) / (2 + 1) = 1/3, and the equal admittance 0.5 with
  // sign -1 gives -(0.5 - 1) / 1.5, again 1/3.
  if (x.size() == 1) return {sign * (x[0] - 1.0) / (x[0] + 1.0)};
  // N = sign (X - I), D = X + I; S = N D^-1.
  const Complex d11 = x[0] + 1.0, d12 = x[1], d21 = x[2], d22 = x[3] + 1.0;
  // A zero determinant is not tested here: the division then leaves parts that are not finite, and
  // store_record refuses the point.
  const Complex det = d11 * d22 - d12 * d21;
  const Complex i11 = d22 / det, i12 = -d12 / det, i21 = -d21 / det, i22 = d11 / det;
  const Complex n11 = sign * (x[0] - 1.0), n12 = sign * x[1], n21 = sign * x[2],
                n22 = sign * (x[3] - 1.0);
  return {n11 * i11 + n12 * i21, n11 * i12 + n12 * i22, n21 * i11 + n22 * i21,
          n21 * i12 + n22 * i22};
}

// Holds the state of one reading from first line to last. Handlers return an empty optional to go
// on and an Error to stop; run() moves the network out at the end, so a Reader serves for one run.
class Reader {
 public:
  // Keeps only a view of the text, so the caller's characters must outlive the run.
  Reader(std::string_view text, std::string_view name) : text_(text), name_ports_(ports_of_name(name)) {}

  std::variant<Network, Error> run() {
    if (text_.empty()) return Error{0, "the file is empty"};
    if (text_.size() > kMaxFileSize) return Error{0, "the file is larger than 10 MB"};
    if (auto e = check_text()) return *e;
    // A byte-order mark, which some editors put before the first line.
    size_t pos = text_.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    line_no_ = 0;
    // Stops at the end of the text or after [End]; what follows [End] is not interpreted, though
    // check_text has already scanned it.
    while (pos <= text_.size() && !ended_) {
      size_t end = text_.find('\n', pos);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view line = text_.substr(pos, end - pos);
      pos = end + 1;
      // Comment and empty lines count too, so that error messages agree with an editor's line
      // numbers.
      ++line_no_;
      if (const size_t bang = line.find('!'); bang != std::string_view::npos) {
        line = line.substr(0, bang);
      }
      line = trim(line);
      if (line.empty()) continue;
      if (auto e = take(line)) return *e;
      if (end == text_.size()) break;
    }
    if (auto e = finish()) return *e;
    return std::move(net_);
  }

 private:
  enum class Section { Header, Network, Noise, Information };

  std::optional<Error> error(std::string reason) const { return Error{line_no_, std::move(reason)}; }

  // Control characters other than line ends and tabs: not a text file.
  std::optional<Error> check_text() const {
    // Counts lines itself, as this pass runs before line_no_ is in use. Bytes from 0x80 up are let
    // through, so a byte-order mark or accented letters in a comment do no harm.
    int line = 1;
    for (const char ch : text_) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (c == '\n') ++line;
      if (c < 0x20 && c != '\n' && c != '\r' && c != '\t' && c != '\f') {
        char reason[96];
        std::snprintf(reason, sizeof reason, "binary data (byte 0x%02X), not a device file", c);
        return Error{line, reason};
      }
    }
    return std::nullopt;
  }

  // The order of the tests matters. Information text is skipped whatever it looks like, an
  // unfinished [Reference] claims the next lines, and only then does the first character decide.
  std::optional<Error> take(std::string_view line) {
    if (section_ == Section::Information) {
      if (lower(line).rfind("[end information]", 0) == 0) section_ = Section::Header;
      return std::nullopt;
    }
    if (pending_reference_) return take_reference(line);
    // [Version] counts only on the first line that has content. Without it there the file is
    // treated as 1.x, and a later keyword is an error.
    if (!seen_first_) {
      seen_first_ = true;
      if (lower(line).rfind("[version]", 0) == 0) {
        net_.version = 2;
        const auto w = words(line.substr(9));
        if (w.empty() || w[0].substr(0, 2) != "2.") return error("[Version] must be 2.0");
        return std::nullopt;
      }
    }
    if (line.front() == '[') return keyword(line);
    if (line.front() == '#') return option_line(line);
    return data_line(line);
  }

  // The words may come in any order, and a setting that is not named keeps its default. R is the
  // only one that takes a second word.
  std::optional<Error> option_line(std::string_view line) {
    if (option_seen_) return std::nullopt;  // only the first option line counts
    option_seen_ = true;
    const auto w = words(line.substr(1));
    for (size_t i = 0; i < w.size(); ++i) {
      const std::string t = lower(w[i]);
      bool known = false;
      for (size_t u = 0; u < std::size(kUnits); ++u) {
        if (t == kUnits[u].name) {
          unit_exponent_ = kUnits[u].exponent;
          net_.unit = kUnitNames[u];
          known = true;
        }
      }
      if (known) continue;
      if (t == "s" || t == "y" || t == "z") {
        net_.parameter = t == "s" ? Parameter::S : t == "y" ? Parameter::Y : Parameter::Z;
      } else if (t == "h" || t == "g") {
        return error(std::string(1, static_cast<char>(std::toupper(t[0]))) +
                     " parameters are not read: only S, Y and Z");
      } else if (t == "db" || t == "ma" || t == "ri") {
        net_.format = t == "db" ? Format::DB : t == "ma" ? Format::MA : Format::RI;
      } else if (t == "r") {
        std::optional<Number> r;
        if (i + 1 < w.size()) r = number(w[i + 1]);
        if (!r) return error("R must be followed by the reference resistance");
        // Written as a negated comparison, this refuses zero as well as negative values; the
        // reference is later used as a divisor.
        if (!(r->value > 0)) return error("the reference resistance must be positive");
        net_.reference = *r;
        // Steps over the resistance, which would otherwise be read as an unknown option.
        ++i;
      } else {
        return error("'" + std::string(w[i]) + "' in the option line");
      }
    }
    return std::nullopt;
  }

  std::optional<Error> keyword(std::string_view line) {
    if (net_.version != 2) return error("a keyword in a 1.x file (no [Version] line first)");
    const size_t close = line.find(']');
    if (close == std::string_view::npos) return error("a keyword without its ']'");
    // Keywords are compared in lower case, while messages quote the file's own spelling from
    // `line`.
    const std::string key = lower(line.substr(1, close - 1));
    const std::string_view rest = trim(line.substr(close + 1));
    const auto w = words(rest);
    // Shared by the keywords that carry a count: exactly one word, digits to its end and not
    // negative. `into` is left unchanged on an error.
    auto count = [&](int& into) -> std::optional<Error> {
      char* end = nullptr;
      const std::string t = w.empty() ? std::string() : std::string(w[0]);
      const long n = std::strtol(t.c_str(), &end, 10);
      if (w.size() != 1 || *end != '\0' || n < 0) {
        return error("[" + std::string(line.substr(1, close - 1)) + "] takes a whole number");
      }
      into = static_cast<int>(n);
      return std::nullopt;
    };
    if (key == "number of ports") {
      if (auto e = count(net_.ports)) return e;
      return check_ports();
    }
    if (key == "two-port data order") {
      if (w.size() == 1 && w[0] == "12_21") {
        order_ = Order::Row;
      } else if (w.size() == 1 && w[0] == "21_12") {
        order_ = Order::Column;
      } else {
        return error("[Two-Port Data Order] must be 12_21 or 21_12");
      }
      return std::nullopt;
    }
    if (key == "number of frequencies") {
      // The line number serves twice: finish() reports a wrong count there, and 0 means that the
      // keyword has not been seen.
      frequencies_line_ = line_no_;
      return count(frequencies_);
    }
    if (key == "number of noise frequencies") {
      noise_frequencies_line_ = line_no_;
      return count(noise_frequencies_);
    }
    if (key == "reference") {
      // The port count tells how many resistances to expect, so it has to be known first.
      if (net_.ports == 0) return error("[Reference] before [Number of Ports]");
      pending_reference_ = true;
      reference_left_.clear();
      // The values may stand on this line, on the following ones, or be split between them.
      return rest.empty() ? std::nullopt : take_reference(rest);
    }
    if (key == "matrix format") {
      if (w.size() == 1 && lower(w[0]) == "full") return std::nullopt;
      if (net_.ports == 1 && w.size() == 1) return std::nullopt;  // one element either way
      return error("only [Matrix Format] Full is read for a two-port");
    }
    if (key == "mixed-mode order") return error("mixed-mode data is not read");
    if (key == "begin information") {
      section_ = Section::Information;
      return std::nullopt;
    }
    if (key == "network data") {
      if (net_.ports == 0) return error("[Network Data] before [Number of Ports]");
      // Without the order, N12 and N21 could not be told apart.
      if (net_.ports == 2 && order_ == Order::Unknown) {
        return error("a two-port file needs [Two-Port Data Order] before [Network Data]");
      }
      if (frequencies_line_ == 0) return error("[Network Data] before [Number of Frequencies]");
      // A section may not begin in the middle of a record; the numbers still waiting would
      // otherwise join the new section's first one.
      if (auto e = end_record()) return e;
      section_ = Section::Network;
      return std::nullopt;
    }
    if (key == "noise data") {
      if (net_.ports != 2) return error("noise data in a file that is not a two-port");
      if (noise_frequencies_line_ == 0) {
        return error("[Noise Data] before [Number of Noise Frequencies]");
      }
      if (auto e = end_record()) return e;
      section_ = Section::Noise;
      // Noise frequencies form a sequence of their own and may start below the last network
      // frequency.
      last_frequency_ = -1;
      return std::nullopt;
    }
    if (key == "end") {
      if (auto e = end_record()) return e;
      ended_ = true;
      return std::nullopt;
    }
    return error("unknown keyword [" + std::string(line.substr(1, close - 1)) + "]");
  }

  std::optional<Error> check_ports() {
    if (net_.ports == 1 || net_.ports == 2) return std::nullopt;
    return error(std::to_string(net_.ports) +
                 " ports: only one- and two-port files are read");
  }

  // [Reference]: one resistance per port, on its line or the next ones.
  std::optional<Error> take_reference(std::string_view line) {
    // Values add up over successive calls until there is one for each port; a surplus is an error,
    // not the start of something else.
    for (const std::string_view t : words(line)) {
      const auto r = number(t);
      if (!r) return error("'" + std::string(t) + "' where a reference resistance belongs");
      if (!(r->value > 0)) return error("the reference resistance must be positive");
      reference_left_.push_back(*r);
    }
    if (static_cast<int>(reference_left_.size()) < net_.ports) return std::nullopt;
    pending_reference_ = false;
    if (static_cast<int>(reference_left_.size()) > net_.ports) {
      return error("[Reference] takes " + std::to_string(net_.ports) + " resistances");
    }
    for (const Number& r : reference_left_) {
      // Values are compared, not texts, so "50" and "50.0" agree.
      if (r.value != reference_left_[0].value) {
        return error("the ports' reference resistances differ (" + reference_left_[0].text +
                     " and " + r.text + " ohms): the questions take one reference");
      }
    }
    net_.reference = reference_left_[0];
    reference_left_.clear();
    return std::nullopt;
  }

  std::optional<Error> data_line(std::string_view line) {
    if (net_.version == 2 && section_ == Section::Header) {
      return error("network data before [Network Data]");
    }
    // A 1.x file has no keyword for the port count, so it is settled once, at the first data line:
    // by the file name if that gives one, otherwise by the count of numbers.
    if (net_.version == 1 && net_.ports == 0) {
      net_.ports = name_ports_;
      if (net_.ports == 0) {
        // No .s1p or .s2p name: the first record tells the port count.
        const size_t n = words(line).size();
        // A line holds the frequency and two numbers for each element: 1 + 2 = 3 for one port, 1 +
        // 8 = 9 for two.
        net_.ports = n == 3 ? 1 : n == 9 ? 2 : 0;
        if (net_.ports == 0) {
          return error(std::to_string(n) +
                       " numbers: not a one-port (3) or two-port (9) line, and the file name "
                       "does not end in .s1p or .s2p");
        }
      }
      if (name_ports_ != 0 && net_.ports > 2) {
        return Error{0, std::to_string(net_.ports) +
                            " ports (by the file name): only one- and two-port files are read"};
      }
      section_ = Section::Network;
    }
    const auto tokens = words(line);
    for (size_t k = 0; k < tokens.size(); ++k) {
      const std::string_view t = tokens[k];
      const auto v = number(t);
      if (!v) return error("'" + std::string(t) + "' where a number belongs");
      // An empty record after the first word means that one was just completed on this same line,
      // so there are too many numbers.
      if (record_.empty() && k > 0) {
        // A record starts on a line of its own.
        return error(std::to_string(tokens.size()) + " numbers on the line where a " + kind() +
                     " takes " + std::to_string(record_size()) + " (" + record_parts() + ")");
      }
      if (record_.empty()) {
        record_line_ = line_no_;
        // A 1.x two-port's noise block starts where the frequency falls back.
        if (net_.version == 1 && net_.ports == 2 && section_ == Section::Network &&
            !net_.points.empty() && v->value <= last_frequency_) {
          section_ = Section::Noise;
          last_frequency_ = -1;
        }
      }
      record_.push_back(*v);
      if (record_.size() == record_size()) {
        if (auto e = store_record()) return e;
      }
    }
    if (!record_.empty() && net_.version == 1) {
      // A 1.x record is one whole line; 2.0 may carry it on.
      return error(std::to_string(record_.size()) + " numbers where a " + kind() + " takes " +
                   std::to_string(record_size()) + " (" + record_parts() + ")");
    }
    return std::nullopt;
  }

  const char* kind() const {
    if (section_ == Section::Noise) return "noise line";
    return net_.ports == 1 ? "one-port line" : "two-port line";
  }
  // A noise line has five numbers. A network record has the frequency and a pair for each of the
  // ports * ports elements.
  size_t record_size() const {
    return section_ == Section::Noise ? 5 : 1 + 2 * static_cast<size_t>(net_.ports * net_.ports);
  }
  const char* record_parts() const {
    if (section_ == Section::Noise) {
      return "frequency, NFmin in dB, magnitude and angle of Gamma-opt, Rn";
    }
    return net_.ports == 1 ? "the frequency and one pair" : "the frequency and four pairs";
  }

  // Only the last of the record's numbers is on this line: it is complete.
  std::optional<Error> store_record() {
    // Errors name record_line_, where the record began, since a 2.0 record may end several lines
    // further on.
    const double f = record_[0].value;
    if (f < 0) return Error{record_line_, "a negative frequency"};
    // last_frequency_ starts at -1, below any frequency accepted here, so a first point at 0
    // passes. Equal frequencies are refused, which keeps the hertz texts distinct within a block.
    if (f <= last_frequency_) {
      return Error{record_line_, "frequency " + record_[0].text + " " + net_.unit +
                                     " does not follow " + last_frequency_text_ +
                                     " (frequencies must increase)"};
    }
    last_frequency_ = f;
    last_frequency_text_ = record_[0].text;
    // Made from the digits of the text and not from the double, so the hertz value has no
    // rounding: "2.5" in GHz becomes 2500000000.
    const std::string hz = plain_decimal(record_[0].text, unit_exponent_);
    const std::string in_unit = plain_decimal(record_[0].text, 0);
    if (section_ == Section::Noise) {
      NoisePoint p{hz, in_unit, record_[1], record_[2], record_[3], record_[4], true};
      if (net_.version == 2) {
        // 2.0 gives the noise resistance in ohms.
        p.rn.value /= net_.reference.value;
        p.rn_as_written = false;
      }
      net_.noise.push_back(std::move(p));
    } else {
      Point p{hz, in_unit, f * std::pow(10.0, unit_exponent_), {}, {}};
      const int n = net_.ports;
      p.data.resize(static_cast<size_t>(n * n));
      for (int k = 0; k < n * n; ++k) {
        // 1.x and 21_12: N11 N21 N12 N22; 12_21: N11 N12 N21 N22.
        const int i = order_ == Order::Row ? k / n : k % n;
        const int j = order_ == Order::Row ? k % n : k / n;
        p.data[static_cast<size_t>(n * i + j)] =
            Pair{record_[static_cast<size_t>(1 + 2 * k)], record_[static_cast<size_t>(2 + 2 * k)]};
      }
      std::vector<Complex> x;
      for (const Pair& v : p.data) x.push_back(value_of(v, net_.format));
      if (net_.parameter != Parameter::S && net_.version == 2) {
        // 2.0 gives Z in ohms and Y in siemens; 1.x normalized.
        for (Complex& c : x) c = net_.parameter == Parameter::Z ? c / net_.reference.value
                                                                 : c * net_.reference.value;
      }
      p.s = net_.parameter == Parameter::Z ? s_from_z(x)
            : net_.parameter == Parameter::Y ? s_from_y(x) : x;
      // Catches a singular conversion, such as a normalized one-port impedance of -1, where the
      // divisor is zero.
      for (const Complex& c : p.s) {
        if (!std::isfinite(c.real()) || !std::isfinite(c.imag())) {
          return Error{record_line_, std::string("these ") + parameter_name(net_.parameter) +
                                         " parameters have no S parameters"};
        }
      }
      net_.points.push_back(std::move(p));
    }
    // An empty record is what tells data_line that the next number is a frequency.
    record_.clear();
    return std::nullopt;
  }

  // Called wherever a record has to be complete: at a new data section, at [End] and at the end of
  // the text.
  std::optional<Error> end_record() {
    if (record_.empty()) return std::nullopt;
    return Error{record_line_, std::to_string(record_.size()) + " numbers where a " + kind() +
                                   " takes " + std::to_string(record_size()) + " (" +
                                   record_parts() + ")"};
  }

  // Runs after the last line, for what can only be judged on the whole. An unfinished record is
  // reported before the counts, since it would make them wrong as well.
  std::optional<Error> finish() {
    if (pending_reference_) return error("[Reference] without a resistance for each port");
    if (auto e = end_record()) return e;
    if (net_.points.empty()) return Error{0, "no network data"};
    // Only 2.0 files announce their counts. The noise count is compared only if its keyword was
    // given.
    if (net_.version == 2) {
      if (static_cast<int>(net_.points.size()) != frequencies_) {
        return Error{frequencies_line_,
                     "[Number of Frequencies] is " + std::to_string(frequencies_) +
                         " but the file has " + std::to_string(net_.points.size())};
      }
      if (noise_frequencies_line_ != 0 &&
          static_cast<int>(net_.noise.size()) != noise_frequencies_) {
        return Error{noise_frequencies_line_,
                     "[Number of Noise Frequencies] is " + std::to_string(noise_frequencies_) +
                         " but the file has " + std::to_string(net_.noise.size())};
      }
    }
    return std::nullopt;
  }

  enum class Order { Unknown, Row, Column };

  std::string_view text_;
  int name_ports_;
  Network net_;
  int line_no_ = 0;
  bool seen_first_ = false;
  bool option_seen_ = false;
  bool ended_ = false;
  Section section_ = Section::Header;
  Order order_ = Order::Unknown;
  // The power of ten for GHz, which holds when the option line names no unit.
  int unit_exponent_ = 9;
  int frequencies_ = 0, frequencies_line_ = 0;
  int noise_frequencies_ = 0, noise_frequencies_line_ = 0;
  bool pending_reference_ = false;
  std::vector<Number> reference_left_;
  std::vector<Number> record_;
  int record_line_ = 0;
  double last_frequency_ = -1;
  std::string last_frequency_text_;
};

}  // namespace

std::string describe(const Error& e) {
  if (e.line == 0) return e.reason;
  return "line " + std::to_string(e.line) + ": " + e.reason;
}

std::variant<Network, Error> read(std::string_view text, std::string_view file_name) {
  return Reader(text, file_name).run();
}

// Angles are in degrees in both polar forms. In DB the first number is 20 log10 of the magnitude,
// so -20 at 90 degrees is 0.1 at a quarter turn.
Complex value_of(const Pair& p, Format f) {
  switch (f) {
    case Format::RI: return {p.a.value, p.b.value};
    case Format::MA: return std::polar(p.a.value, p.b.value * kPi / 180);
    case Format::DB: return std::polar(std::pow(10.0, p.a.value / 20), p.b.value * kPi / 180);
  }
  return {};
}

std::vector<Complex> s_from_z(const std::vector<Complex>& z) { return s_from(z, 1); }

std::vector<Complex> s_from_y(const std::vector<Complex>& y) {
  // S = (1 - Y)(1 + Y)^-1 = -(Y - 1)(Y + 1)^-1.
  return s_from(y, -1);
}

// Multiplies by 10^shift by moving the decimal point in the text, so no digit is rounded, and
// writes the result without an exponent. Expects text that has passed is_number. Equal numbers
// give equal texts, which the frequency matching depends on.
std::string plain_decimal(std::string_view text, int shift) {
  // Digits and the position of the decimal point among them.
  bool negative = false;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits;
  int point = -1;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      // `point` is the number of digits before the decimal point; it may turn negative or exceed
      // the digit count once the exponent and shift are added.
      point = static_cast<int>(digits.size());
    } else {
      digits += text[i];
    }
  }
  if (point < 0) point = static_cast<int>(digits.size());
  if (i < text.size()) point += std::atoi(std::string(text.substr(i + 1)).c_str());
  point += shift;
  // Leading and trailing zeros off, the point kept in place.
  size_t lead = 0;
  while (lead < digits.size() && digits[lead] == '0') ++lead;
  digits.erase(0, lead);
  point -= static_cast<int>(lead);
  // Only zeros after the point may go: "50.0" has digits 500 and point 2, loses one zero and stays
  // 50.
  while (!digits.empty() && digits.back() == '0' && static_cast<int>(digits.size()) > point) {
    digits.pop_back();
  }
  // All digits were zeros. Returning here also drops the sign, so "-0.0" gives "0".
  if (digits.empty()) return "0";
  std::string out;
  // "1.5e-3" has digits 15 and point 1 - 3 = -2, so two zeros go in front: 0.0015.
  if (point <= 0) {
    out = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    out = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
  }
  return negative ? "-" + out : out;
}

}  // namespace lk::touchstone
