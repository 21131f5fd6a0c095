/*
 * Looks up the day and time texts of full and new moons by year and month. The public functions
 * find the month's row through DayRowOf or TimeRowOf and view one of its texts. A month outside
 * the table, or a null entry, gives an empty view.
 */
#include "moonphase/moontables.h"

#include "moontables_data.h"

namespace moonphase {
namespace {

const data::DayRow* DayRowOf(int year, int month) {
  if (year < data::kFirstDayYear || year >= data::kFirstDayYear + data::kDayYears || month < 1 || month > 12)
    return nullptr;
  // Rows run by month from January 1960: March 1961 is 1 * 12 + 2 = 14.
  return &data::kDayRows[(year - data::kFirstDayYear) * 12 + (month - 1)];
}

std::string_view View(const char* text) { return text ? std::string_view(text) : std::string_view(); }

const data::TimeRow* TimeRowOf(int year, int month) {
  if (month < 1 || month > 12) return nullptr;
  int index = 0;
  // No rows exist for 2011 and 2012, so 2013 takes index 21, right after 2010; July 2015 is row 23
  // * 12 + 6 = 282.
  if (year >= 1990 && year <= 2010)
    index = year - 1990;
  else if (year >= 2013 && year <= 2015)
    index = (2010 - 1990 + 1) + (year - 2013);
  else
    return nullptr;
  return &data::kTimeRows[index * 12 + (month - 1)];
}

}  // namespace

std::string_view FullMoonDay(int year, int month) {
  const auto* row = DayRowOf(year, month);
  return row ? View(row->full) : std::string_view();
}

std::string_view NewMoonDay(int year, int month) {
  const auto* row = DayRowOf(year, month);
  return row ? View(row->newMoon) : std::string_view();
}

std::string_view ExtraFullMoonDay(int year, int month) {
  const auto* row = DayRowOf(year, month);
  return row ? View(row->extraFull) : std::string_view();
}

std::string_view ExtraNewMoonDay(int year, int month) {
  const auto* row = DayRowOf(year, month);
  return row ? View(row->extraNew) : std::string_view();
}

std::string_view FullMoonTimeText(int year, int month) {
  const auto* row = TimeRowOf(year, month);
  return row ? View(row->full) : std::string_view();
}

std::string_view NewMoonTimeText(int year, int month) {
  const auto* row = TimeRowOf(year, month);
  return row ? View(row->newMoon) : std::string_view();
}

}  // namespace moonphase
