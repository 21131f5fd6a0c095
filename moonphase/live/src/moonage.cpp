/*
 * Shows the moon's age in days, first as a search for the last new moon and then as a running
 * clock. Search() takes one step a call until search_.done; Tick() gives nothing before that, then
 * adds the clock time since baseSeconds_ to baseAge_. Both leave their text in shown_, which
 * Tick() compares with the box to notice typing.
 */
#include "moonlive/moonage.h"

#include "engine/timebase.h"
#include "moonphase/moonengine.h"
#include "platform/basic.h"

namespace moonphase {

double ClockCenturies(const platform::CivilTime& t) {
  return engine::JulianCenturies(engine::JulianDay0Simple(t.year, t.month, t.day), t.hour, t.minute, t.second);
}

double ClockSeconds(const platform::CivilTime& t) {
  return engine::JulianDay0Simple(t.year, t.month, t.day) * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 + t.second +
         t.millisecond / 1000.0;
}

MoonAge::SearchTick MoonAge::Search(const platform::CivilTime& now) {
  if (search_.done) return {shown_, true};
  const bool ended = engine::NewMoonSearchStep(search_, ClockCenturies(now), SunLongitudeNoNutation);
  const double age = engine::NewMoonSearchAgeDays(search_);
  shown_ = platform::FormatQMask(age, "0.000000000");
  if (ended) {
    startAt(now, age);
    lunation_ = engine::LunationOfSearch(ClockCenturies(now), search_, SunLongitudeNoNutation);
  }
  return {shown_, ended};
}

void MoonAge::startAt(const platform::CivilTime& now, double age) {
  baseAge_ = age;
  baseSeconds_ = ClockSeconds(now);
  lastSeconds_ = baseSeconds_;
}

std::optional<QString> MoonAge::Tick(const QString& boxText, const platform::CivilTime& now) {
  if (!search_.done) return std::nullopt;
  // The clock has passed the next new moon or gone back before the one found: the age
  // starts again from the last new moon before now, found as at the start.
  if (engine::SearchAgainOutsideLunation(ClockCenturies(now), search_, lunation_, SunLongitudeNoNutation))
    startAt(now, engine::NewMoonSearchAgeDays(search_));
  const double seconds = ClockSeconds(now);
  if (boxText != shown_) {
    // A typed age is taken as true at the previous tick, so lastSeconds_ must still hold that time
    // here. With 12.5 typed and ticks one second apart, the box next shows 12.5 + 1/86400. Text
    // that is no number leaves the base alone.
    if (const auto typed = platform::ReadNumber(boxText)) {
      baseAge_ = *typed;
      baseSeconds_ = lastSeconds_;
    }
  }
  lastSeconds_ = seconds;
  const double age = baseAge_ + (seconds - baseSeconds_) / 86400;
  shown_ = platform::DoubleQText(age);
  return shown_;
}

}  // namespace moonphase
