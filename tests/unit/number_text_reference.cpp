#include "number_text_reference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lk_reference {

std::string number_text(float value) {
  std::string out(1, std::signbit(value) && value != 0.0f ? '-' : ' ');
  const double mag = std::fabs(static_cast<double>(value));
  if (mag == 0.0 || std::isnan(value)) return out + "0";
  if (std::isinf(value)) return out + "INF";

  // The exact decimal expansion of the float, then its first eight digits:
  // a digit 5 or more in the eighth place rounds the seventh up.
  char buf[160];
  std::snprintf(buf, sizeof buf, "%.120e", mag);
  char digits[9];
  digits[0] = buf[0];
  std::memcpy(digits + 1, buf + 2, 7);
  digits[8] = '\0';
  int exp10 = std::atoi(std::strchr(buf, 'e') + 1);  // of the first digit
  long d = std::atol(digits);                         // eight digits
  long seven = d / 10;
  if (d % 10 >= 5) ++seven;
  if (seven >= 10000000) {
    seven /= 10;
    ++exp10;
  }
  // seven is d1..d7; drop trailing zeros.
  int n = 7;
  while (n > 1 && seven % 10 == 0) {
    seven /= 10;
    --n;
  }
  const std::string ds = std::to_string(seven);
  const int e = exp10 - (n - 1);  // value = ds * 10^e

  if (e >= -7 && n + e <= 7) {
    if (n + e > 0) {
      if (e >= 0) {
        out += ds + std::string(static_cast<size_t>(e), '0');
      } else {
        out += ds.substr(0, static_cast<size_t>(n + e));
        out += '.';
        out += ds.substr(static_cast<size_t>(n + e));
      }
    } else {
      out += '.';
      out += std::string(static_cast<size_t>(-(n + e)), '0');
      out += ds;
    }
  } else {
    out += ds[0];
    if (n > 1) {
      out += '.';
      out += ds.substr(1);
    }
    const int x = e + n - 1;
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", x < 0 ? '-' : '+', x < 0 ? -x : x);
    out += eb;
  }
  return out;
}

}  // namespace lk_reference
