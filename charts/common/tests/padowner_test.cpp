/*
 * Drives PadOwner through its two mode handlers and the pad's own closing paths, and checks after
 * each step which timer runs, how the buttons are painted and which pad exists. openPad() just
 * looks for a pad, while pad() and padMoment() create a missing one, so the tests choose between
 * them with care. A fixed clock makes the values of a newly loaded pad predictable.
 */
#include "chartcommon/padowner.h"

#include "padfixture.h"
#include "platform/controls.h"
#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

namespace charts {
namespace {

// The low byte of these colour numbers is red, so 0xC0FFFF is red 255, green 255, blue 192, a pale
// yellow.
const QColor kChosen = platform::VbColor(0xC0FFFF);
const QColor kNotChosen = platform::VbColor(0xC0C0C0);

class PadOwnerTest : public ::testing::Test {
 protected:
  // Real time: Timer1 runs at 1000 ms, Timer2 is stopped.
  void ExpectRealTime(const char* when) {
    EXPECT_EQ(owner_.timer1->interval(), 1000) << when;
    EXPECT_TRUE(owner_.timer1->running()) << when;
    EXPECT_EQ(owner_.timer2->interval(), 0) << when;
    EXPECT_FALSE(owner_.timer2->running()) << when;
  }
  void ExpectTimeLapse(const char* when) {
    EXPECT_EQ(owner_.timer1->interval(), 0) << when;
    EXPECT_FALSE(owner_.timer1->running()) << when;
    EXPECT_EQ(owner_.timer2->interval(), 1000) << when;
    EXPECT_TRUE(owner_.timer2->running()) << when;
  }
  void ExpectColours(const QColor& real, const QColor& lapse, const char* when) {
    EXPECT_EQ(platform::BackColor(owner_.real), real) << when;
    EXPECT_EQ(platform::BackColor(owner_.lapse), lapse) << when;
  }

  // Declared before owner_ so that the clock is already fixed when a pad is filled, and is
  // released after the owner is gone.
  testsupport::FixedClock clock_{{2024, 3, 5, 9, 4, 27}};
  testing::Owner owner_{carriers::kDremmock};
};

TEST_F(PadOwnerTest, TimeLapseShowsThePadAndRealTimeLeavesItOpenWithItsValues) {
  EXPECT_FALSE(owner_.pad->openPad()) << "no pad before the first press";
  owner_.pad->TimeLapseClick();
  TimePad* pad = owner_.pad->openPad();
  ASSERT_TRUE(pad);
  EXPECT_TRUE(pad->isVisible());
  ExpectTimeLapse("after 経時");
  ExpectColours(kNotChosen, kChosen, "after 経時");

  pad->Text2->setText(QStringLiteral("1990"));
  owner_.pad->RealTimeClick();
  ExpectRealTime("after ﾘｱﾙﾀｲﾑ");
  ExpectColours(kChosen, kNotChosen, "after ﾘｱﾙﾀｲﾑ");
  EXPECT_EQ(owner_.pad->openPad(), pad) << "the real-time button leaves the pad open";

  // The clock moves on to 10:04:27. Text6 must still read 09 below, which shows that the second
  // press did not load the pad again.
  platform::Clock::advance(3600);
  owner_.pad->TimeLapseClick();
  EXPECT_EQ(owner_.pad->openPad(), pad);
  EXPECT_EQ(pad->Text2->text(), "1990") << "a second press keeps what was entered";
  EXPECT_EQ(pad->Text6->text(), "09");
  ExpectTimeLapse("after the second 経時");
}

TEST_F(PadOwnerTest, PadCloseButtonReturnsToRealTimeAndTheNextPressLoadsAFreshPad) {
  owner_.pad->TimeLapseClick();
  owner_.pad->pad().Text2->setText(QStringLiteral("1990"));
  owner_.pad->pad().Command1->click();
  EXPECT_FALSE(owner_.pad->openPad());
  ExpectRealTime("after the pad's 閉じる");
  ExpectColours(kChosen, kNotChosen, "after the pad's 閉じる");

  // openPad() is already null here, but the closed pad itself is deleted through the event loop,
  // so the events run before a new one is made.
  testsupport::ProcessEvents();  // the closed pad goes
  owner_.pad->TimeLapseClick();
  EXPECT_EQ(owner_.pad->pad().Text2->text(), "2024") << "a new pad is filled from the clock";
}

TEST_F(PadOwnerTest, FrameCloseLeavesTheOwnerInTimeLapseAndTheNextReadRecreatesThePadHidden) {
  owner_.pad->TimeLapseClick();
  owner_.pad->pad().Text2->setText(QStringLiteral("1990"));
  // This read also lets the owner remember 1990. The 2030 expected later therefore shows that a
  // recreated pad takes precedence over the remembered moment.
  ASSERT_EQ(owner_.pad->padMoment()->year, 1990);

  owner_.pad->pad().close();  // the window frame's close box: no handler of the pad runs
  EXPECT_FALSE(owner_.pad->openPad());
  ExpectTimeLapse("after a frame close");
  ExpectColours(kNotChosen, kChosen, "after a frame close");

  platform::Clock::setFixed(platform::CivilTime{2030, 7, 8, 10, 11, 12});
  // No pad exists at this point, so the read loads one from the clock: 10:11:12 comes back as
  // 10:11:00, as the boxes hold no seconds.
  const auto moment = owner_.pad->padMoment();  // the next tick reads the boxes
  ASSERT_TRUE(moment);
  EXPECT_EQ((std::array{moment->year, moment->month, moment->day, moment->hour, moment->minute, moment->second}),
            (std::array{2030, 7, 8, 10, 11, 0}));
  TimePad* recreated = owner_.pad->openPad();
  ASSERT_TRUE(recreated);
  EXPECT_FALSE(recreated->isVisible()) << "recreated by the tick without being shown";

  owner_.pad->TimeLapseClick();
  EXPECT_EQ(owner_.pad->openPad(), recreated);
  EXPECT_TRUE(recreated->isVisible());
  EXPECT_EQ(recreated->Text2->text(), "2030");
}

TEST_F(PadOwnerTest, ClosingTheOwnerClosesThePad) {
  owner_.pad->TimeLapseClick();
  // QPointer turns null when its object is deleted, so it can be tested after the close where a
  // plain pointer would dangle.
  QPointer<TimePad> pad = owner_.pad->openPad();
  owner_.window->close();
  EXPECT_FALSE(owner_.pad->openPad());
  // Right after the close the pad may be gone or merely hidden; deletion is required after the
  // events have run.
  EXPECT_FALSE(pad && pad->isVisible());
  testsupport::ProcessEvents();
  EXPECT_FALSE(pad) << "the pad is deleted";
}

TEST(PadOwnerWithoutTimeLapseButton, CloseButtonPaintsOnlyTheRealTimeButton) {
  testing::Owner owner(carriers::kWendrake);
  ASSERT_EQ(owner.lapse, nullptr);
  // Red is neither mode colour, so finding kChosen afterwards proves that the pad's close button
  // painted this button.
  platform::SetBackColor(owner.real, Qt::red);
  owner.pad->pad().Command1->click();
  EXPECT_EQ(platform::BackColor(owner.real), kChosen);
  EXPECT_EQ(owner.timer1->interval(), 1000);
  EXPECT_EQ(owner.timer2->interval(), 0);
}

}  // namespace
}  // namespace charts
