#pragma once

// The sixty-name cycle of stems and branches and the names of a civil day.

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The ten stems, the twelve branches and the sixty names they form, stem first.
// Name i joins stem i mod 10 and branch i mod 12. A civil year Y has the name of
// index (Y - 4) mod 60; a civil day of day number n has the name of index (n + 49) mod 60.
struct SexagenaryCycle {
  static constexpr std::array<std::string_view, 10> kStems{
      "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
  static constexpr std::array<std::string_view, 12> kBranches{
      "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
  static constexpr std::array<std::string_view, 60> kNames{
      "甲子", "乙丑", "丙寅", "丁卯", "戊辰", "己巳", "庚午", "辛未", "壬申", "癸酉",
      "甲戌", "乙亥", "丙子", "丁丑", "戊寅", "己卯", "庚辰", "辛巳", "壬午", "癸未",
      "甲申", "乙酉", "丙戌", "丁亥", "戊子", "己丑", "庚寅", "辛卯", "壬辰", "癸巳",
      "甲午", "乙未", "丙申", "丁酉", "戊戌", "己亥", "庚子", "辛丑", "壬寅", "癸卯",
      "甲辰", "乙巳", "丙午", "丁未", "戊申", "己酉", "庚戌", "辛亥", "壬子", "癸丑",
      "甲寅", "乙卯", "丙辰", "丁巳", "戊午", "己未", "庚申", "辛酉", "壬戌", "癸亥",
  };
};

// Stem of the civil day whose Julian day at 0 h is jd0 (a value ending in .5).
// Empty when jd0 gives no whole day number (not a number, beyond the range of exact integers).
std::string DayStem(double jd0);
// Branch of the same day; empty when jd0 + 2.5 is not a whole number.
std::string DayBranch(double jd0);

}  // namespace engine
