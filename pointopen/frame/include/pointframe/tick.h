#pragma once

// One tick of the point-opening programs, as pure arithmetic: from the moment of the
// clock (real time) or of the time pad (entered time) to the clock row and the names
// of the day and of the double hour that the programs' display steps work on.
//
// From 23:00 the day is the next civil day: the 子 double hour that opens at 23:00
// takes the next day's stems. The next day is the real one, also across the end of a
// month or a year.

#include "platform/clock.h"

#include <string>

namespace pointframe {

enum class TickKind { RealTime, EnteredTime };

// The names of a tick from the sexagenary cycle, each one or two characters; empty
// where the moment gives no such name (an hour outside 0 to 23).
struct TickNames {
  std::string dayStem;
  std::string dayBranch;
  std::string hourStemBranch;
  std::string hourStem;
  std::string hourBranch;
};

struct Tick {
  TickKind kind = TickKind::RealTime;
  // The moment: the clock's reading with its milliseconds, or the pad's with second 0.
  platform::CivilTime moment;
  // Whatever the program drew on the window at run time goes first: in real time at
  // seconds 0 and 1 of each minute, in entered time at every tick.
  bool erasesDrawing = false;
  // The clock row: hour (Text14) and minute (Text13) as plain decimal text ("9", not
  // "09"), and the branch of the double hour (Text16); an empty branch leaves the field.
  std::string hourText;
  std::string minuteText;
  std::string branch;
  // The Julian day at 0 h of the tick's day, the next civil day's from 23:00
  // (timepoints::DoubleHourDay).
  double dayKey = 0;
  TickNames names;
};

// The tick of the real-time timer, from the clock's reading.
Tick RealTimeTick(const platform::CivilTime& clock);
// The tick of the entered-time timer, from the time pad's moment.
Tick EnteredTimeTick(const platform::CivilTime& pad);

}  // namespace pointframe
