#pragma once

// Two tables of the stem-based method of midday-midnight ebb and flow (納干法), shown
// beside the open point of the same day stem and double hour.
//
// DayStemMeridian: the meridian on duty. Each day stem's meridian takes up its duty at the
// double hour of its own stem (甲 at 甲戌, 乙 at 乙酉, ... 癸 at 癸亥) and keeps it, over
// into the next day, until the next duty begins; 壬's duty ends with 壬子 of the 癸 day,
// whose double hours from 癸丑 to 壬戌 have none ("なし").
//
// DayStemPointPhase: the class and phase of the point that opens, every second double hour
// from the opening one: yang days 井金 栄水 兪木,原 経火 合土 納, yin days 井木 栄火 兪土,原
// 経金 合水 納; the hours between the steps give the empty text, and so do the sea steps of
// the 辛 and 壬 cycles (己亥 of a 辛 day, 庚戌 of a 壬 day), whose point is shown only for
// reference.
//
// Both take the day stem (one character) and the stem-branch of the double hour of that
// same day; a pair the tables do not hold, an empty key included, gives the empty text.

#include <string>
#include <string_view>

namespace meridianflow {

std::string DayStemMeridian(std::string_view dayStem, std::string_view hourStemBranch);
std::string DayStemPointPhase(std::string_view dayStem, std::string_view hourStemBranch);

}  // namespace meridianflow
