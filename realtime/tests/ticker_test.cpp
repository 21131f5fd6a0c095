/*
 * Moves a picture box left in twips and checks that its place stays exact over many steps and
 * follows a placement made in between.
 */
#include "realtime/ticker.h"

#include "platform/look.h"
#include "realtime/controls.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Ticker, StepsOfTwipsThatAreNoWholePixelsDoNotDrift) {
  QWidget frame;
  orrindel::PictureBox box(&frame);
  platform::PlaceTwips(&box, 6630, 1695, 3000, 360);
  // Thirty steps of 100 twips lead from 6630 to 3630; rounding to pixels at each step would add up
  // and miss it.
  for (int i = 0; i < 30; ++i) orrindel::TickerStep(&box, 100, QStringLiteral("立春"));
  EXPECT_EQ(orrindel::LeftTwips(&box), 6630 - 3000);
  EXPECT_EQ(box.x(), platform::Twips(3630));
  EXPECT_EQ(box.y(), platform::Twips(1695));
  EXPECT_EQ(box.printedText(), QStringLiteral("立春"));
}

TEST(Ticker, APlacementSinceTheLastStepIsReadFromThePixels) {
  QWidget frame;
  orrindel::PictureBox box(&frame);
  orrindel::TickerStep(&box, 100, QStringLiteral("a"));
  platform::PlaceTwips(&box, 1500, 0, 300, 300);
  EXPECT_EQ(orrindel::LeftTwips(&box), 1500);
  // Counts on from the new placement: 1500 - 100 = 1400.
  orrindel::TickerStep(&box, 100, QStringLiteral("b"));
  EXPECT_EQ(orrindel::LeftTwips(&box), 1400);
  EXPECT_EQ(box.printedText(), QStringLiteral("b"));
}

}  // namespace
