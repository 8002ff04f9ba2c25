// Shared by the VARIDIZI design-phase session tests: the keyboard up to the
// low-noise question for two transistors, the reading of printed numbers,
// and the amplifier relations in double precision for checking results.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <string>
#include <vector>

#include "expect.h"
#include "runner.h"

namespace varidizi_script {

using C = std::complex<double>;

// The answers from the menu to the low-noise question. An absolutely
// stable transistor (K = 1.50, gains gp = 3, 2.5, 2, 1.5, 1):
inline std::vector<std::string> stable_device() {
  return {"P",   "",   "", "0.641,-171.3", "0.057,16.3", "2.058,28.5", "0.572,-95.7",
          "1.6", "0.5,130", "0", "0.4", "n", "0.5"};
}
// A potentially unstable one (K = 0.49, gains gp = 2, 1.75, 1.5, 1.25, 1)
// whose Gamma-m fails the source stability test:
inline std::vector<std::string> unstable_device() {
  return {"P", "", "", "0.8,-120", "0.12,20", "3,80", "0.5,-60", "1.6", "0.7,135", "0", "0.4", "n", "0.25"};
}

using session::operator+;

// The part of a text from the first `from` on (empty when missing).
inline std::string from(const std::string& text, const std::string& marker) {
  const size_t p = text.find(marker);
  return p == std::string::npos ? std::string() : text.substr(p);
}

// A text as the 80-column screen shows it when written from column 0: a
// line break after every 80th character.
inline std::string on_screen(const std::string& text) {
  std::string r;
  for (size_t i = 0; i < text.size(); ++i) {
    r += text[i];
    if ((i + 1) % 80 == 0) r += '\n';
  }
  return r;
}

// A screen text without its line ends: an output statement as written,
// wherever the 80-column rows broke it.
inline std::string unwrapped(std::string text) {
  std::string r;
  for (const char c : text) {
    if (c != '\n') r += c;
  }
  return r;
}

// Every place where `label` stands in a text.
inline std::vector<size_t> places(const std::string& text, const std::string& label) {
  std::vector<size_t> r;
  for (size_t p = text.find(label); p != std::string::npos; p = text.find(label, p + 1)) r.push_back(p);
  return r;
}

// The number printed after the label at position p (a printed number may
// begin on the next printer row).
inline double number_at(const std::string& text, size_t p, const std::string& label) {
  EXPECT_NE(p, std::string::npos) << label;
  if (p == std::string::npos) return NAN;
  return std::strtod(text.c_str() + p + label.size(), nullptr);
}
inline double number(const std::string& text, const std::string& label) {
  return number_at(text, text.find(label), label);
}
// A complex value printed as label, real part, "+j", imaginary part.
inline C complex_at(const std::string& text, size_t p, const std::string& label) {
  EXPECT_NE(p, std::string::npos) << label;
  if (p == std::string::npos) return NAN;
  char* end = nullptr;
  const double re = std::strtod(text.c_str() + p + label.size(), &end);
  const size_t j = text.find("+j", static_cast<size_t>(end - text.c_str()));
  return {re, std::strtod(text.c_str() + j + 2, nullptr)};
}
inline C complex(const std::string& text, const std::string& label) {
  return complex_at(text, text.find(label), label);
}

// Reads printed values in order: each label is looked for after the last.
class Reader {
 public:
  explicit Reader(std::string text) : text_(std::move(text)) {}
  double next(const std::string& label) {
    at_ = text_.find(label, at_);
    const double v = number_at(text_, at_, label);
    if (at_ != std::string::npos) at_ += label.size();
    return v;
  }
  C next_complex(const std::string& label) {
    at_ = text_.find(label, at_);
    const C v = complex_at(text_, at_, label);
    if (at_ != std::string::npos) at_ = text_.find("+j", at_) + 2;
    return v;
  }
  bool has(const std::string& label) const { return text_.find(label, at_) != std::string::npos; }

 private:
  std::string text_;
  size_t at_ = 0;
};

// The transistor in double precision, from the typed data.
struct Device {
  C s11, s12, s21, s22, delta, gm;
  double fm, rn;
};
inline C polar(double mag, double deg) { return std::polar(mag, deg * 3.14159 / 180); }
inline Device stable() {
  Device d{polar(0.641, -171.3), polar(0.057, 16.3), polar(2.058, 28.5), polar(0.572, -95.7), 0, polar(0.5, 130),
           1.6, 0.4};
  d.delta = d.s11 * d.s22 - d.s12 * d.s21;
  return d;
}
inline Device unstable() {
  Device d{polar(0.8, -120), polar(0.12, 20), polar(3, 80), polar(0.5, -60), 0, polar(0.7, 135), 1.6, 0.4};
  d.delta = d.s11 * d.s22 - d.s12 * d.s21;
  return d;
}
inline C gamma_in(const Device& d, C gl) { return (d.s11 - d.delta * gl) / (1.0 - d.s22 * gl); }
inline C gamma_out(const Device& d, C gs) { return (d.s22 - d.delta * gs) / (1.0 - d.s11 * gs); }
inline double mismatch(C a, C b) { return (1 - std::norm(a)) * (1 - std::norm(b)) / std::norm(1.0 - a * b); }
inline double noise_figure(const Device& d, C gs) {
  return d.fm + 4 * d.rn * std::norm(gs - d.gm) / ((1 - std::norm(gs)) * std::norm(1.0 + d.gm));
}
inline double vswr(double m) {
  const double s = std::sqrt(std::fabs(1 - m));
  return (1 + s) / (1 - s);
}
// The mismatch factor of a printed VSWR.
inline double mismatch_of_vswr(double v) { return 1 - std::pow((v - 1) / (v + 1), 2); }

// Gain circle n as printed ("XC=", "YC=", "R=" of its row).
struct GainCircle {
  C center;
  double r;
};
inline GainCircle gain_circle(const std::string& printer, int n) {
  const std::string row = from(printer, "FOR n= " + std::to_string(n) + " ");
  return {{number(row, "XC="), number(row, "YC=")}, number(row, "R=")};
}

}  // namespace varidizi_script
