#include "timepoints/pointtable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace timepoints {
namespace {

using Pairs = std::array<std::pair<const char*, const char*>, kDoubleHourCount>;

PointTableView Fill(int year, int month, int day, int hour, int minute = 0) {
  return PointTableFill({year, month, day, hour, minute});
}

// Everything a fill shows but the date fields, which follow the input as given.
void ExpectSameTable(const PointTableView& a, const PointTableView& b, const char* name) {
  EXPECT_EQ(a.dayName, b.dayName) << name;
  for (int i = 0; i < kDoubleHourCount; ++i) {
    const PointTableRow& x = a.rows[static_cast<std::size_t>(i)];
    const PointTableRow& y = b.rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(std::tie(x.stemMeridian, x.stemPoint, x.numbersVessel, x.numbersPoint, x.hourStemVessel,
                       x.hourStemPoint, x.mainPoint, x.partnerPoint),
              std::tie(y.stemMeridian, y.stemPoint, y.numbersVessel, y.numbersPoint, y.hourStemVessel,
                       y.hourStemPoint, y.mainPoint, y.partnerPoint))
        << name << ", row " << i;
  }
}

void ExpectPairs(const PointTableView& view, const Pairs& pairs, const char* name) {
  for (int i = 0; i < kDoubleHourCount; ++i) {
    const PointTableRow& row = view.rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.mainPoint, pairs[static_cast<std::size_t>(i)].first) << name << ", row " << i;
    EXPECT_EQ(row.partnerPoint, pairs[static_cast<std::size_t>(i)].second) << name << ", row " << i;
  }
}

TEST(PointTableFill, HeaderNamesAndMarkedRow) {
  struct Case {
    const char* name;
    PointTableView view;
    std::array<std::string, 4> dateFields;
    const char* dayName;
    const char* hourName;
    int markedRow;
    const char* markedBranch;
  };
  const Case cases[] = {
      {"1 Jan 2000 12:00, a 戊午 day", Fill(2000, 1, 1, 12, 7), {"1", "1", "12", "7"}, "戊午", "戊午", 6, "午"},
      {"1 Jan 2000 23:30 is the 子 hour of 2 Jan", Fill(2000, 1, 1, 23, 30), {"1", "1", "23", "30"}, "己未", "甲子",
       0, "子"},
      {"2 Jan 2000 00:30, the same double hour", Fill(2000, 1, 2, 0, 30), {"1", "2", "0", "30"}, "己未", "甲子", 0,
       "子"},
      {"22:59 still keeps the day", Fill(2000, 1, 1, 22, 59), {"1", "1", "22", "59"}, "戊午", "癸亥", 11, "亥"},
      {"1 and 2 o'clock are 丑", Fill(2000, 1, 2, 2), {"1", "2", "2", "0"}, "己未", "乙丑", 1, "丑"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.view.dateFields, c.dateFields) << c.name;
    EXPECT_EQ(c.view.dayName, c.dayName) << c.name;
    EXPECT_EQ(c.view.hourName, c.hourName) << c.name;
    EXPECT_EQ(c.view.markedRow, c.markedRow) << c.name;
    EXPECT_EQ(c.view.markedBranch, c.markedBranch) << c.name;
  }
}

TEST(PointTableFill, AnHourOutsideTheDayMarksNoRow) {
  const PointTableView view = Fill(2000, 1, 1, 24);
  EXPECT_FALSE(view.markedRow);
  EXPECT_EQ(view.markedBranch, "");
  EXPECT_EQ(view.hourName, "");
  EXPECT_EQ(view.dayName, "戊午");  // the rows still describe the day
  EXPECT_EQ(view.rows[6].stemMeridian, "足陽明胃経");
}

// From 23:00 the whole table is the next civil day's, across the end of a month and of a
// year, with the date fields left as given.
TEST(PointTableFill, FromElevenAtNightTheTableIsTheNextDays) {
  struct Case {
    const char* name;
    PointTableView evening;
    PointTableView nextDay;
  };
  const Case cases[] = {
      {"1 Jan 2000 23:30", Fill(2000, 1, 1, 23, 30), Fill(2000, 1, 2, 12)},
      {"31 Jan 2024 23:05 (day 32)", Fill(2024, 1, 31, 23, 5), Fill(2024, 2, 1, 12)},
      {"29 Feb 2024 23:00", Fill(2024, 2, 29, 23), Fill(2024, 3, 1, 12)},
      {"30 Apr 2024 23:59", Fill(2024, 4, 30, 23, 59), Fill(2024, 5, 1, 12)},
      {"31 Dec 2024 23:00", Fill(2024, 12, 31, 23), Fill(2025, 1, 1, 12)},
      {"31 Dec 1999 23:00", Fill(1999, 12, 31, 23), Fill(2000, 1, 1, 12)},
  };
  for (const Case& c : cases) {
    ExpectSameTable(c.evening, c.nextDay, c.name);
    EXPECT_EQ(c.evening.markedRow, 0) << c.name;
    EXPECT_EQ(c.evening.dateFields[2], "23") << c.name;
  }
  EXPECT_EQ(Fill(2024, 12, 31, 23).dateFields[0], "12");
  EXPECT_EQ(Fill(2024, 12, 31, 23).dateFields[1], "31");
  // One hour earlier the day is still its own.
  EXPECT_NE(Fill(2024, 12, 31, 22).dayName, Fill(2025, 1, 1, 12).dayName);
}

TEST(PointTableFill, StemMethodColumnsOfAWuDay) {
  const PointTableView view = Fill(2000, 1, 1, 12);  // 戊午: the hours 壬子, 癸丑, ... 癸亥
  struct Case {
    int row;
    const char* meridian;
    const char* point;
  };
  const Case cases[] = {
      {1, "足少陰腎経", "復溜"},            // 癸丑 opens on a 戊 day
      {3, "足厥陰肝経", "曲泉"},            // 乙卯
      {5, "手厥陰心包経", "大陵(納包絡)"},  // 丁巳 takes its point into the pericardium
      {6, "足陽明胃経", "厲兌"},            // 戊午
      {7, "足太陰脾経", "なし"},            // 己未: no point at this hour on any day
      {11, "足少陰腎経", "(湧泉)"},         // 癸亥 opens on 癸 and 甲 days
  };
  for (const Case& c : cases) {
    EXPECT_EQ(view.rows[static_cast<std::size_t>(c.row)].stemMeridian, c.meridian) << "row " << c.row;
    EXPECT_EQ(view.rows[static_cast<std::size_t>(c.row)].stemPoint, c.point) << "row " << c.row;
  }
}

TEST(PointTableFill, EightVesselColumnsOfTheFirstOfJanuary2000) {
  const PointTableView view = Fill(2000, 1, 1, 9);
  struct Case {
    int row;
    EightVessel numbers;
    const char* numbersPoint;
    EightVessel hourStem;
    const char* hourStemPoint;
  };
  const Case cases[] = {
      {0, EightVessel::YinQiao, "照海", EightVessel::Chong, "公孫"},   // 壬子: 29 mod 9 = 2
      {1, EightVessel::Ren, "列缺", EightVessel::YangQiao, "申脈"},    // 癸丑: 27 mod 9 = 0
      {3, EightVessel::YangQiao, "申脈", EightVessel::YangQiao, "申脈"},  // 乙卯: 28 mod 9 = 1
      {4, EightVessel::YinWei, "内関", EightVessel::YinWei, "内関"},   // 丙辰: 26 mod 9 = 8
      {7, EightVessel::Dai, "臨泣", EightVessel::Ren, "列缺"},         // 己未: 31 mod 9 = 4
  };
  for (const Case& c : cases) {
    const PointTableRow& row = view.rows[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(row.numbersVessel, c.numbers) << "row " << c.row;
    EXPECT_EQ(row.numbersPoint, c.numbersPoint) << "row " << c.row;
    EXPECT_EQ(row.hourStemVessel, c.hourStem) << "row " << c.row;
    EXPECT_EQ(row.hourStemPoint, c.hourStemPoint) << "row " << c.row;
  }
  // On a day of divisor 6 (2 January, 己未): 戊辰 30 mod 6 = 0, 辛未 35 mod 6 = 5.
  const PointTableView next = Fill(2000, 1, 2, 9);
  EXPECT_EQ(next.rows[4].numbersVessel, EightVessel::Ren);
  EXPECT_EQ(next.rows[7].numbersVessel, EightVessel::YinQiao);
  // Every row of every day names a vessel by both methods.
  for (int d = 1; d <= 60; ++d)
    for (const PointTableRow& row : Fill(2024, 3, d, 12).rows) {
      EXPECT_TRUE(row.numbersVessel && !row.numbersPoint.empty()) << "day " << d;
      EXPECT_TRUE(row.hourStemVessel && !row.hourStemPoint.empty()) << "day " << d;
    }
}

TEST(PointTableFill, DayHourPairsFollowTheDayStem) {
  // 1 January 2000, a 戊 day: the 戊 row of the method.
  const Pairs wu = {{{"合谷", "中都"}, {"内関", "陽池"}, {"京骨", "通里"}, {"公孫", "丘墟"}, {"丘墟", "公孫"},
                     {"列缺", "腕骨"}, {"腕骨", "列缺"}, {"水泉", "衝陽"}, {"陽池", "内関"}, {"中都", "合谷"},
                     {"衝陽", "水泉"}, {"通里", "京骨"}}};
  ExpectPairs(Fill(2000, 1, 1, 12), wu, "1 Jan 2000 (戊午)");
}

// The days 壬子 and 癸丑 take pairs of their own, from 23:00 the evening before too.
TEST(PointTableFill, RenZiAndGuiChouDaysTakeTheirOwnPairs) {
  const Pairs renZi = {{{"京骨", "通里"}, {"列缺", "腕骨"}, {"丘墟", "公孫"}, {"内関", "陽池"}, {"腕骨", "列缺"},
                        {"水泉", "衝陽"}, {"衝陽", "水泉"}, {"中都", "合谷"}, {"合谷", "中都"}, {"通里", "京骨"},
                        {"陽池", "内関"}, {"公孫", "丘墟"}}};
  const Pairs guiChou = {{{"京骨", "通里"}, {"水泉", "衝陽"}, {"丘墟", "公孫"}, {"中都", "合谷"}, {"腕骨", "列缺"},
                          {"通里", "京骨"}, {"衝陽", "水泉"}, {"公孫", "丘墟"}, {"合谷", "中都"}, {"列缺", "腕骨"},
                          {"陽池", "内関"}, {"内関", "陽池"}}};
  // The 壬 and 癸 rows they replace.
  const Pairs ren = {{{"衝陽", "水泉"}, {"中都", "合谷"}, {"合谷", "中都"}, {"通里", "京骨"}, {"陽池", "内関"},
                      {"公孫", "丘墟"}, {"京骨", "通里"}, {"列缺", "腕骨"}, {"丘墟", "公孫"}, {"内関", "陽池"},
                      {"腕骨", "列缺"}, {"水泉", "衝陽"}}};

  ASSERT_EQ(Fill(2024, 2, 18, 9).dayName, "壬子");
  ExpectPairs(Fill(2024, 2, 18, 9), renZi, "18 Feb 2024");
  ExpectPairs(Fill(2024, 2, 18, 0), renZi, "18 Feb 2024, 00:00");
  ExpectPairs(Fill(2024, 2, 17, 23), renZi, "17 Feb 2024, 23:00");
  ASSERT_EQ(Fill(2024, 2, 19, 9).dayName, "癸丑");
  ExpectPairs(Fill(2024, 2, 19, 9), guiChou, "19 Feb 2024");
  ExpectPairs(Fill(2024, 2, 18, 23), guiChou, "18 Feb 2024, 23:00");
  // Sixty days on from 壬子 is 壬子 again; ten days on is a 壬 day of another branch.
  ExpectPairs(Fill(2024, 4, 18, 9), renZi, "18 Apr 2024");
  ASSERT_EQ(Fill(2024, 2, 28, 9).dayName, "壬戌");
  ExpectPairs(Fill(2024, 2, 28, 9), ren, "28 Feb 2024 (壬戌)");
}

}  // namespace
}  // namespace timepoints
