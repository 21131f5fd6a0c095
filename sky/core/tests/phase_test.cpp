#include "skycore/phase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sky {
namespace {

// A value on a shared bound goes to the lower band; a negative elongation is taken a turn later.
TEST(SkyPhase, PictureByElongation) {
  struct Case {
    double d;
    std::optional<int> picture;
  };
  const Case cases[] = {
      {0, 9},     {7, 9},      {14.58, 9},   {14.59, 10},  {90, 16},   {90.01, 17},
      {180, 23},  {180.01, 24}, {270, 31},   {349.67, 38}, {349.68, 9}, {360, 9},
      {-10, 9},   {-100, 30},  {-90, 31},    {-359.99, 9}, {-0.01, 9}, {360.01, std::nullopt},
      {-360.01, std::nullopt}, {NAN, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SkyPhasePicture(c.d), c.picture) << c.d;
}

// The bands run without gap or overlap from 0 to 360 through the thirty pictures in order:
// new moon, waxing 10 to 23, full 24, waning 25 to 38, new moon again.
TEST(SkyPhase, BandsCoverTheCircleInOrder) {
  double previous = 0;
  for (std::size_t i = 0; i < kSkyPhaseBands.size(); ++i) {
    const PhaseBand& b = kSkyPhaseBands[i];
    EXPECT_EQ(b.from, previous) << i;
    EXPECT_LT(b.from, b.to) << i;
    EXPECT_EQ(b.picture, i + 1 < kSkyPhaseBands.size() ? static_cast<int>(9 + i) : 9) << i;
    previous = b.to;
  }
  EXPECT_EQ(previous, 360);
}

}  // namespace
}  // namespace sky
