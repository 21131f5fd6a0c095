#include "platform/timer.h"

#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

int countTicks(Timer& t, int ms) {
  int n = 0;
  QObject::connect(&t, &Timer::timeout, [&n] { ++n; });
  testsupport::ProcessEvents(ms);
  return n;
}

TEST(Timer, IntervalZeroNeverFires) {
  Timer t(nullptr, 0, true);
  EXPECT_FALSE(t.running());
  EXPECT_EQ(countTicks(t, 60), 0);
}

TEST(Timer, DisabledNeverFires) {
  Timer t(nullptr, 5, false);
  EXPECT_FALSE(t.running());
  EXPECT_EQ(countTicks(t, 60), 0);
}

TEST(Timer, EnabledWithAnIntervalFires) {
  Timer t(nullptr, 5, true);
  EXPECT_GT(countTicks(t, 100), 0);
  t.setInterval(0);
  EXPECT_FALSE(t.running());
  t.setInterval(5);
  t.setEnabled(false);
  EXPECT_FALSE(t.running());
}

TEST(Timer, SettingTheIntervalRestartsTheCountdown) {
  Timer t(nullptr, 400, true);
  int n = 0;
  QObject::connect(&t, &Timer::timeout, [&n] { ++n; });
  // Re-setting every 100 ms keeps a 400 ms timer from ever reaching its end.
  for (int i = 0; i < 6; ++i) {
    testsupport::ProcessEvents(100);
    t.setInterval(400);
  }
  EXPECT_EQ(n, 0);
  for (int i = 0; i < 6; ++i) {
    testsupport::ProcessEvents(100);
    t.setEnabled(true);
  }
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace platform
