// Fuzz target: the text of a number. The text is the value to seven
// significant digits; read back by the input service it gives a float that
// prints the same text again, or, where the text rounded up to a power of
// ten that no float holds (1.0000001e28 prints 1E+28, read back as the float
// just below 1e28, which prints 9.999999E+27), a float within half a unit of
// the text's seventh digit whose own text reads back to itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/input.h"
#include "common/numtext.h"

namespace {

// The float the input service reads from a number's text.
float read_back(const std::string& text) {
  const lk::ScanResult r = lk::scan_line(text, {lk::ValueKind::Number});
  if (r.status != lk::ScanResult::Status::Ok) std::abort();
  return std::get<float>(r.values[0]);
}

}  // namespace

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
  const float back = read_back(text);
  const std::string again = lk::number_text(back);
  if (again == text) return 0;
  const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(exact))) - 6);
  if (std::fabs(static_cast<long double>(back) - exact) > unit * 0.5L) std::abort();
  if (lk::number_text(read_back(again)) != again) std::abort();
  return 0;
}
