/*
 * Both public functions build their tick in MakeTick, so real and entered time differ only in the
 * kind, the zeroed seconds and when the drawing is erased.
 */
#include "pointframe/tick.h"

#include "engine/dayparts.h"
#include "engine/sexagenary.h"
#include "timepoints/doublehour.h"

namespace pointframe {
namespace {

Tick MakeTick(TickKind kind, const platform::CivilTime& moment) {
  Tick tick;
  tick.kind = kind;
  tick.moment = moment;
  // A real-time timer that skips second 0 still erases at second 1.
  tick.erasesDrawing = kind == TickKind::EnteredTime || moment.second <= 1;
  tick.hourText = std::to_string(moment.hour);
  tick.minuteText = std::to_string(moment.minute);
  tick.dayKey = timepoints::DoubleHourDay(moment.year, moment.month, moment.day, moment.hour);
  // dayKey has already moved on at 23:00, so the hour's names follow the new stem: 23:00 on 1
  // January 2024 gives 乙 and 丙子.
  const std::string dayStem = engine::DayStem(tick.dayKey);
  tick.names = {dayStem, engine::DayBranch(tick.dayKey), timepoints::HourStemBranch(dayStem, moment.hour),
                timepoints::HourStem(dayStem, moment.hour), timepoints::HourBranch(dayStem, moment.hour)};
  // The clock row's branch follows the clock hour alone: 23 and 0 are 子, 1 and 2 丑, ...
  tick.branch = engine::DoubleHourBranch(moment.hour);
  return tick;
}

}  // namespace

Tick RealTimeTick(const platform::CivilTime& clock) { return MakeTick(TickKind::RealTime, clock); }

Tick EnteredTimeTick(const platform::CivilTime& pad) {
  platform::CivilTime moment = pad;
  moment.second = 0;
  moment.millisecond = 0;
  return MakeTick(TickKind::EnteredTime, moment);
}

}  // namespace pointframe
