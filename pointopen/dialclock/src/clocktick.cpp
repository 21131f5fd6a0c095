/*
 * Works out in one pass what a tick shows for a moment, with the hand and the hundredth both taken
 * from the same seconds.
 */
#include "dialclock/clocktick.h"

#include "engine/dayparts.h"
#include "meridianflow/hand.h"
#include "timepoints/meridianflow.h"

namespace dialclock {

ClockTick ComputeClockTick(const ClockTickInput& in) {
  const platform::CivilTime& m = in.moment;
  ClockTick tick;
  tick.caption = charts::ChartCaption(in.title, in.source, m);
  // The clock keeps its fraction of a second, the pad only hour and minute: 13:07:09.5 gives
  // 47229.5 by the clock, 47220 by the pad.
  tick.seconds = in.source == charts::TickSource::kClock
                     ? static_cast<float>(3600.0 * m.hour + 60.0 * m.minute + m.second + m.millisecond / 1000.0)
                     : 3600.0 * m.hour + 60.0 * m.minute;
  tick.ke = std::to_string(engine::KeOfDay(tick.seconds));
  tick.hour = m.hour;
  tick.hourText = std::to_string(m.hour);
  tick.minuteText = std::to_string(m.minute);
  tick.hand = meridianflow::DoubleHourHand(tick.seconds);
  tick.place = timepoints::FlowPlaceOfHour(m.hour);
  return tick;
}

}  // namespace dialclock
