/*
 * Converts civil dates to lunisolar ones by table lookup, with no astronomical calculation at run
 * time. Each table row holds a civil year, and each of its twelve entries splits a civil month at
 * the days on which a new lunisolar month begins. The helpers M, Cut and Leap build the entries as
 * constants, and static assertions check their ranges and order while compiling. LunisolarDateOf
 * does the lookup; the two string functions call it and turn a date without an entry into an empty
 * string. Nothing changes after compilation, so calls may come in any order.
 */
#include "realtime/lunisolar.h"

#include <array>
#include <cstddef>

namespace orrindel {
namespace {

// From its cut day on, a civil month belongs to a new lunisolar month, at day 1 on the
// cut day.
struct LunisolarCut {
  // Day of the civil month. A cut in use is at least 2, because a lunisolar month that starts on
  // civil day 1 is written as `first` with offset 0.
  int day = 0;
  LunarMonthLabel label;
};

// One civil month: day d belongs to `first` at day d + offset until the first cut.
// An entry without segments is a month the table does not cover.
struct LunisolarEntry {
  // One more than the number of cuts in use. The lookup and the table check take their loop bounds
  // from it, so a filled cut that is not counted here would be ignored.
  int segments = 0;
  LunarMonthLabel first;
  // The lunisolar day of civil day 1, less one. January 1998 has offset 2, so 1 January is day 3
  // of month 12 and 27 January is day 29, just before the cut on the 28th.
  int offset = 0;
  std::array<LunisolarCut, 2> cuts{};
};

struct LunisolarRow {
  int year = 0;
  // Index 0 is January, so a civil month is looked up at month - 1.
  std::array<LunisolarEntry, 12> months{};
};

// Shorthand for the rows below: M(label, k, Cut(c, label)...) reads "label+k c:label";
// a plain number is an ordinary month, Leap(n) the leap month after month n.
struct MonthArg {
  LunarMonthLabel label;
  // Both constructors are left implicit so that a bare 12 and Leap(5) can stand in the same
  // argument place of M and Cut.
  constexpr MonthArg(int number) : label{number, false} {}
  constexpr MonthArg(LunarMonthLabel l) : label(l) {}
};
constexpr LunarMonthLabel Leap(int number) { return {number, true}; }
constexpr LunisolarCut Cut(int day, MonthArg m) { return {day, m.label}; }
// For a civil month that stays within one lunisolar month, such as February 2003, written M(1, 0):
// its day 1 is the new moon and no other follows before March.
constexpr LunisolarEntry M(MonthArg first, int offset) { return {1, first.label, offset, {}}; }
constexpr LunisolarEntry M(MonthArg first, int offset, LunisolarCut a) {
  // The second slot keeps day 0, which would fail the table check if it were counted; with two
  // segments it is not read.
  return {2, first.label, offset, {a, LunisolarCut{}}};
}
// For a civil month with two new moons. July 2000 is M(5, 29, Cut(2, 6), Cut(31, 7)): the 1st is
// day 30 of month 5, the 2nd begins month 6 and the 31st begins month 7. The cuts must be given in
// rising order.
constexpr LunisolarEntry M(MonthArg first, int offset, LunisolarCut a, LunisolarCut b) {
  return {3, first.label, offset, {a, b}};
}
// Zero segments mark the month as uncovered, which lets a row exist for a year that is known in
// part, as 2021 is from October on.
constexpr LunisolarEntry NoEntry{};

// Every month begins on the civil day (Japan time) of its new moon.
constexpr std::array LunisolarTable{
    LunisolarRow{1998, {
        M(12, 2, Cut(28, 1)), M(1, 4, Cut(27, 2)), M(2, 2, Cut(28, 3)),
        M(3, 4, Cut(26, 4)), M(4, 5, Cut(26, 5)), M(5, 6, Cut(24, Leap(5))),
        M(Leap(5), 7, Cut(23, 6)), M(6, 9, Cut(22, 7)), M(7, 10, Cut(21, 8)),
        M(8, 10, Cut(20, 9)), M(9, 12, Cut(19, 10)), M(10, 12, Cut(19, 11)),
    }},
    LunisolarRow{1999, {
        M(11, 13, Cut(18, 12)), M(12, 14, Cut(16, 1)), M(1, 13, Cut(18, 2)),
        M(2, 14, Cut(16, 3)), M(3, 15, Cut(15, 4)), M(4, 17, Cut(14, 5)),
        M(5, 17, Cut(13, 6)), M(6, 19, Cut(11, 7)), M(7, 21, Cut(10, 8)),
        M(8, 21, Cut(9, 9)), M(9, 23, Cut(8, 10)), M(10, 23, Cut(8, 11)),
    }},
    LunisolarRow{2000, {
        M(11, 24, Cut(7, 12)), M(12, 25, Cut(5, 1)), M(1, 25, Cut(6, 2)),
        M(2, 26, Cut(5, 3)), M(3, 26, Cut(4, 4)), M(4, 28, Cut(2, 5)),
        M(5, 29, Cut(2, 6), Cut(31, 7)), M(7, 1, Cut(29, 8)), M(8, 3, Cut(28, 9)),
        M(9, 3, Cut(27, 10)), M(10, 5, Cut(26, 11)), M(11, 5, Cut(26, 12)),
    }},
    LunisolarRow{2001, {
        M(12, 6, Cut(24, 1)), M(1, 8, Cut(23, 2)), M(2, 6, Cut(25, 3)),
        M(3, 7, Cut(24, 4)), M(4, 7, Cut(23, Leap(4))), M(Leap(4), 9, Cut(21, 5)),
        M(5, 10, Cut(21, 6)), M(6, 11, Cut(19, 7)), M(7, 13, Cut(17, 8)),
        M(8, 14, Cut(17, 9)), M(9, 15, Cut(15, 10)), M(10, 16, Cut(15, 11)),
    }},
    LunisolarRow{2002, {
        M(11, 17, Cut(13, 12)), M(12, 19, Cut(12, 1)), M(1, 17, Cut(14, 2)),
        M(2, 18, Cut(13, 3)), M(3, 18, Cut(12, 4)), M(4, 20, Cut(11, 5)),
        M(5, 20, Cut(10, 6)), M(6, 22, Cut(9, 7)), M(7, 23, Cut(7, 8)),
        M(8, 24, Cut(6, 9)), M(9, 26, Cut(5, 10)), M(10, 26, Cut(4, 11)),
    }},
    LunisolarRow{2003, {
        M(11, 28, Cut(3, 12)), M(1, 0), M(1, 28, Cut(3, 2)),
        M(2, 29, Cut(2, 3)), M(4, 0, Cut(31, 5)), M(5, 1, Cut(30, 6)),
        M(6, 1, Cut(29, 7)), M(7, 3, Cut(28, 8)), M(8, 4, Cut(26, 9)),
        M(9, 5, Cut(25, 10)), M(10, 7, Cut(24, 11)), M(11, 7, Cut(23, 12)),
    }},
    LunisolarRow{2004, {
        M(12, 9, Cut(22, 1)), M(1, 10, Cut(20, 2)), M(2, 10, Cut(21, Leap(2))),
        M(Leap(2), 11, Cut(19, 3)), M(3, 12, Cut(19, 4)), M(4, 13, Cut(18, 5)),
        M(5, 13, Cut(17, 6)), M(6, 15, Cut(16, 7)), M(7, 16, Cut(14, 8)),
        M(8, 17, Cut(14, 9)), M(9, 18, Cut(12, 10)), M(10, 19, Cut(12, 11)),
    }},
    LunisolarRow{2005, {
        M(11, 20, Cut(10, 12)), M(12, 22, Cut(9, 1)), M(1, 20, Cut(10, 2)),
        M(2, 22, Cut(9, 3)), M(3, 22, Cut(8, 4)), M(4, 24, Cut(7, 5)),
        M(5, 24, Cut(6, 6)), M(6, 26, Cut(5, 7)), M(7, 27, Cut(4, 8)),
        M(8, 27, Cut(3, 9)), M(9, 29, Cut(2, 10)), M(10, 29, Cut(2, 11), Cut(31, 12)),
    }},
    LunisolarRow{2006, {
        M(12, 1, Cut(29, 1)), M(1, 3, Cut(28, 2)), M(2, 1, Cut(29, 3)),
        M(3, 3, Cut(28, 4)), M(4, 3, Cut(27, 5)), M(5, 5, Cut(26, 6)),
        M(6, 5, Cut(25, 7)), M(7, 7, Cut(24, Leap(7))), M(Leap(7), 8, Cut(22, 8)),
        M(8, 9, Cut(22, 9)), M(9, 10, Cut(21, 10)), M(10, 10, Cut(20, 11)),
    }},
    LunisolarRow{2007, {
        M(11, 12, Cut(19, 12)), M(12, 13, Cut(18, 1)), M(1, 11, Cut(19, 2)),
        M(2, 13, Cut(17, 3)), M(3, 14, Cut(17, 4)), M(4, 15, Cut(15, 5)),
        M(5, 16, Cut(14, 6)), M(6, 18, Cut(13, 7)), M(7, 19, Cut(11, 8)),
        M(8, 20, Cut(11, 9)), M(9, 21, Cut(10, 10)), M(10, 21, Cut(10, 11)),
    }},
    LunisolarRow{2008, {
        M(11, 22, Cut(8, 12)), M(12, 24, Cut(7, 1)), M(1, 23, Cut(8, 2)),
        M(2, 24, Cut(6, 3)), M(3, 25, Cut(5, 4)), M(4, 27, Cut(4, 5)),
        M(5, 27, Cut(3, 6)), M(7, 0, Cut(31, 8)), M(8, 1, Cut(29, 9)),
        M(9, 2, Cut(29, 10)), M(10, 3, Cut(28, 11)), M(11, 3, Cut(27, 12)),
    }},
    LunisolarRow{2009, {
        M(12, 5, Cut(26, 1)), M(1, 6, Cut(25, 2)), M(2, 4, Cut(27, 3)),
        M(3, 5, Cut(25, 4)), M(4, 6, Cut(24, 5)), M(5, 8, Cut(23, Leap(5))),
        M(Leap(5), 8, Cut(22, 6)), M(6, 10, Cut(20, 7)), M(7, 12, Cut(19, 8)),
        M(8, 12, Cut(18, 9)), M(9, 14, Cut(17, 10)), M(10, 14, Cut(16, 11)),
    }},
    LunisolarRow{2010, {
        M(11, 16, Cut(15, 12)), M(12, 17, Cut(14, 1)), M(1, 15, Cut(16, 2)),
        M(2, 16, Cut(14, 3)), M(3, 17, Cut(14, 4)), M(4, 18, Cut(12, 5)),
        M(5, 19, Cut(12, 6)), M(6, 20, Cut(10, 7)), M(7, 22, Cut(8, 8)),
        M(8, 23, Cut(8, 9)), M(9, 24, Cut(6, 10)), M(10, 25, Cut(6, 11)),
    }},
    LunisolarRow{2013, {
        M(11, 19, Cut(12, 12)), M(12, 20, Cut(10, 1)), M(1, 19, Cut(12, 2)),
        M(2, 20, Cut(10, 3)), M(3, 21, Cut(10, 4)), M(4, 22, Cut(9, 5)),
        M(5, 22, Cut(8, 6)), M(6, 24, Cut(7, 7)), M(7, 25, Cut(5, 8)),
        M(8, 26, Cut(5, 9)), M(9, 27, Cut(3, 10)), M(10, 28, Cut(3, 11)),
    }},
    LunisolarRow{2014, {
        M(12, 0, Cut(31, 1)), M(1, 1, Cut(29, 2)), M(2, 0, Cut(31, 3)),
        M(3, 1, Cut(29, 4)), M(4, 2, Cut(29, 5)), M(5, 3, Cut(27, 6)),
        M(6, 4, Cut(27, 7)), M(7, 5, Cut(25, 8)), M(8, 7, Cut(24, 9)),
        M(9, 7, Cut(24, Leap(9))), M(Leap(9), 8, Cut(22, 10)), M(10, 9, Cut(22, 11)),
    }},
    LunisolarRow{2015, {
        M(11, 10, Cut(20, 12)), M(12, 12, Cut(19, 1)), M(1, 10, Cut(20, 2)),
        M(2, 12, Cut(19, 3)), M(3, 12, Cut(18, 4)), M(4, 14, Cut(16, 5)),
        M(5, 15, Cut(16, 6)), M(6, 16, Cut(14, 7)), M(7, 18, Cut(13, 8)),
        M(8, 18, Cut(13, 9)), M(9, 19, Cut(12, 10)), M(10, 19, Cut(11, 11)),
    }},
    LunisolarRow{2016, {
        M(11, 21, Cut(10, 12)), M(12, 22, Cut(8, 1)), M(1, 22, Cut(9, 2)),
        M(2, 23, Cut(7, 3)), M(3, 24, Cut(7, 4)), M(4, 25, Cut(5, 5)),
        M(5, 26, Cut(4, 6)), M(6, 28, Cut(3, 7)), M(8, 0),
        M(9, 0, Cut(31, 10)), M(10, 1, Cut(29, 11)), M(11, 2, Cut(29, 12)),
    }},
    LunisolarRow{2017, {
        M(12, 3, Cut(28, 1)), M(1, 4, Cut(26, 2)), M(2, 3, Cut(28, 3)),
        M(3, 4, Cut(26, 4)), M(4, 5, Cut(26, 5)), M(5, 6, Cut(24, Leap(5))),
        M(Leap(5), 7, Cut(23, 6)), M(6, 9, Cut(22, 7)), M(7, 10, Cut(20, 8)),
        M(8, 11, Cut(20, 9)), M(9, 12, Cut(18, 10)), M(10, 13, Cut(18, 11)),
    }},
    LunisolarRow{2021, {
        NoEntry, NoEntry, NoEntry,
        NoEntry, NoEntry, NoEntry,
        NoEntry, NoEntry, NoEntry,
        M(8, 24, Cut(6, 9)), M(9, 26, Cut(5, 10)), M(10, 26, Cut(4, 11)),
    }},
    LunisolarRow{2022, {
        M(11, 28, Cut(3, 12)), M(1, 0), M(1, 28, Cut(3, 2)),
        M(3, 0), M(4, 0, Cut(30, 5)), M(5, 2, Cut(29, 6)),
        M(6, 2, Cut(29, 7)), M(7, 3, Cut(27, 8)), M(8, 5, Cut(26, 9)),
        M(9, 5, Cut(25, 10)), M(10, 7, Cut(24, 11)), M(11, 7, Cut(23, 12)),
    }},
    LunisolarRow{2023, {
        M(12, 9, Cut(22, 1)), M(1, 10, Cut(20, 2)), M(2, 9, Cut(22, Leap(2))),
        M(Leap(2), 10, Cut(20, 3)), M(3, 11, Cut(20, 4)), M(4, 12, Cut(18, 5)),
        M(5, 13, Cut(18, 6)), M(6, 14, Cut(16, 7)), M(7, 16, Cut(15, 8)),
        M(8, 16, Cut(15, 9)), M(9, 17, Cut(13, 10)), M(10, 18, Cut(13, 11)),
    }},
    LunisolarRow{2024, {
        M(11, 19, Cut(11, 12)), M(12, 21, Cut(10, 1)), M(1, 20, Cut(10, 2)),
        M(2, 22, Cut(9, 3)), M(3, 22, Cut(8, 4)), M(4, 24, Cut(6, 5)),
        M(5, 25, Cut(6, 6)), M(6, 26, Cut(4, 7)), M(7, 28, Cut(3, 8)),
        M(8, 28, Cut(3, 9)), M(10, 0), M(11, 0, Cut(31, 12)),
    }},
    LunisolarRow{2025, {
        M(12, 1, Cut(29, 1)), M(1, 3, Cut(28, 2)), M(2, 1, Cut(29, 3)),
        M(3, 3, Cut(28, 4)), M(4, 3, Cut(27, 5)), M(5, 5, Cut(25, 6)),
        M(6, 6, Cut(25, Leap(6))), M(Leap(6), 7, Cut(23, 7)), M(7, 9, Cut(22, 8)),
        M(8, 9, Cut(21, 9)), M(9, 11, Cut(20, 10)), M(10, 11, Cut(20, 11)),
    }},
    LunisolarRow{2026, {
        M(11, 12, Cut(19, 12)), M(12, 13, Cut(17, 1)), M(1, 12, Cut(19, 2)),
        M(2, 13, Cut(17, 3)), M(3, 14, Cut(17, 4)), M(4, 15, Cut(15, 5)),
        M(5, 16, Cut(14, 6)), M(6, 18, Cut(13, 7)), M(7, 19, Cut(11, 8)),
        M(8, 20, Cut(11, 9)), M(9, 21, Cut(9, 10)), M(10, 22, Cut(9, 11)),
    }},
    LunisolarRow{2027, {
        M(11, 23, Cut(8, 12)), M(12, 24, Cut(7, 1)), M(1, 22, Cut(8, 2)),
        M(2, 24, Cut(7, 3)), M(3, 24, Cut(6, 4)), M(4, 26, Cut(5, 5)),
        M(5, 26, Cut(4, 6)), M(6, 28, Cut(2, 7)), M(8, 0, Cut(30, 9)),
        M(9, 1, Cut(29, 10)), M(10, 3, Cut(28, 11)), M(11, 3, Cut(28, 12)),
    }},
    LunisolarRow{2028, {
        M(12, 4, Cut(27, 1)), M(1, 5, Cut(25, 2)), M(2, 5, Cut(26, 3)),
        M(3, 6, Cut(25, 4)), M(4, 6, Cut(24, 5)), M(5, 8, Cut(23, Leap(5))),
        M(Leap(5), 8, Cut(22, 6)), M(6, 10, Cut(20, 7)), M(7, 12, Cut(19, 8)),
        M(8, 12, Cut(18, 9)), M(9, 14, Cut(16, 10)), M(10, 15, Cut(16, 11)),
    }},
    LunisolarRow{2029, {
        M(11, 16, Cut(15, 12)), M(12, 17, Cut(13, 1)), M(1, 16, Cut(15, 2)),
        M(2, 17, Cut(14, 3)), M(3, 17, Cut(13, 4)), M(4, 19, Cut(12, 5)),
        M(5, 19, Cut(12, 6)), M(6, 20, Cut(10, 7)), M(7, 22, Cut(8, 8)),
        M(8, 23, Cut(8, 9)), M(9, 24, Cut(6, 10)), M(10, 25, Cut(5, 11)),
    }},
    LunisolarRow{2030, {
        M(11, 27, Cut(4, 12)), M(12, 28, Cut(3, 1)), M(1, 26, Cut(4, 2)),
        M(2, 28, Cut(3, 3)), M(3, 28, Cut(2, 4)), M(5, 0),
        M(6, 0, Cut(30, 7)), M(7, 2, Cut(29, 8)), M(8, 3, Cut(27, 9)),
        M(9, 4, Cut(27, 10)), M(10, 5, Cut(25, 11)), M(11, 6, Cut(25, 12)),
    }},
};

// Checks the number alone; an ordinary and a leap month share the range 1 to 12.
constexpr bool LabelValid(LunarMonthLabel l) { return l.number >= 1 && l.number <= 12; }

// Checks the form of the table: ranges, counts and order. Whether one entry runs on from the end
// of the previous one is not compared, so new rows need that checked by hand.
constexpr bool TableWellFormed() {
  int previousYear = 0;
  for (const auto& row : LunisolarTable) {
    // Strictly rising years also rule out duplicates, of which the lookup would reach only the
    // first.
    if (row.year <= previousYear) return false;
    previousYear = row.year;
    for (const auto& e : row.months) {
      if (e.segments == 0) continue;
      // A lunisolar month has at most 30 days, so civil day 1 can be day 30 at the latest, which
      // is offset 29. The upper limit on segments comes before the loop below because `cuts` has
      // two slots and three segments use both.
      if (e.segments > 3 || !LabelValid(e.first) || e.offset < 0 || e.offset > 29) return false;
      // Starting from 1 makes 2 the earliest day accepted for the first cut.
      int previousDay = 1;
      for (int i = 0; i < e.segments - 1; ++i) {
        const auto& c = e.cuts[static_cast<std::size_t>(i)];
        // The days must rise strictly because LunisolarDateOf searches from the last cut backwards
        // and stops at the first one that has begun.
        if (c.day <= previousDay || c.day > 31 || !LabelValid(c.label)) return false;
        previousDay = c.day;
      }
    }
  }
  return true;
}
// Adding or removing a year means changing this number as well. The years need not be consecutive:
// 2011, 2012 and 2018 to 2020 have no row.
static_assert(LunisolarTable.size() == 28);
static_assert(TableWellFormed());

}  // namespace

// The day is compared with 31 whatever the month, so the caller must pass a date that exists. No
// result means that the table has no entry for the date or that month or day is out of range.
std::optional<LunisolarDate> LunisolarDateOf(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  for (const auto& row : LunisolarTable) {
    if (row.year != year) continue;
    const auto& e = row.months[static_cast<std::size_t>(month - 1)];
    if (e.segments == 0) return std::nullopt;
    // The last segment that has begun by this day.
    for (int i = e.segments - 2; i >= 0; --i) {
      const auto& c = e.cuts[static_cast<std::size_t>(i)];
      // The cut day itself counts as day 1, hence the + 1. For 30 July 2000 the cut on the 31st
      // has not begun, so the cut on the 2nd applies and gives day 30 - 2 + 1 = 29 of month 6.
      if (c.day <= day) return LunisolarDate{c.label, day - c.day + 1};
    }
    // Reached before the first cut, and for every day of a month with one segment, where the loop
    // starts at -1 and does not run. 1 July 2000 gives 1 + 29, day 30 of month 5.
    return LunisolarDate{e.first, day + e.offset};
  }
  return std::nullopt;
}

// The leap mark goes in front of the number, so Leap(5) becomes 閏5 and an ordinary month 5 becomes
// 5. No word for month is appended.
std::string LunarMonthText(LunarMonthLabel label) {
  return (label.leap ? std::string("閏") : std::string()) + std::to_string(label.number);
}

// An empty result tells the caller that there is no table entry, as a real month always yields at
// least one digit.
std::string LunarMonthOf(int year, int month, int day) {
  const auto date = LunisolarDateOf(year, month, day);
  return date ? LunarMonthText(date->month) : std::string();
}

// Does its own lookup through the same function as LunarMonthOf, so for equal arguments the two
// are either both filled or both empty.
std::string LunarDayOf(int year, int month, int day) {
  const auto date = LunisolarDateOf(year, month, day);
  return date ? std::to_string(date->day) : std::string();
}

}  // namespace orrindel
