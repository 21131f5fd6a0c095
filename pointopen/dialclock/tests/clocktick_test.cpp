#include "dialclock/clocktick.h"

#include <gtest/gtest.h>

namespace {

using charts::TickSource;
using platform::CivilTime;

dialclock::ClockTick Clock(const CivilTime& t) {
  return dialclock::ComputeClockTick({TickSource::kClock, t, "pellidra "});
}
dialclock::ClockTick Pad(const CivilTime& t) { return dialclock::ComputeClockTick({TickSource::kPad, t, "pellidra "}); }

// The hundredth of the day counts from 06:00 and takes the fraction of the clock's second.
TEST(ClockTick, HundredthOfTheDay) {
  const struct {
    CivilTime clock;
    const char* ke;
  } cases[] = {{{2024, 1, 1, 5, 59, 59, 0}, "99"}, {{2024, 1, 1, 5, 59, 59, 999}, "99"},
               {{2024, 1, 1, 6, 0, 0, 0}, "0"},    {{2024, 1, 1, 23, 59, 59, 0}, "74"},
               {{2024, 1, 1, 0, 0, 0, 0}, "75"},   {{2024, 1, 1, 6, 14, 23, 0}, "0"},
               {{2024, 1, 1, 6, 14, 24, 0}, "1"}};
  for (const auto& c : cases)
    EXPECT_EQ(Clock(c.clock).ke, c.ke) << c.clock.hour << ":" << c.clock.minute << ":" << c.clock.second << "."
                                       << c.clock.millisecond;
  // The pad's noon: the 25th hundredth, the hand straight up.
  const dialclock::ClockTick noon = Pad({2024, 1, 1, 12, 0, 0, 0});
  EXPECT_EQ(noon.ke, "25");
  EXPECT_NEAR(noon.hand.x2(), 2600, 1e-6);
  EXPECT_NEAR(noon.hand.y2(), 1930, 1e-6);
}

TEST(ClockTick, CaptionClockRowAndDoubleHour) {
  const dialclock::ClockTick clock = Clock({2024, 3, 5, 13, 7, 9, 500});
  EXPECT_EQ(clock.caption, "pellidra 2024/03/05 13:07:09");
  EXPECT_EQ(clock.hourText, "13");
  EXPECT_EQ(clock.minuteText, "7");
  EXPECT_EQ(clock.place, 5);  // 未
  EXPECT_DOUBLE_EQ(clock.seconds, 13 * 3600 + 7 * 60 + 9.5);

  // The pad's date as entered, not moved at 23:00; its 23:05 is 子, a little right of down.
  const dialclock::ClockTick pad =
      dialclock::ComputeClockTick({TickSource::kPad, {2024, 1, 1, 23, 5, 0, 0}, "子午流注quillane "});
  EXPECT_EQ(pad.caption, "子午流注quillane 2024年1月1日");
  EXPECT_EQ(pad.minuteText, "5");
  EXPECT_EQ(pad.place, 10);
  EXPECT_GT(pad.hand.x2(), 2600);
  EXPECT_NEAR(pad.hand.y2(), 5230, 60);

  for (int hour : {23, 0}) EXPECT_EQ(Clock({2024, 1, 1, hour, 30, 0, 0}).place, 10) << hour;
  EXPECT_EQ(Clock({2024, 1, 1, 1, 0, 0, 0}).place, 11);
}

}  // namespace
