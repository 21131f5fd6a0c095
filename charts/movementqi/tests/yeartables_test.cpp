/*
 * Checks the three year tables against rules rather than against a second copy of their rows. The
 * movement and revenge tables are compared with positions in the five-phase cycle, worked out by
 * the small helpers at the top, and the guest qi with what the engine gives for sixty years. Exact
 * texts are spelled out where no cycle rule covers them, such as the seasons, and for unknown
 * keys.
 */
#include "movementqi/yeartables.h"

#include "engine/movementqi.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace movementqi {
namespace {

// The phases in generating order; each overcomes the one two places on.
constexpr std::array<std::string_view, 5> kPhases{"木", "火", "土", "金", "水"};

// Gives -1 for a character that is not a phase, which callers must rule out before using the
// result as an index.
int PhaseIndex(std::string_view phase) {
  for (std::size_t i = 0; i < kPhases.size(); ++i)
    if (kPhases[i] == phase) return static_cast<int>(i);
  return -1;
}
// Accepts -5 and up: adding 5 first keeps the remainder from going negative, so wood minus two,
// -2, becomes 3, metal.
std::string Movement(int phase) { return std::string(kPhases[static_cast<std::size_t>((phase + 5) % 5)]) + "運"; }
// The phase of a qi is its last character (three bytes in UTF-8).
int QiPhase(std::string_view qi) { return PhaseIndex(qi.substr(qi.size() - 3)); }

TEST(AnnualMovementEffects, MovementColumnsFollowTheOvercomingCycle) {
  for (int phase = 0; phase < 5; ++phase) {
    // For wood, phase 0, the four names are 木運, 土運, 金運 and 火運. In excess wood wins and metal takes
    // revenge; in deficiency metal wins and fire, the child, takes revenge.
    const std::string own = Movement(phase);
    const std::string overcomes = Movement(phase + 2);
    const std::string overcomeBy = Movement(phase - 2);
    const std::string child = Movement(phase + 1);
    SCOPED_TRACE(own);

    // Excess: the year's movement wins, suppresses what it overcomes, is revenged by what
    // overcomes it, and the suppressed movement erupts.
    const MovementEffects excess = AnnualMovementEffects(own + "太過");
    EXPECT_EQ(excess[kWinning], own);
    EXPECT_EQ(excess[kSuppressed], overcomes);
    EXPECT_EQ(excess[kRevenging], overcomeBy);
    EXPECT_EQ(excess[kErupting], overcomes);

    // Deficiency: what overcomes the year wins, the year is suppressed, its child revenges it.
    const MovementEffects deficiency = AnnualMovementEffects(own + "不及");
    EXPECT_EQ(deficiency[kWinning], overcomeBy);
    EXPECT_EQ(deficiency[kSuppressed], own);
    EXPECT_EQ(deficiency[kRevenging], child);
    EXPECT_EQ(deficiency[kErupting], "なし");

    // The seasons follow no cycle rule here, so this loop asks only that they are filled in; the
    // next test compares some of them word for word.
    for (const MovementEffects& row : {excess, deficiency}) {
      EXPECT_FALSE(row[kVictorySeason].empty());
      EXPECT_FALSE(row[kRevengeSeason].empty());
    }
  }
}

TEST(AnnualMovementEffects, SeasonsAsStoredAndUnknownKeysGiveSixEmptyTexts) {
  EXPECT_EQ(AnnualMovementEffects("火運太過"),
            (MovementEffects{"火運", "夏,長夏,秋", "金運", "水運", "秋", "金運"}));
  EXPECT_EQ(AnnualMovementEffects("水運不及"),
            (MovementEffects{"土運", "四維,長夏 ", "水運", "木運", "不時", "なし"}))
      << "the season of the victory ends in a plain blank";
  EXPECT_EQ(AnnualMovementEffects("土運太過")[kRevengeSeason], "不時");
  for (const char* key : {"", "木運", "木運太過 ", "少陽相火"}) EXPECT_EQ(AnnualMovementEffects(key), MovementEffects{}) << key;
}

TEST(IntervalQiTables, AgreeWithTheEngineGuestQiOfEveryStepForAllSixtyYears) {
  struct Edition {
    double oukei;
    // The first value is the boundary plus 30 and the others follow 60 apart, wrapping at 360:
    // from 300 come 330, then 390 read as 30, and so on.
    std::array<double, 6> middleOfStep;  // a longitude inside each of the six steps
  };
  const Edition editions[] = {{300, {330, 30, 90, 150, 210, 270}}, {315, {345, 45, 105, 165, 225, 285}}};
  for (const Edition& e : editions) {
    // Sixty consecutive years cover every stem and branch pair once.
    for (int year = 1980; year < 2040; ++year) {
      SCOPED_TRACE(year);
      const std::string heaven = engine::HeavenQiOfYear(year, 100, 280, e.oukei);
      const std::string earth = engine::EarthQiOfYear(year, 100, 280, e.oukei);
      const auto steps = IntervalQiTables(heaven);
      ASSERT_TRUE(steps.has_value()) << heaven;
      // Puts the heaven qi in third place and the earth qi in sixth, so that the index runs
      // through the six steps in order.
      const std::array<std::string, 6> all{(*steps)[0], (*steps)[1], heaven, (*steps)[2], (*steps)[3], earth};
      for (std::size_t s = 0; s < 6; ++s)
        EXPECT_EQ(all[s], engine::GuestQi(heaven, e.middleOfStep[s], e.oukei)) << "step " << s + 1;
    }
  }
}

TEST(IntervalQiTables, AnythingButOneOfTheSixQiGivesNothing) {
  // The second key is a text RevengeQiTable can return, but it names two qi at once and is no key
  // here.
  for (const char* key : {"", "少陰少陽", "厥陰", "厥陰風木 "}) EXPECT_FALSE(IntervalQiTables(key).has_value()) << key;
}

TEST(RevengeQiTable, TheRevengingQiOvercomesThePrevailingOne) {
  for (std::string_view qi : engine::kQiHostOrder) {
    SCOPED_TRACE(std::string(qi));
    const std::string revenging = RevengeQiTable(qi);
    const int prevailing = QiPhase(qi);
    // Metal is handled apart because its answer ends in 陽, which is not a phase, so QiPhase would
    // return -1 for it.
    if (kPhases[static_cast<std::size_t>(prevailing)] == "金") {
      EXPECT_EQ(revenging, "少陰少陽") << "both fire qi in one text";
      continue;
    }
    const int phase = QiPhase(revenging);
    ASSERT_GE(phase, 0) << revenging;
    // Wood is 0 and is revenged by metal, 3: (3 + 2) % 5 gives 0 again.
    EXPECT_EQ((phase + 2) % 5, prevailing);
  }
  EXPECT_EQ(RevengeQiTable("少陽相火"), "太陽寒水");
  for (const char* key : {"", "少陰少陽", "木運"}) EXPECT_EQ(RevengeQiTable(key), "") << key;
}

TEST(YearTables, AYiMaoYearTakesTheEngineHeavenQi) {
  // 2035 (乙卯): the branch 卯 puts 陽明燥金 above and 少陰君火 below.
  const std::string heaven = engine::HeavenQiOfYear(2035, 100, 280, 300);
  // Longitude 100 lies past the equinox and below the year start of 280, so the engine takes 2035
  // itself and not the year before.
  const std::string earth = engine::EarthQiOfYear(2035, 100, 280, 300);
  EXPECT_EQ(heaven, "陽明燥金");
  EXPECT_EQ(earth, "少陰君火");
  EXPECT_EQ(IntervalQiTables(heaven), (std::array<std::string, 4>{"太陰湿土", "少陽相火", "太陽寒水", "厥陰風木"}));
  EXPECT_EQ(RevengeQiTable(heaven), "少陰少陽");
  EXPECT_EQ(RevengeQiTable(earth), "太陽寒水");
}

}  // namespace
}  // namespace movementqi
