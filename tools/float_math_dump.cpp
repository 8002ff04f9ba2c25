// Prints the suite's own results for the sample of float_math_check
// (tools/float_math_samples.h), one line each: the function, the argument's
// bits, the exponent's bits (0 but for pow), the result's bits, in hex. Built
// in every build, so that a build without MPFR (the WebAssembly one, run by
// node) can be checked: float_math_check --verify FILE.
//
//   float_math_dump [COUNT [SEED]]
#include <cinttypes>
#include <cstdio>
#include <string>

#include "float_math_samples.h"

int main(int argc, char** argv) {
  const uint64_t count = argc > 1 ? std::stoull(argv[1]) : 100000;
  const uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 1;
  for (const lk::tools::Case& c : lk::tools::sample(count, seed)) {
    std::printf("%s %08" PRIx32 " %08" PRIx32 " %08" PRIx32 "\n", c.fn.c_str(), lk::tools::bits(c.x),
                lk::tools::bits(c.y), lk::tools::bits(lk::tools::ours(c)));
  }
  return 0;
}
