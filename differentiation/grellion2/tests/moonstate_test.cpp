/*
 * Pins down how a lit percentage becomes the moon's trend, message, code and new-moon marker. The
 * trend comes from comparing two percentages; the message and the code come from one percentage
 * and two thresholds, sinmoon and manmoon. Both tables rely on bands with strict bounds where the
 * last band that holds wins, so reordering the bands can change a result even when their bounds
 * stay the same.
 */
#include "grellion2/moonstate.h"

#include <gtest/gtest.h>

#include <string_view>

namespace grellion2 {
namespace {

// A second percentage larger than the first means waxing. 40.0 - 40.0000006 is -0.0000006, which
// rounds to -0.000001 and counts, while a difference of 0.0000004 rounds to zero.
TEST(TrendOf, DifferenceRoundedToSixDecimals) {
  EXPECT_EQ(TrendOf(40.0, 40.001), MoonTrend::Waxing);
  EXPECT_EQ(TrendOf(40.001, 40.0), MoonTrend::Waning);
  EXPECT_EQ(TrendOf(40.0, 40.0000004), MoonTrend::Neither) << "-0.0000004 shows as -0.000000";
  EXPECT_EQ(TrendOf(40.0000004, 40.0), MoonTrend::Neither);
  EXPECT_EQ(TrendOf(40.0, 40.0000006), MoonTrend::Waxing);
}

// The message line that holds, by its first words; "" when none does.
std::string_view Line(double e, MoonTrend trend, int sinmoon = 1, int manmoon = 99) {
  const auto m = MoonMessageOf(e, trend, sinmoon, manmoon);
  return m ? m->text : std::string_view();
}

TEST(MoonMessageOf, LastHoldingLineWins) {
  using enum MoonTrend;
  const struct {
    double e;
    MoonTrend trend;
    int sinmoon;
    int manmoon;
    std::string_view text;
    bool red;
  } cases[] = {
      {0.5, Waxing, 1, 99, "新月です。六淫外邪に要注意。寫法は正気が充実していないと使いません。", true},
      {0.5, Neither, 1, 99, "新月です。六淫外邪に要注意。寫法は正気が充実していないと使いません。", true},
      {5, Waxing, 1, 99, "月が生じ始めてきましたが、正気は未だ弱く、六淫外邪に注意。寫法は慎重に。", true},
      {15, Waxing, 1, 99, "月が生じ始めてきました", false},
      {35, Waxing, 1, 99, "正気が徐々に充実してきました。", false},
      {65, Waxing, 1, 99, "正気はだいぶ充実してきました。", false},
      {90, Waxing, 1, 99, "正気充実。", false},
      {97, Waxing, 1, 99, "もうすぐ満月です。正気充実。", false},
      {99.5, Waning, 1, 99, "満月です。正気は充実しています。", false},
      {97, Waning, 1, 99, "正気はまだ十分充実しています。", false},
      {90, Waning, 1, 99, "少しずつ正気は衰えてきます。", false},
      {65, Waning, 1, 99, "正気は徐々に衰えてきました。", false},
      {35, Waning, 1, 99, "正気はだいぶ衰えています。", false},
      {15, Waning, 1, 99, "新月に近づいてきました。六淫外邪に注意。寫法は慎重に。", true},
      {5, Waning, 1, 99, "新月に近づいています。六淫外邪に注意。寫法は更に慎重に。", true},
      // A threshold set wide: the later band wins over "新月です".
      {15, Waning, 30, 99, "新月に近づいてきました。六淫外邪に注意。寫法は慎重に。", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "e " << c.e << " trend " << static_cast<int>(c.trend));
    const auto m = MoonMessageOf(c.e, c.trend, c.sinmoon, c.manmoon);
    // Ends the test when no line holds, since the checks below dereference m.
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->text, c.text);
    EXPECT_EQ(m->red, c.red);
  }
}

TEST(MoonMessageOf, NoLineHoldsOnABoundOrWithoutATrendInTheMiddle) {
  // 1 is not below sinmoon 1 and 99 is not above manmoon 99, so neither gets a line; 100 is above
  // 99 and still gets none.
  for (double bound : {1.0, 10.0, 20.0, 50.0, 80.0, 95.0, 99.0, 100.0})
    for (MoonTrend trend : {MoonTrend::Waxing, MoonTrend::Waning})
      EXPECT_EQ(Line(bound, trend), "") << bound;
  EXPECT_EQ(Line(50.5, MoonTrend::Neither), "");
  // "0.4" reads 0 and "99.9" reads 100: no percentage lies beyond them.
  EXPECT_EQ(Line(0.0, MoonTrend::Waxing, 0, 100), "");
  EXPECT_EQ(Line(99.99, MoonTrend::Neither, 0, 100), "");
}

// The thresholds also bound the neighbouring bands: with sinmoon 0, 0.1 gets code 1, and with
// manmoon 100, 99.99 gets code 3.
TEST(MoonCodeOf, BandsInOrderLaterWins) {
  const struct {
    double e;
    int sinmoon;
    int manmoon;
    std::optional<int> code;
  } cases[] = {
      {0.5, 1, 99, 0},  {1.5, 1, 99, 1},   {50, 1, 99, 2},   {85, 1, 99, 3},   {99.5, 1, 99, 4},
      {1, 1, 99, {}},   {20, 1, 99, {}},   {80, 1, 99, {}},  {99, 1, 99, {}},
      {0.1, 0, 100, 1}, {99.99, 0, 100, 3},
      {25, 30, 99, 2},  // below a wide new-moon threshold, yet the band 20..80 comes later
  };
  for (const auto& c : cases) EXPECT_EQ(MoonCodeOf(c.e, c.sinmoon, c.manmoon), c.code) << c.e;
}

TEST(NewMoonMarker, ThresholdAgainstTheShownPercentage) {
  EXPECT_EQ(LitPercentText(0.123456789012345), "0.12345678901");
  EXPECT_EQ(NewMoonMarker(1, "0.50000000000"), MarkerAction::Start);
  EXPECT_EQ(NewMoonMarker(1, "1.50000000000"), MarkerAction::Stop);
  // Equality takes neither side, so the marker is left alone at 1 against 1.0 and at 0 against
  // zero percent.
  EXPECT_EQ(NewMoonMarker(1, "1.00000000000"), MarkerAction::None);
  EXPECT_EQ(NewMoonMarker(0, "0.00000000000"), MarkerAction::None);
  EXPECT_EQ(NewMoonMarker(1, ""), MarkerAction::None);
}

}  // namespace
}  // namespace grellion2
