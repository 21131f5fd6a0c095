/*
 * Checks the conversion of civil dates to a lunisolar month and day, first against stated dates
 * and then by walking the covered days in order. LunisolarDateOf gives a month label and a day, or
 * nothing outside the table; LunarMonthOf and LunarDayOf give the same as text, empty where there
 * is no date. The stated cases pin single values, and the walk shows that one month runs into the
 * next without a gap. Days up to 31 are accepted in shorter months too and count on from the
 * month's last day.
 */
#include "realtime/lunisolar.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <utility>

namespace orrindel {
namespace {

// One civil date and the two texts wanted for it. A leap month has 閏 before its number, as in 閏5.
struct Expected {
  const char* name;
  int year, month, day;
  const char* monthText;
  const char* dayText;
};

// EXPECT is used so that a wrong month does not hide a wrong day, and the name is printed because
// a failure reports this line whichever case it came from.
void ExpectShown(const Expected& c) {
  EXPECT_EQ(LunarMonthOf(c.year, c.month, c.day), c.monthText) << c.name;
  EXPECT_EQ(LunarDayOf(c.year, c.month, c.day), c.dayText) << c.name;
}

// Many cases sit beside a cut, the civil day on which a new lunisolar month opens. In July 2000
// the cuts fall on the 2nd and the 31st, so month 6 lasts 29 days. In February 2003 the 28th is
// day 28 and no later cut follows, so the month runs on to day 30 on 2 March.
TEST(Lunisolar, StatedDates) {
  const Expected cases[] = {
      {"first covered day", 1998, 1, 1, "12", "3"},
      {"day before a cut", 1998, 1, 27, "12", "29"},
      {"the cut day opens the new month", 1998, 1, 28, "1", "1"},
      {"last day before a leap month", 1998, 6, 23, "5", "29"},
      {"leap month opens", 1998, 6, 24, "閏5", "1"},
      {"leap month crosses a civil month", 1998, 7, 22, "閏5", "29"},
      {"month after the leap month", 1998, 7, 23, "6", "1"},
      {"two cuts in one civil month, before the first", 2000, 7, 1, "5", "30"},
      {"two cuts, first cut", 2000, 7, 2, "6", "1"},
      {"two cuts, second cut on the 31st", 2000, 7, 31, "7", "1"},
      {"after a cut on the 31st", 2000, 8, 1, "7", "2"},
      {"day before a cut on the 31st", 2024, 12, 30, "11", "30"},
      {"cut on the 31st", 2024, 12, 31, "12", "1"},
      {"across the year after a cut on the 31st", 2025, 1, 1, "12", "2"},
      {"one-segment month", 2003, 2, 28, "1", "28"},
      {"past the end of February in a one-segment month", 2003, 3, 2, "1", "30"},
      {"month after a one-segment month", 2003, 3, 3, "2", "1"},
      {"last covered day", 2030, 12, 31, "12", "7"},
      {"first day of the last stretch", 2021, 10, 1, "8", "25"},
      {"first cut of the last stretch", 2021, 10, 6, "9", "1"},
      {"new moon on 28 February 2025", 2025, 2, 28, "2", "1"},
      {"1 March 2025", 2025, 3, 1, "2", "2"},
      {"a cut only a date past February's end reaches", 2014, 2, 28, "1", "29"},
      {"29 February 2014 opens month 2", 2014, 2, 29, "2", "1"},
      {"30 February 2014 counts on", 2014, 2, 30, "2", "2"},
      {"1 March 2014 opens month 2 again", 2014, 3, 1, "2", "1"},
  };
  for (const auto& c : cases) ExpectShown(c);
}

// Days past February's end count on in its last lunisolar month, in 2025 as in every
// other year (month 2 opened on the 28th).
TEST(Lunisolar, DaysPastFebruary2025CountOn) {
  // The 28th is day 1, so the 29th, 30th and 31st give 2, 3 and 4, although the real 1 March is
  // day 2 again.
  const Expected cases[] = {
      {"29 February 2025", 2025, 2, 29, "2", "2"},
      {"30 February 2025", 2025, 2, 30, "2", "3"},
      {"31 February 2025", 2025, 2, 31, "2", "4"},
  };
  for (const auto& c : cases) ExpectShown(c);
}

// Months whose start the table settles by the new moon in Japan time: each opens on
// its new-moon day, after a month of 29 or 30 days.
TEST(Lunisolar, MonthsOpenOnTheirNewMoonDay) {
  // An eve row pins the length of the month that ends: 30 days on 1 December 2005, 29 on 30
  // December 2005. A start set one day off fails in such a pair.
  const Expected cases[] = {
      {"new moon 2 Dec 2005 00:01 JST, eve", 2005, 12, 1, "10", "30"},
      {"new moon 2 Dec 2005 00:01 JST", 2005, 12, 2, "11", "1"},
      {"new moon 31 Dec 2005 12:12 JST, eve", 2005, 12, 30, "11", "29"},
      {"new moon 31 Dec 2005 12:12 JST", 2005, 12, 31, "12", "1"},
      {"1 January 2006", 2006, 1, 1, "12", "2"},
      {"new moon 29 Jan 2006 23:15 JST", 2006, 1, 29, "1", "1"},
      {"new moon 14 Feb 2010 11:51 JST, eve", 2010, 2, 13, "12", "30"},
      {"new moon 14 Feb 2010 11:51 JST", 2010, 2, 14, "1", "1"},
      {"1 March 2010", 2010, 3, 1, "1", "16"},
      {"new moon 16 Mar 2010 06:01 JST", 2010, 3, 16, "2", "1"},
      {"1 January 2013", 2013, 1, 1, "11", "20"},
      {"new moon 12 Jan 2013 04:44 JST, eve", 2013, 1, 11, "11", "30"},
      {"new moon 12 Jan 2013 04:44 JST", 2013, 1, 12, "12", "1"},
      {"1 June 2014", 2014, 6, 1, "5", "4"},
      {"new moon 27 Jun 2014 17:09 JST", 2014, 6, 27, "6", "1"},
      {"1 July 2014", 2014, 7, 1, "6", "5"},
      {"new moon 27 Jul 2014 07:42 JST", 2014, 7, 27, "7", "1"},
      {"new moon 18 May 2015 13:13 JST, eve", 2015, 5, 17, "3", "29"},
      {"new moon 18 May 2015 13:13 JST", 2015, 5, 18, "4", "1"},
      {"31 May 2015", 2015, 5, 31, "4", "14"},
      {"1 June 2015", 2015, 6, 1, "4", "15"},
      {"new moon 16 Jun 2015 23:05 JST", 2015, 6, 16, "5", "1"},
      {"new moon 31 Oct 2016 02:38 JST", 2016, 10, 31, "10", "1"},
      {"1 November 2016", 2016, 11, 1, "10", "2"},
      {"new moon 29 Nov 2016 21:18 JST, eve", 2016, 11, 28, "10", "29"},
      {"new moon 29 Nov 2016 21:18 JST", 2016, 11, 29, "11", "1"},
  };
  for (const auto& c : cases) ExpectShown(c);
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// The label that may follow `from` when a new month opens.
bool FollowsOn(LunarMonthLabel from, LunarMonthLabel to) {
  // Month 12 wraps round: 12 % 12 + 1 is 1, while 5 gives 6.
  const int next = from.number % 12 + 1;
  // A leap month shares the number of the month before it, so 閏5 must be followed by a plain 6,
  // whereas a plain 5 may be followed by 6 or by 閏5.
  if (from.leap) return !to.leap && to.number == next;
  return (!to.leap && to.number == next) || (to.leap && to.number == from.number);
}

struct Stretch {
  int year, month;  // first civil month covered
  int lastYear;     // covered through December of this year
};

// Walks every civil day of the covered stretches, and every day past a month's end up
// to the 31st, and checks that the lunisolar calendar runs on without a gap.
TEST(Lunisolar, EveryCoveredDayRunsOn) {
  // The years between the stretches have no dates, so previous starts empty for each stretch;
  // comparing 1 January 2013 with 31 December 2010 would fail.
  const Stretch stretches[] = {{1998, 1, 2010}, {2013, 1, 2017}, {2021, 10, 2030}};
  std::set<std::pair<int, std::string>> leapMonths;  // civil year opened, label
  for (const auto& s : stretches) {
    std::optional<LunisolarDate> previous;
    int monthLength = 0;  // days seen of the current lunisolar month, 0 if it began earlier
    for (int y = s.year; y <= s.lastYear; ++y) {
      for (int m = (y == s.year ? s.month : 1); m <= 12; ++m) {
        for (int d = 1; d <= DaysInMonth(y, m); ++d) {
          const auto date = LunisolarDateOf(y, m, d);
          ASSERT_TRUE(date) << y << "-" << m << "-" << d;
          const std::string where = std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
          EXPECT_EQ(LunarMonthOf(y, m, d), LunarMonthText(date->month)) << where;
          EXPECT_EQ(LunarDayOf(y, m, d), std::to_string(date->day)) << where;
          if (previous) {
            if (date->day == 1) {
              EXPECT_TRUE(FollowsOn(previous->month, date->month)) << where;
              // The month under way when a stretch begins is seen only in part, as on 1 January
              // 1998, which is already day 3, so its length is not checked.
              if (monthLength > 0) {
                EXPECT_TRUE(monthLength == 29 || monthLength == 30) << where;
              }
              monthLength = 1;
              // Noted on the opening day, so 閏5 of 1998, which runs from 24 June to 22 July, is
              // entered once.
              if (date->month.leap) leapMonths.insert({y, LunarMonthText(date->month)});
            } else {
              EXPECT_EQ(date->day, previous->day + 1) << where;
              EXPECT_EQ(date->month, previous->month) << where;
              if (monthLength > 0) ++monthLength;
            }
          }
          EXPECT_LE(date->day, 30) << where;
          previous = date;
        }
        // Days past the month's end count on in the same way from its last day.
        auto past = previous;
        // past is a copy, so these extra days leave previous alone. In February 2014 the 30th is
        // day 2 of month 2, but 1 March is day 1 and must be compared with the 28th, day 29 of
        // month 1.
        for (int d = DaysInMonth(y, m) + 1; d <= 31; ++d) {
          const auto date = LunisolarDateOf(y, m, d);
          const std::string where = std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
          ASSERT_TRUE(date) << where;
          if (date->day == 1) {
            EXPECT_TRUE(FollowsOn(past->month, date->month)) << where;
          } else {
            EXPECT_TRUE(date->day == past->day + 1 && date->month == past->month) << where;
          }
          past = date;
        }
      }
    }
  }
  const std::set<std::pair<int, std::string>> expectedLeaps = {
      {1998, "閏5"}, {2001, "閏4"}, {2004, "閏2"}, {2006, "閏7"}, {2009, "閏5"},
      {2014, "閏9"}, {2017, "閏5"}, {2023, "閏2"}, {2025, "閏6"}, {2028, "閏5"},
  };
  EXPECT_EQ(leapMonths, expectedLeaps);
}

// A bad year, month or day is enough to give nothing. Day 32 is refused even in May, whereas 31
// February counts on. The INT_MIN and INT_MAX rows catch an index worked out before the range is
// tested, since that arithmetic could overflow.
TEST(Lunisolar, OutsideTheTableShowsNothing) {
  struct Outside {
    const char* name;
    int year, month, day;
  };
  const Outside cases[] = {
      {"year before the table", 1997, 12, 31},
      {"2011", 2011, 6, 15},
      {"2012", 2012, 12, 31},
      {"2018", 2018, 1, 1},
      {"2019", 2019, 7, 7},
      {"2020", 2020, 2, 29},
      {"January 2021", 2021, 1, 1},
      {"30 September 2021", 2021, 9, 30},
      {"year after the table", 2031, 1, 1},
      {"month 0", 2000, 0, 15},
      {"month 13", 2000, 13, 15},
      {"negative month", 2000, -1, 15},
      {"month far out", 2000, INT_MAX, 1},
      {"negative year", -2000, 5, 5},
      {"year 0", 0, 1, 1},
      {"smallest year", INT_MIN, 1, 1},
      {"largest year", INT_MAX, 12, 31},
      {"day 0", 2000, 5, 0},
      {"negative day", 2000, 5, -3},
      {"day 32", 2000, 5, 32},
      {"day far out", 2000, 5, INT_MAX},
      {"smallest day", 2000, 5, INT_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(LunisolarDateOf(c.year, c.month, c.day)) << c.name;
    EXPECT_EQ(LunarMonthOf(c.year, c.month, c.day), "") << c.name;
    EXPECT_EQ(LunarDayOf(c.year, c.month, c.day), "") << c.name;
  }
  // 2021 is covered from October on, so testing the year alone is not enough: January to September
  // must be empty too.
  for (int m = 1; m <= 9; ++m) EXPECT_EQ(LunarMonthOf(2021, m, 15), "") << "2021 month " << m;
}

}  // namespace
}  // namespace orrindel
