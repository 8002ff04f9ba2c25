// The arguments both checking tools go through in their sample mode, drawn
// from a fixed seed so that the native check (float_math_check, with MPFR)
// and the WebAssembly build's dump (float_math_dump, under node) see the
// same ones.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/float_math.h"

namespace lk::tools {

inline float from_bits(uint32_t u) {
  float x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}
inline uint32_t bits(float x) {
  uint32_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

// splitmix64: a small generator with every bit well mixed.
struct Random {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  uint32_t next32() { return static_cast<uint32_t>(next() >> 32); }
  // Uniform in [lo, hi) as a float.
  float in(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(next() >> 40) * 0x1p-24);
  }
};

// A checked case: the function's name, its arguments (y only for "pow").
struct Case {
  std::string fn;
  float x;
  float y;
};

inline const std::vector<std::string>& unary_names() {
  static const std::vector<std::string> names = {"sin", "cos", "tan", "atan", "exp", "log"};
  return names;
}

inline float ours(const Case& c) {
  if (c.fn == "sin") return fmath::sin(c.x);
  if (c.fn == "cos") return fmath::cos(c.x);
  if (c.fn == "tan") return fmath::tan(c.x);
  if (c.fn == "atan") return fmath::atan(c.x);
  if (c.fn == "exp") return fmath::exp(c.x);
  if (c.fn == "log") return fmath::log(c.x);
  return fmath::pow(c.x, c.y);
}

// The sample: per unary function `count` arguments of random bits and the
// whole table of hard arguments; for the power each of its uses: kappa^1.73
// over random positive bases and its table, x^4 and 1.122^m (m = 0 .. 5) and
// 2^i (i = 1 .. 7), and DODUR's (f / f50)^m with a base from 0 to 40 and an
// exponent from 1 to 2.32.
inline std::vector<Case> sample(uint64_t count, uint64_t seed) {
  using fmath::Function;
  std::vector<Case> cases;
  Random r{seed};
  const Function tables[] = {Function::sin, Function::cos, Function::tan,
                             Function::atan, Function::exp, Function::log};
  for (size_t f = 0; f < unary_names().size(); ++f) {
    const std::string& name = unary_names()[f];
    for (uint64_t i = 0; i < count; ++i) cases.push_back({name, from_bits(r.next32()), 0});
    for (const auto& h : fmath::hard_cases(tables[f])) cases.push_back({name, from_bits(h.x), 0});
  }
  for (uint64_t i = 0; i < count; ++i) cases.push_back({"pow", from_bits(r.next32() & 0x7fffffffU), 1.73f});
  for (const auto& h : fmath::hard_cases(Function::pow_1_73)) cases.push_back({"pow", from_bits(h.x), 1.73f});
  for (uint64_t i = 0; i < count; ++i) cases.push_back({"pow", from_bits(r.next32()), 4.0f});
  for (int m = 0; m <= 5; ++m) cases.push_back({"pow", 1.122f, static_cast<float>(m)});
  for (int i = 1; i <= 7; ++i) cases.push_back({"pow", 2.0f, static_cast<float>(i)});
  for (uint64_t i = 0; i < count; ++i) cases.push_back({"pow", r.in(0.0f, 40.0f), r.in(1.0f, 2.32f)});
  return cases;
}

}  // namespace lk::tools
