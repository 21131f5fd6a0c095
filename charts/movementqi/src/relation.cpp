#include "movementqi/relation.h"

#include "engine/movementqi.h"
#include "engine/years.h"

#include <array>

namespace movementqi {
namespace {

using engine::kHeavenlyAccord;
using engine::kSameAccordAndMeetingFullWidthComma;
using engine::kSameHeavenlyAccord;
using engine::kSameYearMeeting;
using engine::kSupremeAccord;
using engine::kYearMeeting;

// The class by year index (k = 4 is 甲子).
constexpr std::array<std::string_view, 60> kClassByYear{
    kHeavenlyPunishment, kSmoothTransformation, kSmoothTransformation, kSameYearMeeting, kSmoothTransformation,  // 庚申 辛酉 壬戌 癸亥 甲子
    kSmoothTransformation, kDisharmony, kYearMeeting, kHeavenlyPunishment, kHeavenlyPunishment,  // 乙丑 丙寅 丁卯 戊辰 己巳
    kSameHeavenlyAccord, kSameYearMeeting, kSameHeavenlyAccord, kSameYearMeeting, kSameAccordAndMeetingFullWidthComma,  // 庚午 辛未 壬申 癸酉 甲戌
    kDisharmony, kYearMeeting, kDisharmony, kHeavenlyAccord, kMinorReversal,  // 乙亥 丙子 丁丑 戊寅 己卯
    kMinorReversal, kMinorReversal, kMinorReversal, kMinorReversal, kSmoothTransformation,  // 庚辰 辛巳 壬午 癸未 甲申
    kSupremeAccord, kHeavenlyAccord, kHeavenlyAccord, kHeavenlyAccord, kSupremeAccord,  // 乙酉 丙戌 丁亥 戊子 己丑
    kHeavenlyPunishment, kSmoothTransformation, kSmoothTransformation, kSameYearMeeting, kSmoothTransformation,  // 庚寅 辛卯 壬辰 癸巳 甲午
    kSmoothTransformation, kDisharmony, kHeavenlyPunishment, kHeavenlyPunishment, kHeavenlyPunishment,  // 乙未 丙申 丁酉 戊戌 己亥
    kSameHeavenlyAccord, kSameYearMeeting, kSameHeavenlyAccord, kSameYearMeeting, kSameAccordAndMeetingFullWidthComma,  // 庚子 辛丑 壬寅 癸卯 甲辰
    kDisharmony, kDisharmony, kDisharmony, kHeavenlyAccord, kMinorReversal,  // 乙巳 丙午 丁未 戊申 己酉
    kMinorReversal, kMinorReversal, kMinorReversal, kMinorReversal, kSmoothTransformation,  // 庚戌 辛亥 壬子 癸丑 甲寅
    kHeavenlyAccord, kHeavenlyAccord, kHeavenlyAccord, kSupremeAccord, kSupremeAccord,  // 乙卯 丙辰 丁巳 戊午 己未
};

constexpr int kYiChou = 5;   // 乙丑
constexpr int kJiaChen = 44;  // 甲辰

}  // namespace

std::string MovementQiRelationExtended(int year, double longitude, double longAtYearStart, double oukei) {
  const int k = engine::YearTableIndex(year, longitude, longAtYearStart, oukei);
  if (k < 0) return {};
  const int r = engine::CivilYearIndex(year);
  if (k == kYiChou && r == kYiChou && oukei <= longitude && longitude < 360)
    return std::string(kSmoothTransformation) + "　";
  if (k == kJiaChen && r == kJiaChen) return std::string(engine::kSameAccordAndMeetingIdeographicComma);
  return std::string(kClassByYear[static_cast<std::size_t>(k)]);
}

}  // namespace movementqi
