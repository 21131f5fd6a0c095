#pragma once

// Layout of the generated tables (moontables_data.cpp, written by tools/moontablegen).

namespace moonphase::data {

inline constexpr int kFirstDayYear = 1960;
inline constexpr int kDayYears = 2050 - 1960 + 1;

// The four day texts of one month; nullptr where the month has no such day.
struct DayRow {
  const char* full;
  const char* newMoon;
  const char* extraFull;
  const char* extraNew;
};
extern const DayRow kDayRows[kDayYears * 12];

// Years with time texts: 1990 to 2010, then 2013 to 2015, in this order in kTimeRows.
inline constexpr int kTimeYearCount = (2010 - 1990 + 1) + (2015 - 2013 + 1);

// The full-moon and new-moon time texts of one month; "" where the month has none.
struct TimeRow {
  const char* full;
  const char* newMoon;
};
extern const TimeRow kTimeRows[kTimeYearCount * 12];

}  // namespace moonphase::data
