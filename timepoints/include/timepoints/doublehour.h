#pragma once

// The double hour named in the sexagenary cycle. The five pairs of day stems
// (甲己, 乙庚, 丙辛, 丁壬, 戊癸) open their 子 hour on 甲子, 丙子, 戊子, 庚子 and 壬子
// and run on through the cycle for the twelve double hours of the day.
//
// Every lookup takes the day's stem ("甲" .. "癸", as the day stem of a Julian day
// names it) and the clock hour as a number; 23.0 counts as 23. Hour 23 is the 子
// hour that opens the day passed: the lookups never move to the next day.
// A stem that is not one of the ten, or an hour that is not one of the whole
// numbers 0 to 23, gives the empty text.

#include <string>
#include <string_view>

namespace timepoints {

// The two-character stem-branch name of the double hour, e.g. "壬子".
std::string HourStemBranch(std::string_view dayStem, double hour);
// Its stem alone.
std::string HourStem(std::string_view dayStem, double hour);
// Its branch alone.
std::string HourBranch(std::string_view dayStem, double hour);

// The same three of the day whose Julian day at 0 h is jd0, by the engine's day stem.
std::string HourStemBranch(double jd0, double hour);
std::string HourStem(double jd0, double hour);
std::string HourBranch(double jd0, double hour);

// The Julian day at 0 h (simple form) of the day whose double hours a civil date and clock
// hour fall in: the date's own, but from 23:00 the next civil day's, as the 子 double hour
// that opens at 23:00 takes the next day's stems. The Julian day counts straight on, so the
// next day is the real one across the end of a month or a year.
double DoubleHourDay(int year, int month, int day, int hour);

}  // namespace timepoints
