// The number text, fast and reference, over floats of every size, and one
// cutoff search of a ridge waveguide (ZORIZAD's standard guide, W/a = .5,
// S/b = .3).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "number_text_reference.h"
#include "volume1/zorizad.h"

namespace {

// Floats of both signs from about 1e-12 to 1e12, as result tables have them.
const std::vector<float>& samples() {
  static const std::vector<float> values = [] {
    std::vector<float> v;
    uint32_t state = 12345;
    for (int i = 0; i < 4096; ++i) {
      state = state * 1664525u + 1013904223u;
      const uint32_t exponent = 87 + (state >> 8) % 80;
      const uint32_t bits = (state & 0x80000000u) | (exponent << 23) | ((state * 2654435761u) & 0x7FFFFF);
      float f;
      std::memcpy(&f, &bits, sizeof f);
      v.push_back(f);
    }
    return v;
  }();
  return values;
}

template <std::string (*Text)(float)>
void number_text(benchmark::State& state) {
  const std::vector<float>& v = samples();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Text(v[i]));
    i = (i + 1) % v.size();
  }
}
BENCHMARK(number_text<lk::number_text>)->Name("NumberText/fast");
BENCHMARK(number_text<lk_reference::number_text>)->Name("NumberText/reference");

void ridge_cutoff(benchmark::State& state) {
  const lk::volume1::Ridge ridge{2.286, 1.016, 1.143, 0.3048};
  for (auto _ : state) benchmark::DoNotOptimize(lk::volume1::ridge_cutoff(ridge));
}
BENCHMARK(ridge_cutoff)->Name("CutoffSearch/ridge");

}  // namespace

BENCHMARK_MAIN();
