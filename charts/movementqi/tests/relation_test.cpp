#include "movementqi/relation.h"

#include "engine/movementqi.h"
#include "engine/sun.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace movementqi {
namespace {

enum Phase { kWood, kFire, kEarth, kMetal, kWater, kNone };

// Each phase generates the next: wood, fire, earth, metal, water.
bool Generates(Phase a, Phase b) { return (a + 1) % 5 == b; }
// Each overcomes the one two places on: wood earth water fire metal.
bool Overcomes(Phase a, Phase b) { return (a + 2) % 5 == b; }

// Stem 0..9 = 甲..癸, branch 0..11 = 子..亥 of year index k (k = 4 is 甲子).
int StemOf(int k) { return (k + 56) % 60 % 10; }
int BranchOf(int k) { return (k + 56) % 60 % 12; }

// The movement of the stem: 甲己 earth, 乙庚 metal, 丙辛 water, 丁壬 wood, 戊癸 fire.
Phase MovementPhase(int stem) {
  constexpr std::array<Phase, 5> kByStem{kEarth, kMetal, kWater, kWood, kFire};
  return kByStem[static_cast<std::size_t>(stem % 5)];
}
bool Excess(int stem) { return stem % 2 == 0; }  // 甲 丙 戊 庚 壬
// 子午 fire, 丑未 earth, 寅申 fire, 卯酉 metal, 辰戌 water, 巳亥 wood.
Phase HeavenPhase(int branch) {
  constexpr std::array<Phase, 6> kByBranch{kFire, kEarth, kFire, kMetal, kWater, kWood};
  return kByBranch[static_cast<std::size_t>(branch % 6)];
}
// 子午 metal, 丑未 water, 寅申 wood, 卯酉 fire, 辰戌 earth, 巳亥 fire.
Phase EarthPhase(int branch) {
  constexpr std::array<Phase, 6> kByBranch{kMetal, kWater, kWood, kFire, kEarth, kFire};
  return kByBranch[static_cast<std::size_t>(branch % 6)];
}
// The own seat: 卯 wood, 午 fire, 酉 metal, 子 water, 辰戌丑未 earth, 寅申巳亥 none.
Phase OwnSeat(int branch) {
  constexpr std::array<Phase, 12> kByBranch{kWater, kEarth, kNone, kWood,  kEarth, kNone,
                                            kFire,  kEarth, kNone, kMetal, kEarth, kNone};
  return kByBranch[static_cast<std::size_t>(branch)];
}

// The class of a year by the doctrine's definitions, first match wins.
std::string ClassByRule(int k) {
  const Phase m = MovementPhase(StemOf(k));
  const bool excess = Excess(StemOf(k));
  const Phase h = HeavenPhase(BranchOf(k));
  const Phase e = EarthPhase(BranchOf(k));
  const Phase seat = OwnSeat(BranchOf(k));
  if (m == h && m == seat) return "太乙天符";
  if (m == h) return "天符";
  if (excess && m == e && m == seat) return "同天符，歳会";
  if (m == seat) return "歳会";
  if (excess && m == e) return "同天符";
  if (!excess && m == e) return "同歳会";
  if (Generates(h, m)) return "相生・六気中心　順化";
  if (Overcomes(h, m)) return "相克・六気中心　天刑";
  if (Generates(m, h)) return "相生・五運中心　小逆";
  if (Overcomes(m, h)) return "相克・五運中心　不和";
  return "no rule holds";
}

constexpr int kBase = 1980;  // a multiple of 60: year kBase + k has index k
constexpr double kYearStart = 280.2;

TEST(MovementQiRelationExtended, EveryYearFollowsTheFivePhaseRulesInEachBand) {
  for (int k = 0; k < 60; ++k) {
    SCOPED_TRACE(k);
    const std::string rule = ClassByRule(k);
    ASSERT_NE(rule, "no rule holds");
    // The civil year's own bands: after the equinox, and from the boundary to the equinox.
    std::string ownYear = rule;
    std::string fromBoundary = rule;
    if (k == 44) ownYear = fromBoundary = "同天符、歳会";  // 甲辰 in its own civil year
    if (k == 5) fromBoundary += "　";                    // 乙丑 from the boundary
    for (double oukei : {300.0, 315.0}) {
      EXPECT_EQ(MovementQiRelationExtended(kBase + k, 100, kYearStart, oukei), ownYear);
      EXPECT_EQ(MovementQiRelationExtended(kBase + k, 359.9, kYearStart, oukei), fromBoundary);
      // January of the next civil year, before the boundary.
      EXPECT_EQ(MovementQiRelationExtended(kBase + k + 1, 290, kYearStart, oukei), rule);
    }
  }
}

TEST(MovementQiRelationExtended, NamesTheSameYearAsTheEngineAndOnlyAddsTheRelationsName) {
  // Away from 甲辰, whose commas differ, every text begins with the engine's class.
  for (int year = 1900; year < 2100; ++year) {
    for (double longitude : {5.0, 150.0, 285.0, 305.0, 320.0}) {
      const std::string engineText = engine::MovementQiRelation(year, longitude, kYearStart, 315);
      const std::string extended = MovementQiRelationExtended(year, longitude, kYearStart, 315);
      if (engineText.starts_with("同天符")) continue;
      ASSERT_TRUE(extended.starts_with(engineText)) << year << " " << longitude;
    }
  }
}

TEST(MovementQiRelationExtended, DatedYearsAndBandEdges) {
  const struct {
    const char* name;
    int year;
    double longitude;
    double oukei;
    const char* expected;
  } cases[] = {
      {"2024 before the boundary: 癸卯", 2024, 290, 300, "同歳会"},
      {"2024 on the boundary: 甲辰", 2024, 300, 300, "同天符、歳会"},
      {"2024 after the equinox", 2024, 100, 300, "同天符、歳会"},
      {"2025 January: 甲辰 through the next year", 2025, 290, 300, "同天符，歳会"},
      {"2025 on the boundary: 乙巳", 2025, 300, 300, "相克・五運中心　不和"},
      {"315: 2025 between 300 and 315", 2025, 305, 315, "同天符，歳会"},
      {"315: 2025 on the boundary", 2025, 315, 315, "相克・五運中心　不和"},
      {"1985 乙丑 from the boundary", 1985, 330, 300, "相生・六気中心　順化　"},
      {"1985 乙丑 after the equinox", 1985, 30, 300, "相生・六気中心　順化"},
      {"1986 January: 乙丑", 1986, 290, 300, "相生・六気中心　順化"},
      {"2035 乙卯", 2035, 100, 300, "天符"},
      {"-60 as index 0: 庚申", -60, 100, 300, "相克・六気中心　天刑"},
      {"-60 before the boundary: 己未", -60, 290, 300, "太乙天符"},
      {"any boundary: 290 turns the year at 290", 2025, 295, 290, "相克・五運中心　不和"},
      {"L = 0", 2024, 0, 300, ""},
      {"L = 360", 2024, 360, 300, ""},
      {"a negative year", -1, 100, 300, ""},
      {"a negative year from the boundary", -1, 330, 300, ""},
      {"a negative year in January", -1, 290, 300, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MovementQiRelationExtended(c.year, c.longitude, kYearStart, c.oukei), c.expected) << c.name;
  }
}

TEST(MovementQiRelationExtended, TurnsAtTheRealYearStartAndAtTheBoundary) {
  double year = 2025;
  const double yearStart = engine::SunLongitudeAtYearStart(year);
  // At 00:00 on 1 January the sun stands at the year start: the year before still holds.
  EXPECT_EQ(MovementQiRelationExtended(2025, yearStart, yearStart, 300), "同天符，歳会");
  EXPECT_EQ(MovementQiRelationExtended(2025, yearStart - 1e-9, yearStart, 300), "相克・五運中心　不和");
  EXPECT_EQ(MovementQiRelationExtended(2025, 299.999, yearStart, 300), "同天符，歳会");
  EXPECT_EQ(MovementQiRelationExtended(2025, 300, yearStart, 300), "相克・五運中心　不和");
}

}  // namespace
}  // namespace movementqi
