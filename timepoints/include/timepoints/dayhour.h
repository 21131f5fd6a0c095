#pragma once

// The day-hour combination method: for a day key and the even clock hour of a double
// hour (0 子, 2 丑, ... 22 亥), a main point and its partner. The twelve points go in
// six fixed pairs: 京骨-通里, 列缺-腕骨, 丘墟-公孫, 内関-陽池, 水泉-衝陽, 中都-合谷.
//
// The day key is one of the ten day stems or one of the two day names "壬子" and
// "癸丑", which have rows of their own. Any other key, an odd hour, or an hour
// outside 0 to 22 gives the empty text.

#include <string>
#include <string_view>

namespace timepoints {

std::string DayHourMainPoint(std::string_view dayKey, double hour);
std::string DayHourPartnerPoint(std::string_view dayKey, double hour);

}  // namespace timepoints
