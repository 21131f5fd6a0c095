#pragma once

// stavemire's two ticks: the sun's apparent longitude of the clock's moment, or of noon of
// the day the month and day boxes name in the clock's year; the 24-term period, the day in
// it, the solar month and the day in that by the stored term method; and the top edge that
// puts the longitude's row of the overview table on the red line.

#include "chartcommon/monthdayboxes.h"
#include "platform/clock.h"

#include <cmath>
#include <optional>
#include <string>

namespace stavemire {

// The table's row of L (422 + 1200 L / 360) on the red line at y = 254: whole pixels.
inline int StripTopForLongitude(double longitude) {
  return static_cast<int>(std::lround(-(168 + 1200 * longitude / 360)));
}

// The top bar's four boxes and the period's description.
struct OverviewTerms {
  std::string term;      // Text2
  std::string toolTip;   // its tooltip
  std::string termDay;   // Text3
  std::string month;     // Text4
  std::string monthDay;  // Text5
};

// Exact bands of L (method 1), or the day-based bands of the longitude at 00:00 of the civil
// date with the date's fixed names and day counts (method 2); none for any other method, and
// the boxes keep what they hold.
std::optional<OverviewTerms> OverviewTermFields(double termMethod, const platform::CivilTime& date, double longitude);

struct OverviewView {
  double longitude = 0;
  int stripTop = 0;
  std::optional<OverviewTerms> terms;
};

// The clock's tick, for the clock's moment.
OverviewView ComputeClockTick(const platform::CivilTime& now, double termMethod);
// The time-lapse tick: noon of the boxes' month and day in the given year.
OverviewView ComputeBoxTick(int year, const charts::MonthDay& date, double termMethod);

}  // namespace stavemire
