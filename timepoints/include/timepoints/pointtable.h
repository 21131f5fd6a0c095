#pragma once

// The point table of the twelve double hours: for one date and clock time, the date
// fields, the names of the day and of the double hour, the marked current double hour,
// and for each double hour of the day the entries of the stem-based method, the two
// eight-vessel methods and the day-hour combination method.
//
// From 23:00 the table is the next civil day's (DoubleHourDay), so the 子 double hour that
// opens at 23:00 takes the next day's stems.

#include "timepoints/eightvessel.h"

#include <array>
#include <optional>
#include <string>

namespace timepoints {

// A civil date and clock time to the minute, whole numbers as the clock or the time pad
// give them.
struct PointTableMoment {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
};

inline constexpr int kDoubleHourCount = 12;

// One double hour of the table, 子 (row 0) to 亥 (row 11); the empty text where a lookup
// has no entry, and no vessel where a method names none.
struct PointTableRow {
  std::string stemMeridian;
  std::string stemPoint;
  std::optional<EightVessel> numbersVessel;
  std::string numbersPoint;
  std::optional<EightVessel> hourStemVessel;
  std::string hourStemPoint;
  std::string mainPoint;
  std::string partnerPoint;
};

struct PointTableView {
  // Month, day, hour and minute as given, before the next-day rule, in plain decimal.
  std::array<std::string, 4> dateFields;
  // Day stem and branch ("戊午") and the stem-branch of the current double hour.
  std::string dayName;
  std::string hourName;
  // The row of the current double hour and its branch; empty for an hour outside 0 to 23.
  std::optional<int> markedRow;
  std::string markedBranch;
  std::array<PointTableRow, kDoubleHourCount> rows;
};

// The even clock hour by which a row's double hour is looked up: 0 子, 2 丑, ... 22 亥.
constexpr int RowHour(int row) { return 2 * row; }

PointTableView PointTableFill(const PointTableMoment& moment);

}  // namespace timepoints
