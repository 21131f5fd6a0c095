#pragma once

// The flow of qi through the twelve meridians, one double hour each, from 手太陰肺経 at 寅
// (03:00 to 05:00) round to 足厥陰肝経 at 丑, and what the branch method (納支法) reads off
// it: the meridian flowing at the double hour, the one that flowed before it, the one six
// double hours away, and the sedation and tonification points of the method of the twelve
// meridians by the well, spring, stream, river and sea points (十二経病井栄兪經合補虚瀉実法).
//
// Each row names the two clock hours of its double hour (23 and 0 for 子). A lookup takes
// the hour as a number: only the whole numbers 0 to 23 name a row.

#include <array>
#include <optional>
#include <string_view>

namespace timepoints {

struct FlowRow {
  std::array<int, 2> hours;
  std::string_view branch;
  std::string_view meridian;      // flowing at the double hour
  std::string_view sedation;      // to sedate for an excess of the flowing meridian
  std::string_view previous;      // flowing the double hour before
  std::string_view tonification;  // to tonify for a deficiency of the previous meridian
  std::string_view opposite;      // flowing six double hours away
};

// The rows in the order of the flow, 寅 first; a row's place (0 to 11) is its meridian's
// place in the flow, and the figure the clocks show for it.
inline constexpr std::array<FlowRow, 12> kFlow{{
    {{3, 4}, "寅", "手太陰肺経", "尺沢(合水)", "足厥陰肝経", "曲泉", "足太陽膀胱経"},
    {{5, 6}, "卯", "手陽明大腸経", "二間(栄水)", "手太陰肺経", "太淵", "足少陰腎経"},
    {{7, 8}, "辰", "足陽明胃経", "厲兌(井金)", "手陽明大腸経", "曲池", "手厥陰心包経"},
    {{9, 10}, "巳", "足太陰脾経", "商丘(経金)", "足陽明胃経", "解谿", "手少陽三焦経"},
    {{11, 12}, "午", "手少陰心経", "神門(兪土)", "足太陰脾経", "大都", "足少陽胆経"},
    {{13, 14}, "未", "手太陽小腸経", "小海(合土)", "手少陰心経", "少衝", "足厥陰肝経"},
    {{15, 16}, "申", "足太陽膀胱経", "束骨(兪木)", "手太陽小腸経", "後谿", "手太陰肺経"},
    {{17, 18}, "酉", "足少陰腎経", "湧泉(井木)", "足太陽膀胱経", "至陰", "手陽明大腸経"},
    {{19, 20}, "戌", "手厥陰心包経", "大陵(兪土)", "足少陰腎経", "復溜", "足陽明胃経"},
    {{21, 22}, "亥", "手少陽三焦経", "天井(合土)", "手厥陰心包経", "中衝", "足太陰脾経"},
    {{23, 0}, "子", "足少陽胆経", "陽輔", "手少陽三焦経", "中渚", "手少陰心経"},
    {{1, 2}, "丑", "足厥陰肝経", "行間", "足少陽胆経", "侠谿", "手太陽小腸経"},
}};

// The place in the flow (0 to 11) of the double hour of a clock hour; empty for anything
// but the whole numbers 0 to 23 (a pad hour of 3.5 names no row).
std::optional<int> FlowPlaceOfHour(double hour);

// The place in the flow of a meridian named exactly as in kFlow; empty for any other text.
std::optional<int> FlowPlaceOfMeridian(std::string_view meridian);

}  // namespace timepoints
