/*
 * Checks how a BlinkPair hands its turn between two timers and which picture the marker shows
 * meanwhile. The tests call the elapsed handlers directly, so no real time has to pass.
 */
#include "grellion2/blinkpair.h"

#include <gtest/gtest.h>

#include <utility>

namespace grellion2 {
namespace {

class BlinkPairTest : public ::testing::Test {
 protected:
  BlinkPairTest() {
    // Each source picture gets one plain colour, so a single pixel of the marker tells which of
    // them it shows.
    for (auto [box, colour] : {std::pair{&alert_, Qt::red}, {&resting_, Qt::gray}}) {
      QPixmap pixmap(4, 4);
      pixmap.fill(colour);
      box->setPicture(pixmap);
    }
  }
  QRgb shown() const { return marker_.picture().toImage().pixel(0, 0); }

  platform::PictureBox alert_;
  platform::PictureBox resting_;
  platform::Timer first_{nullptr, 600, false};
  platform::Timer second_{nullptr, 600, false};
  platform::PictureBox marker_;
  // Declared last because it is built from the members above, which must exist before it and
  // outlive it.
  BlinkPair pair_{first_, second_, &marker_, &alert_, &resting_};
};

TEST_F(BlinkPairTest, TheTimersTakeTurns) {
  pair_.start();
  EXPECT_TRUE(first_.enabled());
  EXPECT_FALSE(second_.enabled());
  pair_.firstElapsed();
  EXPECT_EQ(shown(), QColor(Qt::red).rgb());
  EXPECT_FALSE(first_.enabled());
  EXPECT_TRUE(second_.enabled());
  pair_.secondElapsed();
  EXPECT_EQ(shown(), QColor(Qt::gray).rgb());
  EXPECT_TRUE(first_.enabled());
  EXPECT_FALSE(second_.enabled());
}

// A tick may call start again while the marker blinks, and that must not reset the turn. Only
// restart goes back to the resting picture and the first timer.
TEST_F(BlinkPairTest, StartWhileBlinkingKeepsTheTurnStopAndRestartShowRest) {
  pair_.start();
  pair_.firstElapsed();
  pair_.start();  // the tick asks again a second later
  EXPECT_FALSE(first_.enabled()) << "the alert's turn is not cut short";
  EXPECT_TRUE(second_.enabled());

  pair_.restart();
  EXPECT_EQ(shown(), QColor(Qt::gray).rgb());
  EXPECT_TRUE(first_.enabled());
  EXPECT_FALSE(second_.enabled());

  pair_.apply(MarkerAction::Stop);
  EXPECT_FALSE(pair_.blinking());
  EXPECT_EQ(shown(), QColor(Qt::gray).rgb());
  pair_.apply(MarkerAction::None);
  EXPECT_FALSE(pair_.blinking());
}

}  // namespace
}  // namespace grellion2
