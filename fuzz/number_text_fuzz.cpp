// Fuzz target: the text of a number. Read back, the text gives the value to
// seven significant digits, and the value read back prints the same text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/input.h"
#include "common/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  float v;
  std::memcpy(&v, data, 4);
  if (!std::isfinite(v)) return 0;
  const std::string text = lk::number_text(v);
  if (text.empty() || text.size() > 14) std::abort();
  if ((text[0] == '-') != (v < 0)) std::abort();
  if (text[0] != '-' && text[0] != ' ') std::abort();
  if (text.size() > 1 && text[1] == '0' && text != " 0") std::abort();  // no leading zero

  const long double exact = std::strtold(text.c_str(), nullptr);
  if (v != 0) {
    const long double mag = std::fabs(static_cast<long double>(v));
    const long double unit = std::pow(10.0L, std::floor(std::log10(mag)) - 6);
    if (std::fabs(exact - static_cast<long double>(v)) > unit * 0.5000001L) std::abort();
  } else if (exact != 0) {
    std::abort();
  }
  // The input service reads the text back to a float that prints the same.
  const lk::ScanResult r = lk::scan_line(text, {lk::ValueKind::Number});
  if (r.status != lk::ScanResult::Status::Ok) std::abort();
  if (lk::number_text(std::get<float>(r.values[0])) != text) std::abort();
  return 0;
}
