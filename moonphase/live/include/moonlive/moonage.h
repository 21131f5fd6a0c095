#pragma once

// The moon's age in the live panel: a search back from the present moment to the last new
// moon, one step a tick, and then the age kept running by the clock.

#include "engine/newmoonsearch.h"
#include "platform/clock.h"

#include <QString>

#include <optional>

namespace moonphase {

// T in Julian centuries of a clock reading (Japan time, whole seconds), with the Julian day
// in its short form.
double ClockCenturies(const platform::CivilTime& t);
// A clock reading in seconds on a continuous scale, milliseconds included, to measure
// elapsed time across days, months and years.
double ClockSeconds(const platform::CivilTime& t);

class MoonAge {
 public:
  struct SearchTick {
    QString text;         // the age box's text, "0.000000000"
    bool ended = false;   // this tick found the new moon; no further search ticks
  };

  // One step of the search at the clock reading `now`, with the solar longitude without
  // nutation. After the search has ended it only repeats the last text.
  SearchTick Search(const platform::CivilTime& now);

  // One tick of the running age: the new text of the age box, or nothing while the search
  // runs. The age is the one found plus the clock time since the search ended. A clock
  // that has passed the next new moon, or gone back before the one found, runs the search
  // again, whole, from `now`, and the age runs on from what it finds. A number
  // the user typed into the box (`boxText` differs from the last text written) is taken
  // as the age at the previous tick and runs on from there; a text that is not a number
  // is replaced by the running age.
  std::optional<QString> Tick(const QString& boxText, const platform::CivilTime& now);

  bool searching() const { return !search_.done; }
  const engine::NewMoonSearch& search() const { return search_; }

 private:
  // The age found by a search that ended at `now`, to run on from there.
  void startAt(const platform::CivilTime& now, double age);

  engine::NewMoonSearch search_;
  engine::Lunation lunation_;
  QString shown_;           // the text last written into the age box
  double baseAge_ = 0;      // days, at baseSeconds_
  double baseSeconds_ = 0;  // ClockSeconds of the moment baseAge_ held
  double lastSeconds_ = 0;  // ClockSeconds of the last tick
};

}  // namespace moonphase
