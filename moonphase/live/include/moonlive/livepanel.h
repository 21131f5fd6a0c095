#pragma once

// The live moon panel: the moon's lit percentage and its apparent altitude and azimuth for
// the observer at a clock reading, and when its tick re-arms the today view.

#include "engine/altitude.h"
#include "platform/clock.h"

#include <QString>

#include <optional>
#include <tuple>

namespace moonphase {

struct LivePanel {
  double percent = 0;   // lit part of the disc, 0..100
  double altitude = 0;  // degrees: apparent altitude of the upper limb, true altitude below the horizon
  double azimuth = 0;   // degrees from north through east, [0, 360)
  QString percentText;  // "0.00000000000"
  QString altitudeText; // plain double text
  QString azimuthText;  // plain double text, never "360"
};

// The panel at the clock reading `now` (Japan time) for `observer`: the moon's frame with the
// short-form Julian day, the solar longitude without nutation and the sidereal time summed
// without whole days.
LivePanel ComputeLivePanel(const platform::CivilTime& now, const engine::Observer& observer);

// The observer of the stored place: keido and ido, each read as its first-run default when the
// stored text is missing or not a number.
engine::Observer StoredObserver();

// The panel now: the clock and the stored place.
LivePanel LivePanelNow();

// A civil date: year, month, day.
using CivilDay = std::tuple<int, int, int>;
inline CivilDay DayOf(const platform::CivilTime& t) { return {t.year, t.month, t.day}; }

// Whether a tick at `now` re-arms the today view: during the minute 00:00, and whenever the
// clock's date is not the date the today view last put the window on (`shownToday`; none
// before its first run), as after a machine slept through midnight or a clock set by hand;
// never while the window is browsing another month (the today view's interval stands at 0 then).
bool RearmsTodayView(const platform::CivilTime& now, const std::optional<CivilDay>& shownToday, bool browsing);

}  // namespace moonphase
