#include "common/numtext.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace lk {
namespace {

using u128 = unsigned __int128;

// 5^k for k = 0 .. 52 and 10^k for k = 0 .. 38, exact in 128 bits.
struct Powers {
  u128 five[53];
  u128 ten[39];
  constexpr Powers() : five(), ten() {
    five[0] = 1;
    for (int k = 1; k < 53; ++k) five[k] = five[k - 1] * 5;
    ten[0] = 1;
    for (int k = 1; k < 39; ++k) ten[k] = ten[k - 1] * 10;
  }
};
constexpr Powers kPowers;

// The float's seven significant digits, the eighth rounding the seventh half
// up, read from its exact value m * 2^e (m < 2^24): sets `seven` (1000000 ..
// 9999999) and `exp10`, the power of ten of its first digit.
//
// With p a first guess of the power of ten, v = x * 10^(6-p) is computed
// exactly as far as it matters: its whole part q and whether its fraction is
// a half or more. The guess floor(E log10 2), E the binary exponent of x, is
// the true power or one below it; when one below, q has eight digits, the
// eighth deciding the rounding.
void seven_digits(uint32_t m, int e, uint64_t& seven, int& exp10) {
  const int E = e + 31 - __builtin_clz(m);
  const int p = (E * 78913) >> 18;  // floor(E * log10 2), |E| < 1650
  const int k = 6 - p;
  uint64_t q;
  bool half;
  if (k >= 0) {
    if (e >= 0) {
      // A whole number below 10^8: v itself.
      q = (static_cast<uint64_t>(m) << e) * static_cast<uint64_t>(kPowers.ten[k]);
      half = false;
    } else {
      // v = m * 5^k / 2^s with s = -e - k, at least 1 (1 for x in [2^22,
      // 2^23)) and at most 105. The largest m * 5^k, at the subnormals just
      // below 2^-126 (k = 45), stays under 2^127.5.
      const u128 n = static_cast<u128>(m) * kPowers.five[k];
      const int s = -e - k;
      q = static_cast<uint64_t>(n >> s);
      half = ((n >> (s - 1)) & 1) != 0;
    }
  } else {
    // x >= 10^7 is a whole number m * 2^e (e >= 1, below 2^128); v = x / 10^-k.
    // (A fraction of exactly a half would need e = -k - 1, which no x >= 10^7 has.)
    const u128 n = static_cast<u128>(m) << e;
    const u128 d = kPowers.ten[-k];
    q = static_cast<uint64_t>(n / d);
    const u128 r = n - static_cast<u128>(q) * d;
    half = r >= d - r;
  }
  if (q >= 10000000) {
    // The guess was one low: q holds eight digits.
    seven = q / 10 + (q % 10 >= 5 ? 1 : 0);
    exp10 = p + 1;
  } else {
    seven = q + (half ? 1 : 0);
    exp10 = p;
  }
  if (seven >= 10000000) {
    seven /= 10;
    ++exp10;
  }
}

}  // namespace

std::string number_text(float value) {
  char buf[kNumberTextSize];
  return std::string(buf, number_text(value, buf));
}

size_t number_text(float value, char* const text) {
  char* out = text;
  *out++ = std::signbit(value) && value != 0.0f ? '-' : ' ';
  if (value == 0.0f || std::isnan(value)) {
    *out++ = '0';
    return 2;
  }
  if (std::isinf(value)) {
    std::memcpy(out, "INF", 3);
    return 4;
  }

  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  uint32_t m = bits & 0x7FFFFF;
  int e = -149;
  if (biased != 0) {
    m |= 0x800000;
    e = biased - 150;
  }
  uint64_t seven;
  int exp10;
  seven_digits(m, e, seven, exp10);

  // The digits without their trailing zeros: the value is ds * 10^x, ds of n digits.
  int n = 7;
  while (n > 1 && seven % 10 == 0) {
    seven /= 10;
    --n;
  }
  char ds[7];
  for (int i = n - 1; i >= 0; --i) {
    ds[i] = static_cast<char>('0' + seven % 10);
    seven /= 10;
  }
  const int x = exp10 - (n - 1);

  if (x >= -7 && n + x <= 7) {
    if (n + x > 0) {
      if (x >= 0) {
        std::memcpy(out, ds, static_cast<size_t>(n));
        out += n;
        std::memset(out, '0', static_cast<size_t>(x));
        out += x;
      } else {
        const int whole = n + x;
        std::memcpy(out, ds, static_cast<size_t>(whole));
        out += whole;
        *out++ = '.';
        std::memcpy(out, ds + whole, static_cast<size_t>(-x));
        out += -x;
      }
    } else {
      *out++ = '.';
      std::memset(out, '0', static_cast<size_t>(-(n + x)));
      out += -(n + x);
      std::memcpy(out, ds, static_cast<size_t>(n));
      out += n;
    }
  } else {
    *out++ = ds[0];
    if (n > 1) {
      *out++ = '.';
      std::memcpy(out, ds + 1, static_cast<size_t>(n - 1));
      out += n - 1;
    }
    const int p = exp10;
    const int a = p < 0 ? -p : p;
    *out++ = 'E';
    *out++ = p < 0 ? '-' : '+';
    *out++ = static_cast<char>('0' + a / 10);
    *out++ = static_cast<char>('0' + a % 10);
  }
  return static_cast<size_t>(out - text);
}

}  // namespace lk
