#pragma once

// The lunisolar month and day of a civil date, looked up in the hub's fixed table
// (January 1998 to December 2010, January 2013 to December 2017, October 2021 to
// December 2030). Nothing here computes a new moon.

#include <optional>
#include <string>

namespace orrindel {

// A lunisolar month: 1 to 12, leap when it is the intercalary month after `number`.
struct LunarMonthLabel {
  int number = 0;
  bool leap = false;

  friend constexpr bool operator==(const LunarMonthLabel&, const LunarMonthLabel&) = default;
};

struct LunisolarDate {
  LunarMonthLabel month;
  int day = 0;  // 1 to 30 on real civil dates
};

// The lunisolar date of a civil date; empty when the table has no entry for it or the
// day lies outside 1 to 31. A day past the civil month's end (30 February) counts on
// in the month's last lunisolar month.
std::optional<LunisolarDate> LunisolarDateOf(int year, int month, int day);

// "1" to "12", or "閏" followed by the number of the month it follows ("閏5").
std::string LunarMonthText(LunarMonthLabel label);

// What the month field shows: the label text, or the empty text outside the table.
std::string LunarMonthOf(int year, int month, int day);
// What the day field shows: the day number in plain decimal, or the empty text.
std::string LunarDayOf(int year, int month, int day);

}  // namespace orrindel
