#include "skycore/moment.h"

#include "engine/timebase.h"

namespace sky {

std::optional<int> JapanHour(int zoneHour, int zone) {
  if (zone == kChinaZone) return zoneHour + 1;
  if (zone == kJapanZone) return zoneHour;
  return std::nullopt;
}

std::optional<SkyMoment> FieldMoment(int year, int month, int day, int hour, int minute, int zone) {
  const std::optional<int> h = JapanHour(hour, zone);
  if (!h) return std::nullopt;
  return SkyMoment{year, month, day, *h, minute, 0, 0};
}

std::optional<LiveReading> LiveMoment(const platform::CivilTime& jst, int zone) {
  const std::optional<int> shift = JapanHour(0, zone);
  if (!shift) return std::nullopt;
  LiveReading r;
  r.moment = jst;
  // The zone's own time: the clock's Japan time moved back by the zone rule's hour, by the
  // calendar, so that the day, the month and the year turn where they really do.
  r.fields = platform::Clock::fromJst(platform::Clock::toJst(jst).addSecs(-3600LL * *shift));
  return r;
}

TickTime TickTimeOf(const SkyMoment& m) {
  TickTime t;
  t.jd0 = engine::JulianDay0(m.year, m.month, m.day);
  t.T = engine::JulianCenturies(t.jd0, m.hour, m.minute, m.second);
  return t;
}

double DeltaTSeconds(double jd0) {
  const double T0 = (jd0 - 2451545) / 36525;
  return 24.349 + 72.318 * T0 + 29.95 * T0 * T0;
}

StarTime StarTimeOf(const SkyMoment& m) {
  StarTime t;
  t.jd0 = engine::JulianDay0Simple(m.year, m.month, m.day);
  t.deltaT = DeltaTSeconds(t.jd0);
  t.T = engine::JulianCenturies(t.jd0, m.hour, m.minute, m.second);
  t.Tdelta = (t.jd0 - 2451545) / 36525 + ((((m.second + t.deltaT) / 60 + m.minute) / 60 + m.hour - 9) / 24) / 36525;
  return t;
}

}  // namespace sky
