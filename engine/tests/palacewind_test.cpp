/*
 * Checks the lookup from a longitude in degrees to one of eight 45-degree bands and the four texts
 * that belong to it. One test pins the texts in both spacings, another shows that a value without
 * a band gives index -1 and an empty row, and the last checks the band table itself for symmetry.
 */
#include "engine/palacewind.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace engine {
namespace {

using Row = std::array<std::string, 4>;

TEST(PalaceWind, EveryBandInBothSpellings) {
  struct Case {
    double L;
    Row chart;
    Row panel;
  };
  const Case cases[] = {
      {290.3, {"叶蟄宮", "大剛風", "北風", "南風"}, {"叶蟄宮", "大剛風", "北  風", "南  風"}},
      {315.5, {"天留宮", "凶 風", "北東風", "南西風"}, {"天留宮", "凶  風", "北東風", "南西風"}},
      {0.001, {"倉門宮", "嬰児風", "東風", "西風"}, {"倉門宮", "嬰児風", "東  風", "西  風"}},
      {44.999, {"倉門宮", "嬰児風", "東風", "西風"}, {"倉門宮", "嬰児風", "東  風", "西  風"}},
      {45.001, {"陰洛宮", "弱 風", "東南風", "北西風"}, {"陰洛宮", "弱  風", "東南風", "北西風"}},
      {100, {"上天宮", "大弱風", "南風", "北風"}, {"上天宮", "大弱風", "南  風", "北  風"}},
      {179.999, {"玄委宮", "謀 風", "南西風", "北東風"}, {"玄委宮", "謀  風", "南西風", "北東風"}},
      {200, {"倉果宮", "剛 風", "西風", "東風"}, {"倉果宮", "剛  風", "西  風", "東  風"}},
      {269.999, {"新洛宮", "折 風", "北西風", "東南風"}, {"新洛宮", "折  風", "北西風", "東南風"}},
      {359.999, {"天留宮", "凶 風", "北東風", "南西風"}, {"天留宮", "凶  風", "北東風", "南西風"}},
  };
  // The spacings differ only in blanks: 凶風 has one between its characters for the chart and two
  // for the panel, while 北風 is unspaced in the chart and gets two in the panel.
  for (const Case& c : cases) {
    EXPECT_EQ(PalaceWindRow(c.L, PalaceWindSpacing::kChart), c.chart) << c.L;
    EXPECT_EQ(PalaceWindRow(c.L, PalaceWindSpacing::kPanel), c.panel) << c.L;
  }
}

TEST(PalaceWind, NoBandOnItsBoundsOrOutsideTheCircle) {
  // NaN belongs here because every ordered comparison with it is false.
  for (double L : {0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0, 360.0, -0.5, 360.5,
                   std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(PalaceWindBandOf(L), -1) << L;
    EXPECT_EQ(PalaceWindRow(L, PalaceWindSpacing::kChart), Row{}) << L;
  }
}

TEST(PalaceWind, TheVoidWindBlowsFromOppositeTheRealWind) {
  // Band k + 4 lies opposite band k: its real wind is band k's void wind.
  for (std::size_t k = 0; k < 4; ++k) {
    // Both directions are compared, so four passes cover all eight bands.
    EXPECT_EQ(kPalaceWindBands[k].voidWind, kPalaceWindBands[k + 4].realWind) << k;
    EXPECT_EQ(kPalaceWindBands[k].realWind, kPalaceWindBands[k + 4].voidWind) << k;
  }
}

}  // namespace
}  // namespace engine
