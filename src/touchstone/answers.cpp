/*
 * Turns a parsed device file into the text to type at a prompt, or into a reason for typing
 * nothing. A prompt is cut to its bare wording and compared with the tables of known questions;
 * one that matches none is left alone before the file is consulted. The hertz text then selects a
 * point, the port count is checked against the kind of question, and the value is formatted. A
 * value already written in the wanted form goes out as the file's own text, free of conversion
 * error; others are computed from the point. No state is kept between calls.
 */
#include "touchstone/answers.h"

#include <cmath>
#include <cstdio>

namespace lk::touchstone {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Nine significant digits carry a single-precision value exactly.
std::string digits9(double v) {
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

std::string two(const std::string& a, const std::string& b) { return a + "," + b; }

// Real and imaginary parts computed from another form: a part that is
// only the rounding left by the conversion (cos 180 degrees) is 0, as a
// user would type it.
std::string two(Complex c) {
  // The limit scales with the magnitude, so a number that is small as a whole keeps its parts. For
  // 0.5 at 180 degrees the imaginary part is about 6e-17, below the limit of 5e-13, and the text
  // is "-0.5,0".
  const double noise = 1e-12 * std::abs(c);
  return two(digits9(std::abs(c.real()) < noise ? 0 : c.real()),
             digits9(std::abs(c.imag()) < noise ? 0 : c.imag()));
}

Answer typed(std::string text) { return {Answer::Kind::Typed, std::move(text), {}}; }
Answer refused(std::string reason) { return {Answer::Kind::Refused, {}, std::move(reason)}; }

// The prompt without the "? " of a question form and trailing blanks.
std::string_view bare(std::string_view p) {
  while (!p.empty() && (p.back() == ' ' || p.back() == '?')) p.remove_suffix(1);
  return p;
}

// Frequencies are matched as hertz text, not as doubles. The reader makes both texts with
// plain_decimal, so "4" and "4.0" in GHz both become 4000000000 and meet here. Null means that the
// noise block lacks this frequency.
const NoisePoint* noise_at(const Network& net, std::string_view hz) {
  for (const NoisePoint& n : net.noise) {
    if (n.hz == hz) return &n;
  }
  return nullptr;
}

std::string frequency(const Network& net, const std::string& in_unit) {
  return in_unit + " " + net.unit;
}

// Element e as magnitude and angle: the file's text where it holds the
// S parameter in that form.
std::string magnitude_angle(const Network& net, const Point& p, size_t e) {
  const Pair& d = p.data[e];
  if (net.parameter == Parameter::S && net.format == Format::MA) return two(d.a.text, d.b.text);
  if (net.parameter == Parameter::S && net.format == Format::DB) {
    // The decibels are 20 log10 of the magnitude, so -20 gives 0.1. The angle is the same in both
    // forms and stays as written.
    return two(digits9(std::pow(10.0, d.a.value / 20)), d.b.text);
  }
  // Y, Z and real-imaginary files come here: p.s holds S parameters whatever the file was written
  // in. std::arg gives radians, hence the factor to degrees.
  return two(digits9(std::abs(p.s[e])), digits9(std::arg(p.s[e]) * 180 / kPi));
}

std::string real_imaginary(const Network& net, const Point& p, size_t e) {
  const Pair& d = p.data[e];
  if (net.parameter == Parameter::S && net.format == Format::RI) return two(d.a.text, d.b.text);
  return two(p.s[e]);
}

// A one-port's load impedance in ohms.
Answer load_impedance(const Network& net, const Point& p) {
  const double R = net.reference.value;
  // Z and Y loads start from the file's own element, which spares them the way through S and back.
  const Complex x = value_of(p.data[0], net.format);
  Complex Z;
  if (net.parameter == Parameter::Z) {
    if (net.version == 2 && net.format == Format::RI) return typed(two(p.data[0].a.text, p.data[0].b.text));
    // Version 1 data is normalized to R, so 1.5 at 50 ohms is 75 ohms; version 2 data is in ohms
    // already.
    Z = net.version == 1 ? x * R : x;
  } else if (net.parameter == Parameter::Y) {
    // A normalized admittance becomes siemens before it is inverted: 0.5 at 50 ohms is 0.01 S,
    // which gives 100 ohms.
    Z = 1.0 / (net.version == 1 ? x / R : x);
  } else {
    // S11 = 0.2 at 50 ohms gives 50 * 1.2 / 0.8 = 75 ohms. S11 = 1 divides by zero, and the test
    // for finite parts below catches the result.
    Z = R * (1.0 + p.s[0]) / (1.0 - p.s[0]);
  }
  if (!std::isfinite(Z.real()) || !std::isfinite(Z.imag())) {
    return refused("the load at " + frequency(net, p.in_unit) +
                   " is an open circuit: it has no impedance to type");
  }
  return typed(two(Z));
}

// The index counts elements row by row, the order in which the reader stores Point::data and
// Point::s.
struct Element {
  const char* prompt;
  size_t index;  // 2 * i + j
};
constexpr Element kMagnitudeAngle[] = {{"S11 magnitude,angle", 0},
                                       {"S12 magnitude,angle", 1},
                                       {"S21 magnitude,angle", 2},
                                       {"S22 magnitude,angle", 3}};
constexpr Element kRealImaginary[] = {
    {"Two port element A11, real and imaginary parts (Real A11, Imag. A11.)", 0},
    {"Two port element A12, real and imaginary parts (Real A12, Imag. A12.)", 1},
    {"Two port element A21, real and imaginary parts (Real A21, Imag. A21.)", 2},
    {"Two port element A22, real and imaginary parts (Real A22, Imag. A22.)", 3}};

// noise_answer chooses its formula by position in this list, so the two must be changed together.
constexpr const char* kNoise[] = {"Minimum noise figure Fm", "Gamma-m (magnitude,angle)",
                                  "Noise conductance GI", "Noise resistance RN"};
constexpr const char* kZc = "Characteristic impedance of input and output transmission line (Zc)";

constexpr const char* kImpedanceLoads[] = {"Real and imaginary parts of load impedance (RL,XL)",
                                           "Real and imaginary parts of ZL (RL,XL)",
                                           "Load impedance RL,XL. If not given enter 0,0."};
constexpr const char* kAdmittanceLoads[] = {"Real and imaginary parts of load admittance (GL,BL)",
                                            "Real and imaginary parts of YL (GL,BL)",
                                            "Load admittance GL,BL. If not given enter 0,0."};
constexpr const char* kReflectionLoads[] = {
    "Real and imaginary parts of load reflection coefficient (Re Gamma-L, Im Gamma-L)",
    "Load reflection coefficient. Enter as real part, imaginary part."};

// With `prefix` set, p only has to begin with a list entry and may go on after it; otherwise the
// whole text must be equal.
template <size_t N>
bool among(std::string_view p, const char* const (&list)[N], bool prefix = false) {
  for (const char* q : list) {
    if (prefix ? p.rfind(q, 0) == 0 : p == q) return true;
  }
  return false;
}

Answer noise_answer(const Network& net, const Point& p, std::string_view q) {
  if (q == kNoise[2]) return typed("0");  // the noise resistance is given instead
  const NoisePoint* n = noise_at(net, p.hz);
  if (n == nullptr) {
    if (net.noise.empty()) return refused("the file has no noise data: type the noise questions");
    return refused("no noise data at " + frequency(net, p.in_unit) +
                   ": the file gives it at the frequencies marked in the list");
  }
  // The file has decibels and the answer is a power ratio, hence 10 and not 20 as the divisor: 3
  // dB is typed as 1.99526231.
  if (q == kNoise[0]) return typed(digits9(std::pow(10.0, n->nfmin_db.value / 10)));
  if (q == kNoise[1]) return typed(two(n->gamma_mag.text, n->gamma_deg.text));
  // A 2.0 file's resistance was divided by the reference when it was read, so its text no longer
  // fits its value and the value is typed.
  return typed(n->rn_as_written ? n->rn.text : digits9(n->rn.value));
}

}  // namespace

// The tests run from general to particular: an unknown prompt gives Kind::None, and only a device
// question can be refused, first for its frequency, then for the port count, then for its own
// reasons.
Answer answer(const Network& net, std::string_view prompt, std::string_view hz,
              std::string_view description) {
  const std::string_view q = bare(prompt);
  const bool two_port_question = among(q, kNoise) || q == kZc;
  const Element* ma = nullptr;
  const Element* ri = nullptr;
  for (const Element& e : kMagnitudeAngle) {
    if (q == e.prompt) ma = &e;
  }
  for (const Element& e : kRealImaginary) {
    if (q == e.prompt) ri = &e;
  }
  const bool load_question = among(q, kImpedanceLoads) || among(q, kAdmittanceLoads) ||
                             among(q, kReflectionLoads, true);
  if (!two_port_question && ma == nullptr && ri == nullptr && !load_question) return {};

  const Point* p = nullptr;
  for (const Point& pt : net.points) {
    // The reader accepts only increasing frequencies, so at most one point should carry a given
    // text.
    if (pt.hz == hz) p = &pt;
  }
  if (p == nullptr) return refused("choose a frequency of the file");

  if (load_question) {
    if (net.ports != 1) return refused("a load is typed from a one-port (.s1p) file; this is a two-port");
    if (among(q, kImpedanceLoads)) return load_impedance(net, *p);
    if (among(q, kAdmittanceLoads)) {
      return refused("the device's load is typed as an impedance: give the load in ohms (RL,XL)");
    }
    return refused("a reflection coefficient depends on the line's Zc: give the load as an "
                   "impedance (RL,XL) to type it from the file");
  }
  if (net.ports != 2) return refused("this question takes a two-port (.s2p) file; this is a one-port");
  if (ma != nullptr) return typed(magnitude_angle(net, *p, ma->index));
  if (ri != nullptr) {
    // The A elements are whatever matrix the user chose at the description question, and the
    // file's values fit only if that was S. An empty description is refused too.
    if (description != "S" && description != "s") {
      return refused("the file types the scattering matrix: describe the two port by S");
    }
    return typed(real_imaginary(net, *p, ri->index));
  }
  if (q == kZc) return typed(net.reference.text);
  // Only the noise prompts are left at this point, which noise_answer relies on for its last case.
  return noise_answer(net, *p, q);
}

// Needs at least one point, because it takes the first and the last; the reader refuses a file
// without network data.
std::string summary(const Network& net) {
  std::string s = std::to_string(net.ports) + (net.ports == 1 ? " port, " : " ports, ");
  const size_t n = net.points.size();
  s += net.points.front().in_unit;
  if (n > 1) s += " to " + net.points.back().in_unit;
  s += " " + net.unit + ", " + std::to_string(n) + (n == 1 ? " frequency" : " frequencies");
  // plain_decimal with shift 0 only tidies the number: "5.0e1" is shown as 50.
  s += ", reference " + plain_decimal(net.reference.text, 0) + " ohms, ";
  if (net.noise.empty()) {
    s += "no noise data";
  } else {
    const size_t k = net.noise.size();
    s += "noise data at " + std::to_string(k) + (k == 1 ? " frequency" : " frequencies");
  }
  return s;
}

// `i` must be below the number of points; it is not checked.
std::string label(const Network& net, size_t i) {
  const Point& p = net.points[i];
  std::string s = frequency(net, p.in_unit);
  if (noise_at(net, p.hz) != nullptr) s += " (noise data)";
  return s;
}

}  // namespace lk::touchstone
