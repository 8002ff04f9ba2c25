// Fuzz target: scanning a keyboard line for one number, two numbers or one
// text answer. The first byte chooses what is asked; the rest is the line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  using lk::ValueKind;
  static const std::vector<ValueKind> kAsks[] = {
      {ValueKind::Number}, {ValueKind::Number, ValueKind::Number}, {ValueKind::Text}};
  const auto& kinds = kAsks[data[0] % 3];
  const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  const lk::ScanResult r = lk::scan_line(line, kinds);
  if (r.status != lk::ScanResult::Status::Ok) {
    if (!r.values.empty()) std::abort();  // nothing is kept from a refused line
    return 0;
  }
  if (r.values.size() != kinds.size()) std::abort();
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == ValueKind::Number) {
      if (!std::isfinite(std::get<float>(r.values[i]))) std::abort();
    } else if (std::get<std::string>(r.values[i]).size() > line.size()) {
      std::abort();
    }
  }
  return 0;
}
