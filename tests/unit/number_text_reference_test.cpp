// The fast number text against the first one (number_text_reference.cpp):
// identical over every float of whole binades, over a large random sample
// and over the values where a digit decision is closest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "common/numtext.h"
#include "number_text_reference.h"

namespace {

float from_bits(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// The floats of bits(0) .. bits(count - 1) compared on all processors; the
// first mismatches are reported with both texts.
template <class Bits>
void expect_same_texts_of(uint64_t count, Bits bits) {
  const unsigned workers = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::vector<std::string>> bad(workers);
  std::vector<std::thread> threads;
  const uint64_t span = (count + workers - 1) / workers;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      const uint64_t hi = std::min<uint64_t>(count, (w + 1) * span);
      for (uint64_t i = w * span; i < hi && bad[w].size() < 5; ++i) {
        const float x = from_bits(bits(i));
        const std::string fast = lk::number_text(x);
        const std::string ref = lk_reference::number_text(x);
        if (fast != ref) bad[w].push_back(std::to_string(bits(i)) + ": " + fast + " vs " + ref);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (const auto& list : bad)
    for (const std::string& s : list) ADD_FAILURE() << "bits " << s;
}

// Every bit pattern of [first, last).
void expect_same_texts(uint32_t first, uint32_t last) {
  expect_same_texts_of(last - first, [first](uint64_t i) { return static_cast<uint32_t>(first + i); });
}

// Every float of a binade [2^p, 2^(p+1)) is a run of bit patterns.
uint32_t binade_start(int p) { return static_cast<uint32_t>(p + 127) << 23; }

TEST(NumberTextReference, EverySubnormalAndTheSmallestNormal) {
  // 23 binades of subnormals (m * 2^-149), then [2^-126, 2^-125).
  expect_same_texts(1, binade_start(-125));
}

TEST(NumberTextReference, EveryFloatFromOneToTwo) {
  // Fixed notation; exact ties in the eighth digit (1.0078125).
  expect_same_texts(binade_start(0), binade_start(1));
}

TEST(NumberTextReference, EveryFloatAcrossTenMillion) {
  // [2^23, 2^24): whole numbers from fixed to exponent notation at 10^7.
  expect_same_texts(binade_start(23), binade_start(24));
}

TEST(NumberTextReference, EveryFloatOfTheLargestBinade) {
  // [2^127, 2^128) up to the largest float, then infinity.
  expect_same_texts(binade_start(127), binade_start(128) + 1);
}

TEST(NumberTextReference, RandomSampleOfBothSigns) {
  // Four million bit patterns drawn over every finite float of both signs
  // (a fixed 64-bit mix of the index, so every run draws the same ones).
  expect_same_texts_of(uint64_t{1} << 22, [](uint64_t i) {
    uint64_t z = (i + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    uint32_t b = static_cast<uint32_t>(z ^ (z >> 31));
    if ((b & 0x7F800000u) == 0x7F800000u) b &= 0xFF7FFFFFu;  // NaN or infinity: a finite float
    return b;
  });
}

TEST(NumberTextReference, PowersOfTenTiesAndTheEnds) {
  std::vector<float> values = {
      0.0f, -0.0f, std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
      std::numeric_limits<float>::lowest(), std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(),
      // Exact halves in the eighth digit: the seventh rounds up.
      1234568.5f, 1.0078125f, 12345675.0f, 0.5f, 9999999.5f, 99999995.0f};
  // Every power of ten a float comes near, with the float on each side.
  for (int p = -45; p <= 38; ++p) {
    const float t = std::strtof(("1e" + std::to_string(p)).c_str(), nullptr);
    for (float v : {t, std::nextafter(t, 0.0f), std::nextafter(t, std::numeric_limits<float>::infinity())}) values.push_back(v);
  }
  for (float v : values) {
    EXPECT_EQ(lk::number_text(v), lk_reference::number_text(v)) << v;
    EXPECT_EQ(lk::number_text(-v), lk_reference::number_text(-v)) << -v;
  }
}

}  // namespace
