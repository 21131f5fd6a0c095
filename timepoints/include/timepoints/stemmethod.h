#pragma once

// The stem-based opening method, keyed by the stem-branch name of the double hour
// (as HourStemBranch gives it) and the day's stem. Keys compare as exact texts;
// an unknown key gives the empty text.

#include <string>
#include <string_view>

namespace timepoints {

// The meridian of the double hour: by the hour's stem, but the five hours that take
// a point into the triple burner (戊辰 甲申 庚寅 丙午 壬子) give "手少陽三焦経" and the
// five that take one into the pericardium (癸酉 己卯 乙未 辛丑 丁巳) "手厥陰心包経".
std::string StemMethodMeridian(std::string_view hourName);

// The point that opens at the double hour on a day of the given stem; on the other
// days the hour's hint in parentheses, "なし" where no point opens at that hour on
// any day, or the empty text.
std::string DayStemOpenPoint(std::string_view dayStem, std::string_view hourName);

}  // namespace timepoints
