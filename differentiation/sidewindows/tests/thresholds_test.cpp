/*
 * Pins down how stored threshold text becomes numbers and which typed texts count as readable. The
 * first test goes through the settings store, the second needs none.
 */
#include "sidewindows/thresholds.h"

#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

namespace grellion2 {
namespace {

TEST(ReadMoonThresholds, WholeNumbersHalvesToEvenOtherwiseTheDefaults) {
  testsupport::TempSettings store;
  // One text goes under both keys, so the two results differ only where the defaults 1 and 99
  // apply. The unwritten row must stay first, because the store is shared by all rows and later
  // ones write to it.
  const struct {
    const char* stored;  // nullptr: never written
    int newMoon;
    int fullMoon;
  } cases[] = {
      {nullptr, 1, 99}, {"2", 2, 2},     {"0.4", 0, 0},   {"0.5", 0, 0},     {"1.5", 2, 2},
      {"2.5", 2, 2},    {"99.9", 100, 100}, {"", 1, 99},  {"abc", 1, 99},    {"1e9", 1, 99},
  };
  for (const auto& c : cases) {
    if (c.stored) {
      platform::settings::Write(QString::fromLatin1(kNewMoonKey), QString::fromUtf8(c.stored));
      platform::settings::Write(QString::fromLatin1(kFullMoonKey), QString::fromUtf8(c.stored));
    }
    const MoonThresholds t = ReadMoonThresholds();
    EXPECT_EQ(t.newMoon, c.newMoon) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(t.fullMoon, c.fullMoon) << (c.stored ? c.stored : "(none)");
  }
}

TEST(ThresholdReads, AsTheTicksReadIt) {
  for (const char* good : {"1", "99", "2.5", " 4.9 ", "0"}) EXPECT_TRUE(ThresholdReads(QString::fromUtf8(good))) << good;
  // A decimal comma and a full-width digit are refused, and 40000 is a number but lies above the
  // 16-bit limit of 32767.
  for (const char* bad : {"", "abc", "1,5", "５", "40000"}) EXPECT_FALSE(ThresholdReads(QString::fromUtf8(bad))) << bad;
}

}  // namespace
}  // namespace grellion2
