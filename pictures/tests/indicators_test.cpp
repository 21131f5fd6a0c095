/*
 * Checks the trend arrow by comparing how wide it is in two mirrored rows, and the influence lamp
 * by the colour of its centre pixel, so neither test depends on exact artwork.
 */
#include "pictures/indicators.h"

#include <gtest/gtest.h>

namespace {

// Share of the drawn (opaque) pixels that lie in the upper third, where the head of an
// upward arrow is widest.
int opaqueInRow(const QImage& image, int y) {
  int n = 0;
  // Pixels at half opacity or less, such as faint antialiased edges, are not counted.
  for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
  return n;
}

TEST(TrendArrow, WaxingPointsUpAndWaningDown) {
  const QSize size(18, 47);
  const QImage up = pictures::TrendArrowPicture(pictures::MoonTrend::Waxing, size);
  const QImage down = pictures::TrendArrowPicture(pictures::MoonTrend::Waning, size);
  const int nearTop = 16;
  // With height 47 this is row 30, as far from the bottom edge as row 16 is from the top.
  const int nearBottom = size.height() - 1 - nearTop;
  EXPECT_GT(opaqueInRow(up, nearTop), opaqueInRow(up, nearBottom));
  EXPECT_GT(opaqueInRow(down, nearBottom), opaqueInRow(down, nearTop));
}

TEST(InfluenceLamp, CentreShowsTheLampsColourFamily) {
  struct Case {
    pictures::InfluenceLamp lamp;
    int hueLow;
    int hueHigh;
  };
  for (const Case& c : {Case{pictures::InfluenceLamp::Red, 0, 15}, Case{pictures::InfluenceLamp::Yellow, 40, 65},
                        Case{pictures::InfluenceLamp::Green, 100, 140}}) {
    const QImage image = pictures::InfluenceLampPicture(c.lamp, QSize(33, 23));
    // The exact middle of a 33 by 23 picture.
    const QColor centre = image.pixelColor(16, 11);
    EXPECT_GE(centre.hue(), c.hueLow);
    EXPECT_LE(centre.hue(), c.hueHigh);
  }
  const QColor neutral = pictures::InfluenceLampPicture(pictures::InfluenceLamp::Neutral, QSize(33, 23)).pixelColor(16, 11);
  // A grey has no meaningful hue, so low saturation is tested instead.
  EXPECT_LT(neutral.saturation(), 40);
  EXPECT_TRUE(pictures::InfluenceLampPicture(pictures::InfluenceLamp::Red, QSize()).isNull());
}

}  // namespace
