#pragma once

// The moment of one tick of the sky display and the time values formed from it: the zone
// rule, the tick's Julian day and T, and the star time with its own day count and ΔT.

#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace sky {

// The zones the display knows: whole hours east of Greenwich.
inline constexpr int kJapanZone = 9;
inline constexpr int kChinaZone = 8;

// Shown when a zone other than 8 or 9 is entered; the zone field keeps its previous value.
inline constexpr std::string_view kZoneRefusal = "時差は 8（中国）か 9（日本）を入れてください。";

// The date and time of a tick, Japan Standard Time: a zone-8 hour has been moved on by the
// zone rule. The hour may be 24 (23:xx in China); the day count carries it into the next day.
// The millisecond is not used.
using SkyMoment = platform::CivilTime;

// The zone rule: the Japan hour of an hour read in `zone` (8 adds one, 9 keeps it); none for
// any other zone.
std::optional<int> JapanHour(int zoneHour, int zone);

// The moment the date and time fields stand for (second 0); none for an unknown zone.
std::optional<SkyMoment> FieldMoment(int year, int month, int day, int hour, int minute, int zone);

// A live tick: the clock's moment and the fields that show it in the zone's own time, so that
// reading the fields back by the zone rule gives the same moment. Every field holds a date
// that exists (in China 23:xx on 28 February, not the 29th).
struct LiveReading {
  SkyMoment moment;
  SkyMoment fields;  // year, month, day, hour and minute in the zone's time; the second is not shown
};
// `jst` is the clock's Japan-time reading; none for an unknown zone.
std::optional<LiveReading> LiveMoment(const platform::CivilTime& jst, int zone);

// The tick's time frame: JD0 with the calendar switch at 1583 and the branch for years up
// to 0, and T in Julian centuries with its 63 seconds.
struct TickTime {
  double jd0 = 0;
  double T = 0;
};
TickTime TickTimeOf(const SkyMoment& m);

// The star time: JD0★ in the Gregorian form for every year, T★ with 63 seconds (right
// ascension) and T★δ with ΔT seconds (declination).
struct StarTime {
  double jd0 = 0;
  double deltaT = 0;  // seconds
  double T = 0;
  double Tdelta = 0;
};
StarTime StarTimeOf(const SkyMoment& m);

// ΔT in seconds for a JD0★: 24.349 + 72.318 T0 + 29.95 T0², T0 in centuries from J2000.0.
double DeltaTSeconds(double jd0);

}  // namespace sky
