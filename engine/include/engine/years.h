#pragma once

// Names of a year in the sixty-year cycle: the civil year, and the year in force at a moment,
// which begins when the sun reaches a boundary longitude rather than on 1 January.

#include <string>

namespace engine {

// Year index r = year mod 60 with the remainder taking the sign of the year (r = 4 is 甲子);
// -1 for a negative year that is not a multiple of 60. Callers that want the floored
// remainder pass (year mod 60) + 60 for a negative year.
int CivilYearIndex(int year);

// The year-table row rule: the year index whose value a year table gives, or -1.
//   longAtYearStart <= L < boundary       -> the previous year's index, (r + 59) mod 60;
//   0 < L < longAtYearStart, or boundary <= L < 360 -> r;
//   anything else (L = 0, L >= 360, L < 0, not a number) -> -1.
// longAtYearStart is the sun's longitude at 00:00 Japan time on the 1 January that the caller
// takes as the turn of the civil year.
int YearTableIndex(int year, double longitude, double longAtYearStart, double boundary);

// Name of the civil year ("甲子" for 1984), or the empty text.
std::string CivilYearSexagenary(int year);
// Name of the year in force, begun at 315 degrees (立春).
std::string YearSexagenaryFromSpringStart(int year, double longitude, double longAtYearStart);
// Name of the year in force, begun at 300 degrees (大寒).
std::string YearSexagenaryFromGreatColdStart(int year, double longitude, double longAtYearStart);
// Kana reading of the name begun at 315 degrees ("きのえね").
std::string YearSexagenaryReading(int year, double longitude, double longAtYearStart);
// Name of the year in force, begun at the given boundary longitude.
std::string YearSexagenaryFromBoundary(int year, double longitude, double longAtYearStart, double boundary);

}  // namespace engine
