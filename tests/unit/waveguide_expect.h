// Helpers of the waveguide physics tests: the comparison of a row with its
// hand-worked single-precision values.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "volume1/guide_rows.h"

namespace waveguide_expect {

struct RowValues {
  float frequency, lambda0, lambda_g, zw, attenuation;
};

inline void expect_row(const lk::volume1::GuideRow& r, const RowValues& want) {
  EXPECT_EQ(r.frequency.value(), want.frequency);
  EXPECT_EQ(r.lambda0.value(), want.lambda0);
  EXPECT_EQ(r.lambda_g.value(), want.lambda_g);
  EXPECT_EQ(r.zw.value(), want.zw);
  EXPECT_EQ(r.attenuation.value(), want.attenuation);
}

}  // namespace waveguide_expect
