// Fuzz target: the hard copy's field reading of a report file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/fatal.h"
#include "common/report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    const auto fields = lk::read_fields(bytes);
    if (fields.empty() || fields.size() > size) std::abort();
    for (const std::string& f : fields) {
      if (f.size() > 255) std::abort();
      if (f.find('\x1a') != std::string::npos || f.find('\n') != std::string::npos) std::abort();
    }
  } catch (const lk::FatalError& e) {
    // Only an empty file (nothing before the end mark) has no field.
    if (e.message != "Input past end" || (size > 0 && data[0] != 26)) std::abort();
  }
  return 0;
}
