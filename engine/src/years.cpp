#include "engine/years.h"

#include <array>
#include <string_view>

#include "engine/sexagenary.h"

namespace engine {
namespace {

// Kana readings of the sixty names, in the order of SexagenaryCycle::kNames: the stem's
// reading followed at once by the branch's.
constexpr std::array<std::string_view, 60> kReadings{
    "きのえね", "きのとうし", "ひのえとら", "ひのとう", "つちのえたつ",
    "つちのとみ", "かのえうま", "かのとひつじ", "みずのえさる", "みずのととり",
    "きのえいぬ", "きのとい", "ひのえね", "ひのとうし", "つちのえとら",
    "つちのとう", "かのえたつ", "かのとみ", "みずのえうま", "みずのとひつじ",
    "きのえさる", "きのととり", "ひのえいぬ", "ひのとい", "つちのえね",
    "つちのとうし", "かのえとら", "かのとう", "みずのえたつ", "みずのとみ",
    "きのえうま", "きのとひつじ", "ひのえさる", "ひのととり", "つちのえいぬ",
    "つちのとい", "かのえね", "かのとうし", "みずのえとら", "みずのとう",
    "きのえたつ", "きのとみ", "ひのえうま", "ひのとひつじ", "つちのえさる",
    "つちのととり", "かのえいぬ", "かのとい", "みずのえね", "みずのとうし",
    "きのえとら", "きのとう", "ひのえたつ", "ひのとみ", "つちのえうま",
    "つちのとひつじ", "かのえさる", "かのととり", "みずのえいぬ", "みずのとい",
};

// The cycle index of year index r (r = 4 is 甲子).
constexpr int CycleIndex(int r) { return (r + 56) % 60; }

std::string NameOf(int yearIndex) {
  if (yearIndex < 0) return {};
  return std::string(SexagenaryCycle::kNames[CycleIndex(yearIndex)]);
}

std::string ReadingOf(int yearIndex) {
  if (yearIndex < 0) return {};
  return std::string(kReadings[CycleIndex(yearIndex)]);
}

}  // namespace

int CivilYearIndex(int year) {
  const int r = year % 60;  // the remainder takes the sign of the year
  return r < 0 ? -1 : r;
}

int YearTableIndex(int year, double longitude, double longAtYearStart, double boundary) {
  const int r = CivilYearIndex(year);
  if (r < 0) return -1;
  const double l = longitude;
  const double s = longAtYearStart;
  // From 1 January to the boundary the named year is the one begun in the previous civil year.
  if (s <= l && l < boundary) return (r + 59) % 60;
  if ((0 < l && l < s) || (boundary <= l && l < 360)) return r;
  return -1;
}

std::string CivilYearSexagenary(int year) { return NameOf(CivilYearIndex(year)); }

std::string YearSexagenaryFromSpringStart(int year, double longitude, double longAtYearStart) {
  return NameOf(YearTableIndex(year, longitude, longAtYearStart, 315));
}

std::string YearSexagenaryFromGreatColdStart(int year, double longitude, double longAtYearStart) {
  return NameOf(YearTableIndex(year, longitude, longAtYearStart, 300));
}

std::string YearSexagenaryReading(int year, double longitude, double longAtYearStart) {
  return ReadingOf(YearTableIndex(year, longitude, longAtYearStart, 315));
}

std::string YearSexagenaryFromBoundary(int year, double longitude, double longAtYearStart, double boundary) {
  return NameOf(YearTableIndex(year, longitude, longAtYearStart, boundary));
}

}  // namespace engine
