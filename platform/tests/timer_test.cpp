#include "platform/timer.h"

#include "testsupport/testsupport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <chrono>
#include <vector>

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

// Runs the event loop until the timer fires; false if it never does. Bounded only so that a
// timer that never fires fails the test instead of hanging it, however busy the machine.
bool firesAtAll(Timer& t) {
  bool fired = false;
  QObject::connect(&t, &Timer::timeout, [&fired] { fired = true; });
  QDeadlineTimer bound(std::chrono::minutes(2));
  while (!fired && !bound.hasExpired()) testsupport::ProcessEvents(10);
  return fired;
}

TEST(Timer, EnabledWithAnIntervalFires) {
  Timer t(nullptr, 5, true);
  EXPECT_TRUE(firesAtAll(t));
  t.setInterval(0);
  EXPECT_FALSE(t.running());
  t.setInterval(5);
  t.setEnabled(false);
  EXPECT_FALSE(t.running());
}

TEST(Timer, SettingTheIntervalRestartsTheCountdown) {
  // Re-set every 100 ms, a 400 ms timer never reaches its end. A machine too busy to re-set it
  // in time may let it fire, but never sooner than a whole interval (less the 5 % a coarse
  // timer may take) after it was last set.
  QElapsedTimer sinceSet;
  sinceSet.start();
  Timer t(nullptr, 400, true);
  std::vector<qint64> firedAfter;
  QObject::connect(&t, &Timer::timeout, [&] { firedAfter.push_back(sinceSet.elapsed()); });
  for (int i = 0; i < 6; ++i) {
    testsupport::ProcessEvents(100);
    sinceSet.restart();
    t.setInterval(400);
  }
  for (int i = 0; i < 6; ++i) {
    testsupport::ProcessEvents(100);
    sinceSet.restart();
    t.setEnabled(true);
  }
  for (const qint64 ms : firedAfter) EXPECT_GE(ms, 360);
}

}  // namespace
}  // namespace platform
