/*
 * Checks the table of sixty year rows against a written-out copy, then YearQiIndex on hand-picked
 * longitudes, then the same function fed with the sun's computed longitude through 2024. Row r
 * belongs to the years whose remainder by 60 is r, so 1984 (1984 − 33 × 60 = 4) is row 4, 甲子. The
 * second test passes plain numbers and needs no astronomy, while the third goes through RowAt,
 * which joins the frame, sun and row functions.
 */
#include "skycore/yearqi.h"

#include <gtest/gtest.h>

#include "skycore/frame.h"
#include "skycore/sun.h"

namespace sky {
namespace {

// The sixty rows as the table of the year's movement and qi prints them, r = 0 first.
TEST(SkyYearQi, SixtyRows) {
  // The columns have cycles of their own, which help to check an edit: movement repeats every 10
  // rows, heaven every 6, and earth is the heaven of three rows further on. Row 0 has earth 厥陰風木,
  // the heaven of row 3; rows 0 and 30 differ only in the name.
  const YearQiRow expected[60] = {
      {"庚申", "金運太過", "少陽相火", "厥陰風木"},
      {"辛酉", "水運不及", "陽明燥金", "少陰君火"},
      {"壬戌", "木運太過", "太陽寒水", "太陰湿土"},
      {"癸亥", "火運不及", "厥陰風木", "少陽相火"},
      {"甲子", "土運太過", "少陰君火", "陽明燥金"},
      {"乙丑", "金運不及", "太陰湿土", "太陽寒水"},
      {"丙寅", "水運太過", "少陽相火", "厥陰風木"},
      {"丁卯", "木運不及", "陽明燥金", "少陰君火"},
      {"戊辰", "火運太過", "太陽寒水", "太陰湿土"},
      {"己巳", "土運不及", "厥陰風木", "少陽相火"},
      {"庚午", "金運太過", "少陰君火", "陽明燥金"},
      {"辛未", "水運不及", "太陰湿土", "太陽寒水"},
      {"壬申", "木運太過", "少陽相火", "厥陰風木"},
      {"癸酉", "火運不及", "陽明燥金", "少陰君火"},
      {"甲戌", "土運太過", "太陽寒水", "太陰湿土"},
      {"乙亥", "金運不及", "厥陰風木", "少陽相火"},
      {"丙子", "水運太過", "少陰君火", "陽明燥金"},
      {"丁丑", "木運不及", "太陰湿土", "太陽寒水"},
      {"戊寅", "火運太過", "少陽相火", "厥陰風木"},
      {"己卯", "土運不及", "陽明燥金", "少陰君火"},
      {"庚辰", "金運太過", "太陽寒水", "太陰湿土"},
      {"辛巳", "水運不及", "厥陰風木", "少陽相火"},
      {"壬午", "木運太過", "少陰君火", "陽明燥金"},
      {"癸未", "火運不及", "太陰湿土", "太陽寒水"},
      {"甲申", "土運太過", "少陽相火", "厥陰風木"},
      {"乙酉", "金運不及", "陽明燥金", "少陰君火"},
      {"丙戌", "水運太過", "太陽寒水", "太陰湿土"},
      {"丁亥", "木運不及", "厥陰風木", "少陽相火"},
      {"戊子", "火運太過", "少陰君火", "陽明燥金"},
      {"己丑", "土運不及", "太陰湿土", "太陽寒水"},
      {"庚寅", "金運太過", "少陽相火", "厥陰風木"},
      {"辛卯", "水運不及", "陽明燥金", "少陰君火"},
      {"壬辰", "木運太過", "太陽寒水", "太陰湿土"},
      {"癸巳", "火運不及", "厥陰風木", "少陽相火"},
      {"甲午", "土運太過", "少陰君火", "陽明燥金"},
      {"乙未", "金運不及", "太陰湿土", "太陽寒水"},
      {"丙申", "水運太過", "少陽相火", "厥陰風木"},
      {"丁酉", "木運不及", "陽明燥金", "少陰君火"},
      {"戊戌", "火運太過", "太陽寒水", "太陰湿土"},
      {"己亥", "土運不及", "厥陰風木", "少陽相火"},
      {"庚子", "金運太過", "少陰君火", "陽明燥金"},
      {"辛丑", "水運不及", "太陰湿土", "太陽寒水"},
      {"壬寅", "木運太過", "少陽相火", "厥陰風木"},
      {"癸卯", "火運不及", "陽明燥金", "少陰君火"},
      {"甲辰", "土運太過", "太陽寒水", "太陰湿土"},
      {"乙巳", "金運不及", "厥陰風木", "少陽相火"},
      {"丙午", "水運太過", "少陰君火", "陽明燥金"},
      {"丁未", "木運不及", "太陰湿土", "太陽寒水"},
      {"戊申", "火運太過", "少陽相火", "厥陰風木"},
      {"己酉", "土運不及", "陽明燥金", "少陰君火"},
      {"庚戌", "金運太過", "太陽寒水", "太陰湿土"},
      {"辛亥", "水運不及", "厥陰風木", "少陽相火"},
      {"壬子", "木運太過", "少陰君火", "陽明燥金"},
      {"癸丑", "火運不及", "太陰湿土", "太陽寒水"},
      {"甲寅", "土運太過", "少陽相火", "厥陰風木"},
      {"乙卯", "金運不及", "陽明燥金", "少陰君火"},
      {"丙辰", "水運太過", "太陽寒水", "太陰湿土"},
      {"丁巳", "木運不及", "厥陰風木", "少陽相火"},
      {"戊午", "火運太過", "少陰君火", "陽明燥金"},
      {"己未", "土運不及", "太陰湿土", "太陽寒水"},
  };
  // EXPECT lets the loop go on after a mismatch, and the streamed r tells which row failed.
  for (int r = 0; r < 60; ++r) {
    const YearQiRow& row = YearQiRows()[r];
    EXPECT_EQ(row.name, expected[r].name) << r;
    EXPECT_EQ(row.movement, expected[r].movement) << r;
    EXPECT_EQ(row.heaven, expected[r].heaven) << r;
    EXPECT_EQ(row.earth, expected[r].earth) << r;
  }
}

// The row by the sun's longitude against L0 (about 280 at 1 January) and 300 (the Great
// Cold); a negative year counts from (year mod 60) + 60.
TEST(SkyYearQi, RowBySunLongitude) {
  struct Case {
    const char* name;
    int year;
    // days counts from the start of 1 January, so 9 stands for 10 January.
    double L, days;
    int row;
  };
  // L0 is 279.9 throughout. 289.5 lies between it and 300, so 1984 takes 4 − 1 = 3; 279.0 on day
  // 359 is short of L0 and keeps 4. Year −1 has remainder −1, giving 59, or 58 before the Great
  // Cold; −60 must give 0, not 60. A longitude of exactly 0 gives −1, which is no row.
  const Case cases[] = {
      {"1984, 10 January: the row before 甲子", 1984, 289.5, 9, 3},
      {"1984 from the Great Cold: 甲子", 1984, 300, 20, 4},
      {"1984 in summer", 1984, 100, 170, 4},
      {"1984 in December, short of L0", 1984, 279.0, 359, 4},
      {"1985 before the Great Cold: 甲子", 1985, 299.99, 19, 4},
      {"1985 after it: 乙丑", 1985, 301, 21, 5},
      {"year -1 after the Great Cold", -1, 310, 30, 59},
      {"year -1 before it", -1, 290, 10, 58},
      {"year -60", -60, 310, 30, 0},
      {"a longitude of exactly 0", 2024, 0, 79, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(YearQiIndex(c.year, c.L, 279.9, c.days), c.row) << c.name;
}

int RowAt(const SkyMoment& m) {
  const TickFrame f = TickFrameOf(m, 135);
  // Whole days come from the difference of the two jd0 values, and the clock time is added as a
  // fraction. Seconds are left out: 23:59:59 on 31 December 2024 counts as 365 + 23.983 / 24,
  // about 365.9993.
  const double days = f.time.jd0 + (m.hour + m.minute / 60.0) / 24 - TickTimeOf({m.year, 1, 1, 0, 0, 0}).jd0;
  return YearQiIndex(m.year, SunStep(f, 35).longitude, s11(m.year), days);
}

// 2024 by the sun's own longitude: the row of 2023 until the Great Cold of 20 January, then
// the row of 2024 to the end of the year. After the leap day the sun comes back to the
// longitude of 1 January early on 31 December (from 05:48:36); the year's row stays.
TEST(SkyYearQi, RowThroughALeapYear) {
  EXPECT_EQ(RowAt({2024, 1, 1, 0, 0, 0}), 43);
  EXPECT_EQ(RowAt({2024, 1, 5, 12, 0, 0}), 43);
  EXPECT_EQ(RowAt({2024, 1, 20, 0, 0, 0}), 43);
  EXPECT_EQ(RowAt({2024, 1, 21, 0, 0, 0}), 44);
  EXPECT_EQ(RowAt({2024, 1, 25, 12, 0, 0}), 44);
  EXPECT_EQ(RowAt({2024, 12, 31, 5, 48, 0}), 44);
  const SkyMoment lateOnTheLastDay{2024, 12, 31, 23, 59, 59};
  // The two checks below mean something only if the sun is already back at s11(2024), where
  // longitude alone would suggest January and row 43. ASSERT ends the test if that does not hold.
  ASSERT_GE(SunStep(TickFrameOf(lateOnTheLastDay, 135), 35).longitude, s11(2024));
  EXPECT_EQ(RowAt({2024, 12, 31, 6, 0, 0}), 44);
  EXPECT_EQ(RowAt(lateOnTheLastDay), 44);
  // 2025 has remainder 45, less one before the Great Cold: row 44 carries on over the new year.
  EXPECT_EQ(RowAt({2025, 1, 1, 0, 0, 0}), 44);
  EXPECT_EQ(RowAt({2023, 12, 31, 23, 0, 0}), 43);
}

}  // namespace
}  // namespace sky
