#pragma once

// Fixed tables of the days, and for some years the Japan times, of full and new moon
// by civil year and month. The lookups return stored text and compute nothing; an
// empty view is the empty value: no day of the month is named.

#include <string_view>

namespace moonphase {

// Day of the month of the full moon, Japan time, 1960-2050, as text ("   14  ",
// "14" or "14 " by the year). In a month with two full moons, one of the two.
std::string_view FullMoonDay(int year, int month);
// Day of the month of the new moon, as FullMoonDay.
std::string_view NewMoonDay(int year, int month);
// In a month with two full moons, the day FullMoonDay does not give; else empty.
std::string_view ExtraFullMoonDay(int year, int month);
// In a month with two new moons, the day NewMoonDay does not give; else empty.
std::string_view ExtraNewMoonDay(int year, int month);

// Day and Japan time of every full moon of the month, UTF-8 ("11日13:58",
// "1日3:25,30日16:18"), for 1990-2010 and 2013-2015; empty in other years, for a month
// outside 1 to 12 and in a month without a full moon.
std::string_view FullMoonTimeText(int year, int month);
// The same for the new moon.
std::string_view NewMoonTimeText(int year, int month);

}  // namespace moonphase
