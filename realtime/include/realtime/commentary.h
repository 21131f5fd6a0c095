#pragma once

// Fixed remarks on the season, the weather and the moon in the terms of classical
// Chinese medicine. Every lookup is a pure function of its numbers; texts are UTF-8 and
// "no band matches" is the empty text.

#include <string>

namespace orrindel {

// The columns of the seasonal commentary: the remark on the solar term itself, and four
// kinds of remark on each of the eight weather situations of the main window's weather
// list (1 "北西風で寒い" ... 8 "雨が降ってから急に寒くなった", in the list's order).
enum class TermTopic { Commentary, Wind, Suitability, Evils, Illnesses };

// The text of a column in the band of the apparent solar longitude L (degrees) that holds
// it: the bands are the solar terms, 大寒 ending at 310 and a band of its own from 310 to
// 315; only the late-winter and early-spring bands carry remarks, the others give the term's
// name. Bands are open intervals and L is not reduced, so a boundary or a value outside
// 0..360 gives the empty text. `situation` (1 to 8) picks the weather situation of a topic
// and is not read for the term commentary; a situation outside 1..8 gives the empty text.
std::string TermText(TermTopic topic, int situation, double L);

// The remark on the solar term itself.
std::string TermCommentary(double L);

// A remark on the body's upright qi by the moon's illuminated percentage P (0 to 100) and
// whether it waxes (age A below 14.75 days) or wanes (above); the empty text elsewhere.
std::string MoonCommentary(double P, double A);

}  // namespace orrindel
