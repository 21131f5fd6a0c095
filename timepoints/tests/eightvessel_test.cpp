/*
 * Checks the two ways from a day and hour to a vessel, and the texts of the vessels. The expected
 * numbers come from small index formulas in this file, so the library's tables are tested against
 * rules and not against a copy. The first test runs these over every combination of stems and
 * branches; others pin stated days, texts that have no number, and both vessel lookups. One test
 * runs through the whole value range of EightVessel to show that numbers beyond the eight read as
 * empty.
 */
#include "timepoints/eightvessel.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <type_traits>

namespace timepoints {
namespace {

// The formulas below rest on this order: s % 5 joins the stems that share a number, such as 甲 and
// 己, and an even index is a yang stem.
constexpr std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};

// The numbers of the method by the rules they come from: the day's stem by its
// pair (甲己 10, 乙庚 9, 丙辛 7, 丁壬 8, 戊癸 7); the day's branch by its phase (wood
// 寅卯 8, fire 巳午 7, earth 辰戌丑未 10, metal 申酉 9, water 亥子 7); the hour's stem
// from 9 down by pair; the hour's branch from 9 down by opposite pair (子午 9 ... 巳亥 4);
// divisor 9 on yang stem days and 6 on yin.
int DayStemNumber(int s) { return std::array{10, 9, 7, 8, 7}[s % 5]; }
// Indexed in the order of kBranches, so the first and last entries, 子 and 亥, are the two water
// branches with 7.
int DayBranchNumber(int b) { return std::array{7, 10, 8, 8, 10, 7, 7, 10, 9, 9, 10, 7}[b]; }
// From 9 for 甲 and 己 down to 9 - 4 = 5 for 戊 and 癸.
int HourStemNumber(int s) { return 9 - s % 5; }
// Branches six places apart share a number: 卯 (3) and 酉 (9) both give 9 - 3 = 6.
int HourBranchNumber(int b) { return 9 - b % 6; }
int Divisor(int dayStem) { return dayStem % 2 == 0 ? 9 : 6; }

// Runs through 10 * 12 * 10 * 12 = 14400 combinations. Many of them, such as 甲 with 丑, are no day
// or hour of the cycle, but the functions take the four texts separately and must add them all the
// same.
TEST(EightMethodRemainder, EveryCombinationFollowsTheNumbers) {
  int mismatches = 0;
  for (int ds = 0; ds < 10; ++ds)
    for (int db = 0; db < 12; ++db)
      for (int hs = 0; hs < 10; ++hs)
        for (int hb = 0; hb < 12; ++hb) {
          const int sum = DayStemNumber(ds) + DayBranchNumber(db) + HourStemNumber(hs) + HourBranchNumber(hb);
          const int expected = sum % Divisor(ds);
          const std::optional<int> r = EightMethodRemainder(kStems[ds], kBranches[db], kStems[hs], kBranches[hb]);
          const std::optional<int> s = EightMethodSum(kStems[ds], kBranches[db], kStems[hs], kBranches[hb]);
          // An empty optional differs from any number, so a missing result counts as a mismatch.
          // The counter rises only on a mismatch, and just the first five are printed, which keeps
          // a broken table from flooding the output while the total stays exact.
          if ((r != expected || s != sum) && mismatches++ < 5)
            ADD_FAILURE() << kStems[ds] << kBranches[db] << " day, " << kStems[hs] << kBranches[hb]
                          << " hour: expected " << sum << " and " << expected;
        }
  EXPECT_EQ(mismatches, 0);
}

// The four numbers and the divisor one by one, as the numbers program shows them; a
// name out of its place has none.
TEST(EightMethodNumbers, EachNameItsNumberAndNoneOutOfPlace) {
  for (int s = 0; s < 10; ++s) {
    // The qualified name reaches the library function. The plain name means the index formula
    // above, which hides the library's function inside this unnamed namespace.
    EXPECT_EQ(timepoints::DayStemNumber(kStems[s]), DayStemNumber(s)) << kStems[s];
    EXPECT_EQ(timepoints::HourStemNumber(kStems[s]), HourStemNumber(s)) << kStems[s];
    EXPECT_EQ(timepoints::EightMethodDivisor(kStems[s]), Divisor(s)) << kStems[s];
  }
  for (int b = 0; b < 12; ++b) {
    EXPECT_EQ(timepoints::DayBranchNumber(kBranches[b]), DayBranchNumber(b)) << kBranches[b];
    EXPECT_EQ(timepoints::HourBranchNumber(kBranches[b]), HourBranchNumber(b)) << kBranches[b];
  }
  // A branch, a whole day name and a stem with a blank must all fail, which shows that the text is
  // compared in full and not by its first character.
  for (const char* other : {"", "子", "甲子", "甲 "}) {
    EXPECT_FALSE(timepoints::DayStemNumber(other)) << other;
    EXPECT_FALSE(timepoints::HourStemNumber(other)) << other;
    EXPECT_FALSE(timepoints::EightMethodDivisor(other)) << other;
  }
  for (const char* other : {"", "甲", "子午", "子 "}) {
    EXPECT_FALSE(timepoints::DayBranchNumber(other)) << other;
    EXPECT_FALSE(timepoints::HourBranchNumber(other)) << other;
  }
}

TEST(EightMethodRemainder, StatedDays) {
  struct Case {
    const char* name;
    const char* dayStem;
    const char* dayBranch;
    const char* hourStem;
    const char* hourBranch;
    int remainder;
    EightVessel vessel;
    const char* point;
  };
  // The number in each name is the sum before the division. 戊 days divide by 9 (28 leaves 1), 己
  // days by 6 (35 leaves 5), so both divisors are covered.
  const Case cases[] = {
      {"1 Jan 2000 (戊午), 乙卯 hour: 28", "戊", "午", "乙", "卯", 1, EightVessel::YangQiao, "申脈"},
      {"1 Jan 2000, 丙辰 hour: 26", "戊", "午", "丙", "辰", 8, EightVessel::YinWei, "内関"},
      {"1 Jan 2000, 己未 hour: 31", "戊", "午", "己", "未", 4, EightVessel::Dai, "臨泣"},
      {"1 Jan 2000, 癸丑 hour: 27", "戊", "午", "癸", "丑", 0, EightVessel::Ren, "列缺"},
      {"1 Jan 2000, 壬子 hour: 29", "戊", "午", "壬", "子", 2, EightVessel::YinQiao, "照海"},
      {"2 Jan 2000 (己未), 戊辰 hour: 30", "己", "未", "戊", "辰", 0, EightVessel::Ren, "列缺"},
      {"2 Jan 2000, 辛未 hour: 35", "己", "未", "辛", "未", 5, EightVessel::YinQiao, "照海"},
      {"2 Jan 2000, 丁卯 hour: 32", "己", "未", "丁", "卯", 2, EightVessel::YinQiao, "照海"},
  };
  for (const Case& c : cases) {
    const std::optional<int> r = EightMethodRemainder(c.dayStem, c.dayBranch, c.hourStem, c.hourBranch);
    // Ends the test on a wrong or missing remainder, because the lines below dereference it.
    ASSERT_EQ(r, c.remainder) << c.name;
    EXPECT_EQ(RemainderVessel(*r), c.vessel) << c.name;
    EXPECT_EQ(VesselOpeningPoint(*RemainderVessel(*r)), c.point) << c.name;
  }
}

TEST(EightMethodRemainder, NoValueForATextOutsideTheCycle) {
  struct Case {
    const char* name;
    const char* dayStem;
    const char* dayBranch;
    const char* hourStem;
    const char* hourBranch;
  };
  // Each case spoils one of the four texts and leaves the others valid, so every argument is shown
  // to be needed. A bad day stem takes away the divisor as well as a number.
  const Case cases[] = {
      {"empty day stem (no divisor)", "", "午", "乙", "卯"},
      {"a branch as day stem", "子", "午", "乙", "卯"},
      {"a day name as day stem", "戊午", "午", "乙", "卯"},
      {"empty day branch", "戊", "", "乙", "卯"},
      {"a stem as day branch", "戊", "甲", "乙", "卯"},
      {"empty hour stem", "戊", "午", "", "卯"},
      {"a branch as hour stem", "戊", "午", "子", "卯"},
      {"empty hour branch", "戊", "午", "乙", ""},
      {"a stem with a trailing blank", "戊 ", "午", "乙", "卯"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(EightMethodRemainder(c.dayStem, c.dayBranch, c.hourStem, c.hourBranch)) << c.name;
    // The sum must be missing as well, so the lack of a remainder does not come from the divisor
    // alone.
    EXPECT_FALSE(EightMethodSum(c.dayStem, c.dayBranch, c.hourStem, c.hourBranch)) << c.name;
  }
}

TEST(EightVessels, NamesPointsAndTheTwoLookups) {
  struct Vessel {
    EightVessel vessel;
    const char* name;
    const char* point;
  };
  // Ties each enumerator to its texts by name, so a change in the order of the type that is not
  // followed in the library's table fails here.
  const Vessel vessels[] = {
      {EightVessel::Du, "督脈", "後谿"},         {EightVessel::Ren, "任脈", "列缺"},
      {EightVessel::YangWei, "陽維脈", "外関"},  {EightVessel::YinWei, "陰維脈", "内関"},
      {EightVessel::YangQiao, "陽蹻脈", "申脈"}, {EightVessel::YinQiao, "陰蹻脈", "照海"},
      {EightVessel::Chong, "衝脈", "公孫"},      {EightVessel::Dai, "帯脈", "臨泣"},
  };
  for (const Vessel& v : vessels) {
    EXPECT_EQ(VesselName(v.vessel), v.name);
    EXPECT_EQ(VesselOpeningPoint(v.vessel), v.point) << v.name;
  }

  // YinQiao stands at both 2 and 5, so a remainder leads to one vessel but a vessel does not lead
  // back to one remainder.
  const EightVessel byRemainder[] = {EightVessel::Ren,     EightVessel::YangQiao, EightVessel::YinQiao,
                                     EightVessel::YangWei, EightVessel::Dai,      EightVessel::YinQiao,
                                     EightVessel::Chong,   EightVessel::Du,       EightVessel::YinWei};
  for (int r = 0; r <= 8; ++r) EXPECT_EQ(RemainderVessel(r), byRemainder[r]) << r;
  // The nearest values outside 0 to 8 on either side.
  EXPECT_FALSE(RemainderVessel(-1));
  EXPECT_FALSE(RemainderVessel(9));

  // In the order of kStems. Chong and YangQiao come twice, for 甲 and 壬 and for 乙 and 癸, which lets
  // ten stems share eight vessels.
  const EightVessel byHourStem[] = {EightVessel::Chong,  EightVessel::YangQiao, EightVessel::YinWei,
                                    EightVessel::YinQiao, EightVessel::Dai,     EightVessel::Ren,
                                    EightVessel::YangWei, EightVessel::Du,      EightVessel::Chong,
                                    EightVessel::YangQiao};
  for (int s = 0; s < 10; ++s) EXPECT_EQ(HourStemVessel(kStems[s]), byHourStem[s]) << kStems[s];
  EXPECT_FALSE(HourStemVessel(""));
  EXPECT_FALSE(HourStemVessel("子"));
  // A full hour name is refused; the caller has to pass its stem alone.
  EXPECT_FALSE(HourStemVessel("乙卯"));
}

// Every value the type can hold, the eight and any other number cast to it: the eight
// have their texts, the rest read as empty and never past the table.
TEST(EightVessel, EveryValueOfTheTypeIsLookedUpSafely) {
  using Underlying = std::underlying_type_t<EightVessel>;
  // The counter is an int so that it can step past the largest value and end the loop. This needs
  // an underlying type narrower than int.
  for (int i = std::numeric_limits<Underlying>::min(); i <= std::numeric_limits<Underlying>::max(); ++i) {
    const auto vessel = static_cast<EightVessel>(static_cast<Underlying>(i));
    // The eight vessels are numbered from 0 without gaps, so this range is exactly the set of
    // values with texts.
    const bool known = i >= 0 && i < kEightVesselCount;
    EXPECT_EQ(VesselName(vessel).empty(), !known) << i;
    EXPECT_EQ(VesselOpeningPoint(vessel).empty(), !known) << i;
  }
}

// The text after << is the full hour name the stem belongs to, printed only when the check fails.
TEST(HourStemVessel, StatedHours) {
  EXPECT_EQ(HourStemVessel("乙"), EightVessel::YangQiao) << "乙卯";
  EXPECT_EQ(HourStemVessel("己"), EightVessel::Ren) << "己未";
  EXPECT_EQ(HourStemVessel("壬"), EightVessel::Chong) << "壬子";
}

}  // namespace
}  // namespace timepoints
