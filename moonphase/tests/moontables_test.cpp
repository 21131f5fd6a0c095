/*
 * Holds the moon lookups to stated values, to the text form of each year and to one another.
 * DayNumber and PhaseTexts turn the texts into day numbers and lists of phases, while DayForm
 * writes a day in the form of its year. Several tests keep a small table pairing the lookups for
 * full moons with those for new moons, so that one loop checks both. The last test ties the time
 * texts to the day texts, which live in separate tables.
 */
#include "moonphase/moontables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace moonphase {
namespace {

using Lookup = std::string_view (*)(int, int);

// The day a caller reads from a day text: the digits with the blanks around them
// ignored; 0 for the empty value.
int DayNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // An empty text and one of blanks alone both count as no day.
  if (first == std::string_view::npos) return 0;
  const auto last = text.find_last_not_of(' ');
  // For "   14  " first is 3 and last is 4, so the + 1 keeps both digits.
  const std::string digits(text.substr(first, last - first + 1));
  // Anything but digits gives -1, which the checks for a day above 0 reject. Without this test
  // stoi would read "1 4" as 1 and throw on a letter.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(digits);
}

// A day as the day lookups write it in the given year (without the trailing blank
// that a few values of 1998-2010 carry).
std::string DayForm(int year, int day) {
  if (year >= 1998 && year <= 2010) return std::to_string(day);
  std::string text = "   " + std::to_string(day);
  // Three blanks lead and the text is filled up to seven characters, so 4 becomes "   4   " and 14
  // becomes "   14  ".
  text.resize(7, ' ');
  return text;
}

// Shared by the day tests and the time tests, since their lookups have the same signature.
struct LookupCase {
  const char* name;
  Lookup lookup;
  int year, month;
  std::string_view expected;
};

TEST(MoonDayTables, StatedValues) {
  // The comparison includes the blanks. The main lookup does not always name the earlier day: in
  // January 1991 it gives the 1st and the extra lookup the 30th, in March 1991 the 30th and the
  // 1st.
  const LookupCase cases[] = {
      {"first full moon", FullMoonDay, 1960, 1, "   14  "},
      {"first new moon", NewMoonDay, 1960, 1, "   28  "},
      {"last full moon", FullMoonDay, 2050, 12, "   28  "},
      {"last new moon", NewMoonDay, 2050, 12, "   14  "},
      {"1991-01 names the 1st", FullMoonDay, 1991, 1, "   1   "},
      {"1991-01 extra is the 30th", ExtraFullMoonDay, 1991, 1, "   30  "},
      {"1991-03 names the 30th", FullMoonDay, 1991, 3, "   30  "},
      {"1991-03 extra is the 1st", ExtraFullMoonDay, 1991, 3, "   1   "},
      {"1999-04 digits alone", FullMoonDay, 1999, 4, "1"},
      {"1999-04 extra digits alone", ExtraFullMoonDay, 1999, 4, "30"},
      {"1997-10 new names the 2nd", NewMoonDay, 1997, 10, "   2   "},
      {"1997-10 extra new is the 31st", ExtraNewMoonDay, 1997, 10, "   31  "},
      {"2005-12 new names the 31st", NewMoonDay, 2005, 12, "31"},
      {"2005-12 extra new is the 2nd", ExtraNewMoonDay, 2005, 12, "2"},
      {"full moon of August 1983 named a day after its instant", FullMoonDay, 1983, 8, "   24  "},
      {"a month with one full moon has no extra", ExtraFullMoonDay, 1960, 1, ""},
      {"a month with one new moon has no extra", ExtraNewMoonDay, 2050, 12, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.lookup(c.year, c.month), c.expected) << c.name;
}

TEST(MoonDayTables, OutsideTheRangeGivesTheEmptyValue) {
  const struct {
    const char* name;
    int year, month;
  } keys[] = {
      {"month 13", 2000, 13}, {"month 14", 1991, 14}, {"month 0", 1991, 0},        {"month -1", 1991, -1},
      {"1959", 1959, 6},     {"end of 1959", 1959, 12}, {"start of 2051", 2051, 1}, {"2051", 2051, 7},
      {"year 0", 0, 1},
  };
  // Checking the row number alone would not be enough: month 13 of 2000 would land on the row of
  // January 2001, and month 0 of 1991 on that of December 1990. Year and month each need their own
  // limits.
  for (const auto& k : keys)
    for (Lookup lookup : {FullMoonDay, NewMoonDay, ExtraFullMoonDay, ExtraNewMoonDay})
      EXPECT_TRUE(lookup(k.year, k.month).empty()) << k.name;
}

// February without the phase, January and March with two, in the same years.
TEST(MoonDayTables, MonthsWithoutAPhase) {
  const struct {
    const char* name;
    Lookup main, extra;
    std::vector<int> years;
  } kinds[] = {
      {"full moon", FullMoonDay, ExtraFullMoonDay, {1991, 2010, 2018, 2029, 2037}},
      {"new moon", NewMoonDay, ExtraNewMoonDay, {1976, 1995, 2014, 2033}},
  };
  for (const auto& k : kinds) {
    for (int year : k.years) {
      // Equal phases are about 29.5 days apart, so a February can fall between two of them. In
      // 1991 the full moons of 30 January and 1 March enclose it, which gives both neighbouring
      // months a second one.
      EXPECT_TRUE(k.main(year, 2).empty()) << k.name << " " << year;
      EXPECT_TRUE(k.extra(year, 2).empty()) << k.name << " " << year;
      EXPECT_FALSE(k.extra(year, 1).empty()) << k.name << " " << year;
      EXPECT_FALSE(k.extra(year, 3).empty()) << k.name << " " << year;
    }
    for (int year = 1960; year <= 2050; ++year)
      for (int month = 1; month <= 12; ++month) {
        // Only the listed Februaries may lack the phase; in the other months the main lookup must
        // name a day.
        const bool none = month == 2 && std::count(k.years.begin(), k.years.end(), year) > 0;
        if (!none) {
          // Above 0 rules out both the 0 of an empty text and the -1 of an unreadable one.
          EXPECT_GT(DayNumber(k.main(year, month)), 0) << k.name << " " << year << "-" << month;
        }
      }
  }
}

struct TwoPhases {
  int year, month, main, extra;
};

// Every month with two full moons: the day the main lookup gives, and the other.
constexpr TwoPhases kTwoFullMoons[] = {
    {1961, 5, 30, 1},  {1963, 12, 30, 1}, {1966, 8, 31, 1},  {1969, 5, 31, 2},  {1972, 1, 30, 1},
    {1974, 10, 31, 1}, {1977, 7, 30, 1},  {1980, 4, 30, 1},  {1982, 12, 30, 1}, {1985, 8, 30, 1},
    {1988, 5, 31, 2},  {1991, 1, 1, 30},  {1991, 3, 30, 1},  {1993, 10, 1, 30}, {1996, 7, 1, 30},
    {1999, 4, 1, 30},  {2001, 12, 1, 30}, {2004, 8, 1, 30},  {2007, 6, 1, 30},  {2010, 1, 1, 30},
    {2010, 3, 30, 1},  {2012, 8, 31, 2},  {2015, 7, 31, 2},  {2018, 1, 31, 2},  {2018, 3, 31, 2},
    {2020, 10, 31, 2}, {2023, 8, 31, 2},  {2026, 5, 31, 2},  {2029, 1, 30, 1},  {2029, 3, 30, 1},
    {2031, 10, 30, 1}, {2034, 7, 31, 2},  {2037, 1, 31, 2},  {2037, 3, 31, 2},  {2039, 12, 30, 1},
    {2042, 8, 31, 2},  {2045, 5, 31, 1},  {2048, 1, 31, 1},  {2050, 10, 30, 1},
};

// Every month with two new moons.
constexpr TwoPhases kTwoNewMoons[] = {
    {1962, 7, 31, 2},  {1965, 5, 31, 1},  {1967, 12, 31, 2}, {1970, 9, 30, 1},  {1973, 6, 30, 1},
    {1976, 1, 31, 1},  {1976, 3, 31, 1},  {1978, 11, 30, 1}, {1981, 7, 31, 2},  {1984, 5, 31, 1},
    {1986, 12, 31, 2}, {1989, 8, 31, 2},  {1992, 6, 30, 1},  {1995, 1, 31, 1},  {1995, 3, 31, 1},
    {1997, 10, 2, 31}, {2000, 7, 2, 31},  {2003, 5, 31, 1},  {2005, 12, 31, 2}, {2008, 8, 31, 1},
    {2011, 7, 31, 1},  {2014, 1, 31, 1},  {2014, 3, 31, 1},  {2016, 10, 31, 1}, {2019, 8, 30, 1},
    {2022, 5, 30, 1},  {2024, 12, 31, 1}, {2027, 9, 30, 1},  {2030, 7, 30, 1},  {2033, 1, 31, 1},
    {2033, 3, 31, 1},  {2035, 10, 31, 1}, {2038, 8, 30, 1},  {2041, 4, 30, 1},  {2043, 12, 31, 1},
    {2046, 9, 30, 1},  {2049, 5, 31, 2},
};

TEST(MoonDayTables, MonthsWithTwoPhases) {
  const struct {
    const char* name;
    Lookup main, extra;
    // The two lists differ in length and therefore in type, so a pair of pointers lets one loop
    // walk either of them.
    const TwoPhases* begin;
    const TwoPhases* end;
  } kinds[] = {
      {"full moon", FullMoonDay, ExtraFullMoonDay, std::begin(kTwoFullMoons), std::end(kTwoFullMoons)},
      {"new moon", NewMoonDay, ExtraNewMoonDay, std::begin(kTwoNewMoons), std::end(kTwoNewMoons)},
  };
  for (const auto& k : kinds) {
    // Collected afresh for each kind, so that the sweep over all years can also catch an extra day
    // in a month that is not listed.
    std::set<std::pair<int, int>> listed;
    for (const TwoPhases* t = k.begin; t != k.end; ++t) {
      listed.insert({t->year, t->month});
      // The whole text is compared, in the form of the year: May 1961 must give "   30  " and "
      // 1   ", April 1999 just "1" and "30".
      EXPECT_EQ(k.main(t->year, t->month), DayForm(t->year, t->main)) << k.name << " " << t->year << "-" << t->month;
      EXPECT_EQ(k.extra(t->year, t->month), DayForm(t->year, t->extra)) << k.name << " " << t->year << "-" << t->month;
    }
    // The extra lookup names a day in these months only.
    for (int year = 1960; year <= 2050; ++year)
      for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(!k.extra(year, month).empty(), listed.count({year, month}) == 1)
            << k.name << " " << year << "-" << month;
  }
}

// Phases within ten minutes of midnight Japan time, with the days the tables name.
TEST(MoonDayTables, PhasesNearMidnight) {
  const struct {
    const char* name;
    Lookup main, extra;
    std::vector<std::array<int, 3>> dates;
  } kinds[] = {
      {"full moon",
       FullMoonDay,
       ExtraFullMoonDay,
       {{1963, 2, 8},
        {1975, 1, 28},
        {1981, 6, 18},
        {1983, 8, 24},
        {1986, 2, 25},
        {1999, 4, 30},
        {2001, 7, 6},
        {2004, 12, 27},
        {2009, 4, 9},
        {2017, 3, 12},
        {2021, 10, 20},
        {2026, 11, 24},
        {2028, 2, 11},
        {2032, 4, 26},
        {2043, 8, 21},
        {2050, 11, 29}}},
      {"new moon",
       NewMoonDay,
       ExtraNewMoonDay,
       {{1967, 5, 9},
        {1970, 5, 5},
        {1973, 12, 25},
        {1978, 2, 7},
        {1982, 11, 16},
        {1986, 3, 10},
        {1997, 2, 8},
        {2005, 12, 2},
        {2012, 6, 20},
        {2015, 8, 14},
        {2017, 2, 26},
        {2019, 11, 27},
        {2029, 12, 5},
        {2035, 1, 10},
        {2044, 11, 19},
        {2050, 2, 22}}},
  };
  for (const auto& k : kinds)
    for (const auto& [year, month, day] : k.dates) {
      const int main = DayNumber(k.main(year, month));
      const int extra = DayNumber(k.extra(year, month));
      // Either lookup may hold the phase. The full moon of 30 April 1999, at 23:55 by the time
      // texts, is the extra one, while the main lookup names the 1st. So close to midnight, a few
      // minutes' difference in the instant would change the day.
      EXPECT_TRUE(main == day || extra == day) << k.name << " " << year << "-" << month << "-" << day;
    }
}

TEST(MoonDayTables, TextFormsByYear) {
  // Full-moon values of 1998-2010 written with one blank after the digits.
  const struct {
    int year, month;
    std::string_view text;
  } trailing[] = {
      {2001, 1, "10 "}, {2001, 2, "8 "}, {2003, 1, "18 "}, {2003, 2, "17 "},
      {2003, 3, "18 "}, {2006, 8, "9 "}, {2006, 9, "8 "},  {2009, 2, "9 "},
  };
  for (const auto& t : trailing) {
    // Compared with the blank included, so a table that drops it fails here even though the day
    // read from it would be the same.
    EXPECT_EQ(FullMoonDay(t.year, t.month), t.text) << t.year << "-" << t.month;
    EXPECT_EQ(DayNumber(FullMoonDay(t.year, t.month)), DayNumber(t.text));
  }

  // Both alternatives are seven characters long: a single digit is followed by three blanks, two
  // digits by two.
  const std::regex wide("   [1-9] {3}|   [1-3][0-9]  ");
  const std::regex bare("[1-9]|[1-3][0-9]");
  for (int year = 1960; year <= 2050; ++year)
    for (int month = 1; month <= 12; ++month)
      for (Lookup lookup : {FullMoonDay, NewMoonDay, ExtraFullMoonDay, ExtraNewMoonDay}) {
        const std::string text(lookup(year, month));
        // Months without the phase are left to the tests above; only the form of a present text
        // matters here.
        if (text.empty()) continue;
        // The exception holds for FullMoonDay alone, so a trailing blank from another lookup, or
        // in an unlisted month, still fails.
        const bool listed = lookup == FullMoonDay && std::any_of(std::begin(trailing), std::end(trailing), [&](auto& t) {
                              return t.year == year && t.month == month;
                            });
        if (listed) continue;
        const bool bareYear = year >= 1998 && year <= 2010;
        EXPECT_TRUE(std::regex_match(text, bareYear ? bare : wide)) << year << "-" << month << " '" << text << "'";
        // The patterns let 32 to 39 through, so the upper limit needs its own check.
        EXPECT_LE(DayNumber(text), 31);
      }
}

// ---------------------------------------------------------------------------------
// Time texts.

bool InTimeRange(int year) { return (year >= 1990 && year <= 2010) || (year >= 2013 && year <= 2015); }

std::vector<std::string> PhaseTexts(std::string_view text) {
  std::vector<std::string> texts;
  // Splitting an empty text would yield one empty piece; returning no pieces makes the size equal
  // the number of phases.
  if (text.empty()) return texts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // After the last comma find gives npos, and the piece runs to the end of the text. The pieces
    // are copies, so they do not depend on the view.
    texts.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return texts;
    start = comma + 1;
  }
}

TEST(MoonTimeTexts, StatedTexts) {
  // In 1997 full and new moons are written differently, "24日00時11分" against "09日13:26", so the
  // form belongs to the year and the kind of phase together.
  const LookupCase cases[] = {
      {"1990: day and hour without leading zero", FullMoonTimeText, 1990, 1, "11日13:58"},
      {"1990 new moon", NewMoonTimeText, 1990, 1, "27日4:20"},
      {"two full moons, the earlier first", FullMoonTimeText, 1991, 3, "1日3:25,30日16:18"},
      {"1997: hour in two digits with 時 and 分", FullMoonTimeText, 1997, 1, "24日00時11分"},
      {"1998 full moon", FullMoonTimeText, 1998, 8, "8日11時10分"},
      {"1998 new moon", NewMoonTimeText, 1998, 1, "28日15時01分"},
      {"2001: day and hour in two digits", FullMoonTimeText, 2001, 2, "08日16:12"},
      {"2001-12 two full moons", FullMoonTimeText, 2001, 12, "01日05:50,30日19:41"},
      {"1997 new moon: day and hour in two digits", NewMoonTimeText, 1997, 1, "09日13:26"},
      {"2014: blank after 日", FullMoonTimeText, 2014, 9, "9日 10:38"},
      {"2015 full moon", FullMoonTimeText, 2015, 11, "26日 07:44"},
      {"2015-07 two full moons, no blank around the comma", FullMoonTimeText, 2015, 7, "2日 11:20,31日 19:43"},
      {"full moon of 31 January 1999 UT is February's", FullMoonTimeText, 1999, 2, "1日01時07分"},
      {"January 1999 names only the 2nd", FullMoonTimeText, 1999, 1, "2日11時50分"},
      {"two full moons of April 1999", FullMoonTimeText, 1999, 4, "1日07時50分,30日23時55分"},
      {"December 1998", FullMoonTimeText, 1998, 12, "4日00時19分"},
      {"July 1997 new moon", NewMoonTimeText, 1997, 7, "05日03:40"},
      {"two new moons of March 2014", NewMoonTimeText, 2014, 3, "1日 17:00,31日 03:45"},
      {"two new moons of January 2014", NewMoonTimeText, 2014, 1, "1日 20:14,31日 06:39"},
      {"no full moon in February 1991", FullMoonTimeText, 1991, 2, ""},
      {"no full moon in February 2010", FullMoonTimeText, 2010, 2, ""},
      {"no new moon in February 1995", NewMoonTimeText, 1995, 2, ""},
      {"no new moon in February 2014", NewMoonTimeText, 2014, 2, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.lookup(c.year, c.month), c.expected) << c.name;
}

TEST(MoonTimeTexts, OutsideTheTablesGivesTheEmptyText) {
  // The years touch each end of the two ranges and fill the gap between them; 1960 and 2050 are
  // years that the day tables hold and the time tables do not.
  for (int year : {1989, 2011, 2012, 2016, 1960, 2050})
    for (int month = 1; month <= 12; ++month) {
      EXPECT_TRUE(FullMoonTimeText(year, month).empty()) << year << "-" << month;
      EXPECT_TRUE(NewMoonTimeText(year, month).empty()) << year << "-" << month;
    }
  // Both years used below have rows, so the month alone must bring about the empty text.
  for (int month : {0, 13, 14, -1}) {
    EXPECT_TRUE(FullMoonTimeText(2000, month).empty()) << month;
    EXPECT_TRUE(NewMoonTimeText(2015, month).empty()) << month;
  }
}

// The form of each year, for every phase named, and how many phases each month names.
TEST(MoonTimeTexts, FormsAndCountsByYear) {
  // The forms differ in their leading zeros: plain has none in day or hour, kanji and blank pad
  // the hour only, and padded pads both. regex_match has to cover the whole text, so a stray blank
  // or a missing zero fails.
  const std::regex plain("([1-9]|[1-3][0-9])日([0-9]|1[0-9]|2[0-3]):[0-5][0-9]");
  const std::regex kanji("([1-9]|[1-3][0-9])日([01][0-9]|2[0-3])時[0-5][0-9]分");
  const std::regex padded("(0[1-9]|[1-3][0-9])日([01][0-9]|2[0-3]):[0-5][0-9]");
  const std::regex blank("([1-9]|[1-3][0-9])日 ([01][0-9]|2[0-3]):[0-5][0-9]");
  const struct {
    const char* name;
    Lookup lookup;
    // Months naming two phases and months naming none; a month in neither set must name exactly
    // one.
    std::set<std::pair<int, int>> two, none;
    bool (*kanjiYear)(int);
    bool (*paddedYear)(int);
  } kinds[] = {
      {"full moon",
       FullMoonTimeText,
       {{1991, 1}, {1991, 3}, {1993, 10}, {1996, 7}, {1999, 4}, {2001, 12}, {2004, 8}, {2007, 6}, {2010, 1}, {2010, 3},
        {2015, 7}},
       {{1991, 2}, {2010, 2}},
       [](int y) { return y >= 1997 && y <= 1999; },
       [](int y) { return y >= 2000 && y <= 2003; }},
      {"new moon",
       NewMoonTimeText,
       {{1992, 6}, {1995, 1}, {1995, 3}, {1997, 10}, {2000, 7}, {2003, 5}, {2005, 12}, {2008, 8}, {2014, 1}, {2014, 3}},
       {{1995, 2}, {2014, 2}},
       [](int y) { return y == 1998; },
       [](int y) { return y == 1997 || y == 1999; }},
  };
  for (const auto& k : kinds)
    for (int year = 1990; year <= 2015; ++year) {
      if (!InTimeRange(year)) continue;
      // The years from 2013 on are settled first, for both kinds alike. Before that the kind
      // decides: 1999 is kanji for full moons and padded for new moons, while 2005 matches neither
      // test and is plain for both.
      const std::regex& form = year >= 2013 ? blank : k.kanjiYear(year) ? kanji : k.paddedYear(year) ? padded : plain;
      for (int month = 1; month <= 12; ++month) {
        const auto phases = PhaseTexts(k.lookup(year, month));
        const size_t expected = k.two.count({year, month}) ? 2 : k.none.count({year, month}) ? 0 : 1;
        // Counting the pieces catches a lost or doubled phase, which the form check alone would
        // not notice.
        EXPECT_EQ(phases.size(), expected) << k.name << " " << year << "-" << month;
        for (const auto& phase : phases)
          EXPECT_TRUE(std::regex_match(phase, form)) << k.name << " " << year << "-" << month << " '" << phase << "'";
      }
    }
}

// Every month of the time texts names the days of the day tables, the earlier first.
TEST(MoonTimeTexts, DaysEqualThoseOfTheDayTables) {
  const struct {
    const char* name;
    Lookup time, main, extra;
  } kinds[] = {
      {"full moon", FullMoonTimeText, FullMoonDay, ExtraFullMoonDay},
      {"new moon", NewMoonTimeText, NewMoonDay, ExtraNewMoonDay},
  };
  for (const auto& k : kinds)
    for (int year = 1990; year <= 2015; ++year) {
      if (!InTimeRange(year)) continue;
      for (int month = 1; month <= 12; ++month) {
        std::vector<int> fromTimes;
        // Takes the digits before 日, and stoi reads them in base ten, so "08" gives 8. The list
        // keeps the order of the text: "1日3:25,30日16:18" gives 1 and 30.
        for (const auto& phase : PhaseTexts(k.time(year, month))) fromTimes.push_back(std::stoi(phase.substr(0, phase.find("日"))));
        std::vector<int> fromDays;
        for (Lookup lookup : {k.main, k.extra})
          if (const int day = DayNumber(lookup(year, month)); day > 0) fromDays.push_back(day);
        // Only the days from the lookups are sorted, since the main one may name the later day:
        // March 1991 gives 30 and then 1. The times stay unsorted, so the comparison also proves
        // that their text puts the earlier phase first.
        std::sort(fromDays.begin(), fromDays.end());
        EXPECT_EQ(fromTimes, fromDays) << k.name << " " << year << "-" << month;
      }
    }
}

}  // namespace
}  // namespace moonphase
