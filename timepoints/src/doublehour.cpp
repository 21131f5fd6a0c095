/*
 * Names the double hour of a day from the day's stem and a clock hour. The text overloads go
 * through HourName, which finds the row by stem and the column by engine::DoubleHourSlot; the stem
 * and branch forms then cut that name in two. The overloads taking jd0 turn the day into its stem
 * first. At hour 23 the naming functions stay on the day passed, so a caller who counts 23:00 as
 * the next day takes jd0 from DoubleHourDay.
 */
#include "timepoints/doublehour.h"

#include "engine/dayparts.h"
#include "engine/sexagenary.h"
#include "engine/timebase.h"

#include <array>

namespace timepoints {
namespace {

struct HourNameRow {
  std::array<std::string_view, 2> dayStems;
  std::array<std::string_view, 12> names;  // 子 to 亥
};

constexpr HourNameRow kHourNames[] = {
    {{"甲", "己"}, {"甲子", "乙丑", "丙寅", "丁卯", "戊辰", "己巳", "庚午", "辛未", "壬申", "癸酉", "甲戌", "乙亥"}},
    {{"乙", "庚"}, {"丙子", "丁丑", "戊寅", "己卯", "庚辰", "辛巳", "壬午", "癸未", "甲申", "乙酉", "丙戌", "丁亥"}},
    {{"丙", "辛"}, {"戊子", "己丑", "庚寅", "辛卯", "壬辰", "癸巳", "甲午", "乙未", "丙申", "丁酉", "戊戌", "己亥"}},
    {{"丁", "壬"}, {"庚子", "辛丑", "壬寅", "癸卯", "甲辰", "乙巳", "丙午", "丁未", "戊申", "己酉", "庚戌", "辛亥"}},
    {{"戊", "癸"}, {"壬子", "癸丑", "甲寅", "乙卯", "丙辰", "丁巳", "戊午", "己未", "庚申", "辛酉", "壬戌", "癸亥"}},
};

// Bytes of the UTF-8 character that starts with this byte.
std::size_t CharacterLength(unsigned char lead) {
  // Expects the first byte of a character: 甲 starts with 0xE7 and gives 3, while a continuation
  // byte would fall through to 2.
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return 2;
}

std::string_view HourName(std::string_view dayStem, double hour) {
  const std::optional<int> slot = engine::DoubleHourSlot(hour);
  if (!slot) return {};
  for (const HourNameRow& row : kHourNames)
    if (dayStem == row.dayStems[0] || dayStem == row.dayStems[1]) return row.names[*slot];
  return {};
}

}  // namespace

std::string HourStemBranch(std::string_view dayStem, double hour) {
  return std::string(HourName(dayStem, hour));
}

std::string HourStem(std::string_view dayStem, double hour) {
  const std::string_view name = HourName(dayStem, hour);
  // An unknown stem or hour ends here, since name[0] may not be read from an empty view.
  if (name.empty()) return {};
  return std::string(name.substr(0, CharacterLength(static_cast<unsigned char>(name[0]))));
}

std::string HourBranch(std::string_view dayStem, double hour) {
  const std::string_view name = HourName(dayStem, hour);
  if (name.empty()) return {};
  return std::string(name.substr(CharacterLength(static_cast<unsigned char>(name[0]))));
}

std::string HourStemBranch(double jd0, double hour) { return HourStemBranch(engine::DayStem(jd0), hour); }
std::string HourStem(double jd0, double hour) { return HourStem(engine::DayStem(jd0), hour); }
std::string HourBranch(double jd0, double hour) { return HourBranch(engine::DayStem(jd0), hour); }

// The day is added to the Julian day, not to the date, so 31 December at hour 23 runs on into 1
// January without month arithmetic.
double DoubleHourDay(int year, int month, int day, int hour) {
  return engine::JulianDay0Simple(year, month, day) + (hour == 23 ? 1 : 0);
}

}  // namespace timepoints
