#pragma once

// The tick of the double-hour clocks, as pure arithmetic: from the moment of the clock
// (Timer1) or of the time pad (Timer2) to the caption, the seconds of the day for the hand,
// the hundredth of the day, the hour and minute as plain text, and the double hour's place
// in the flow of the meridians, which gives the branch, the figure and the meridian.

#include "chartcommon/charttick.h"
#include "platform/clock.h"

#include <QLineF>

#include <optional>
#include <string>
#include <string_view>

namespace dialclock {

struct ClockTickInput {
  charts::TickSource source = charts::TickSource::kClock;
  // The clock's reading with its milliseconds, or the pad's moment with second 0.
  platform::CivilTime moment;
  // The caption's title: "pellidra ", "子午流注quillane ".
  std::string_view title;
};

struct ClockTick {
  // The title, then the clock's general date and time, or the pad's year, month and day.
  std::string caption;
  // Seconds since midnight: the clock's in single precision with the fraction of the
  // second, the pad's 3600 hour + 60 minute.
  double seconds = 0;
  std::string ke;          // the hundredth of the day
  int hour = 0;            // the moment's clock hour, never moved at 23:00
  std::string hourText;    // "7", not "07"
  std::string minuteText;
  QLineF hand;             // in twips of the window
  // The double hour's place in the flow (timepoints::kFlow): its branch, meridian and
  // figure; empty for an hour that names no double hour, which leaves them as they are.
  std::optional<int> place;
};

ClockTick ComputeClockTick(const ClockTickInput& in);

}  // namespace dialclock
