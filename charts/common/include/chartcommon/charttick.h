#pragma once

// The chart tick: the once-a-second computation every chart program runs from its two
// timers, Timer1 on the clock and Timer2 on the time pad. From a moment it gives the
// window's caption, the sun's apparent longitude L, the solar term and the day within it
// by the stored term method, and the hand from the chart's centre towards L.
//
// A carrier calls ComputeChartTick (or the step functions below for the steps its chart
// does otherwise) and writes the result with ApplyChartTick (chartsurface.h):
//
//   void Form1::Timer1_Timer() {
//     const charts::ChartTickInput in{charts::TickSource::kClock, platform::Clock::now(),
//                                     charts::ReadTermMethod(), "brenthaw　"};
//     charts::ApplyChartTick(charts::ComputeChartTick(in), targets_);
//   }
//
// The time-lapse tick takes its moment from PadOwner::padMoment() (padowner.h) and does
// nothing at all when the pad has never held a readable moment.

#include "engine/termday.h"
#include "platform/clock.h"

#include <QLineF>

#include <optional>
#include <string>
#include <string_view>

namespace charts {

// Timer1 reads the clock, Timer2 the time pad.
enum class TickSource { kClock, kPad };

// The clock's date and time as the desktop's general date-and-time text, "2024/03/05 9:04:05".
std::string GeneralDateTimeText(const platform::CivilTime& t);

// Caption: the title, then the clock's general date and time (kClock), or the pad's year,
// "年", month, "月", day, "日" in plain numbers (kPad). A title often ends in a full-width blank.
std::string ChartCaption(std::string_view title, TickSource source, const platform::CivilTime& t);

// T of a moment read as Japan time: the Julian day at 0 h in the simple form (the Gregorian
// correction and Int(365.25 y) for every year), then the time of day with the fixed 63 s.
double ChartCenturies(const platform::CivilTime& t);
// L: the sun's apparent longitude at the moment, degrees.
double ChartLongitude(const platform::CivilTime& t);
// L0 for the day-based term method: the longitude at 00:00 of the moment's date. For the
// pad, a year that is negative once January and February are shifted into the year before
// is first brought into range as (year Mod 60) + 60; the clock's years never are.
double ChartLongitudeAtMidnight(TickSource source, const platform::CivilTime& t);

// The stored term method, key "SEKKI", read as a number; empty for a missing key, an empty
// text or one that is no number. Only 1 (exact) and 2 (day-based) select a method.
std::optional<double> ReadTermMethod();
// The same read by the settings' typed reader: a missing key or a text that is no number
// reads as the first-run default (2, day-based), so a chart never shows anything else in the
// term boxes for want of a setting. Any other number (3) still selects no method.
double ReadTermMethodOrDefault();

// The day-based term of the moment's civil date, with L0 as ChartLongitudeAtMidnight takes it
// (engine::DayBasedTermOfDay: the bands, the ladder and the dates that fix the term).
engine::TermOfDay ChartTermOfDay(TickSource source, const platform::CivilTime& t);

// The term box, its tooltip and the day box as one tick writes them.
struct ChartTerm {
  std::string name;
  std::optional<std::string> toolTip;  // exact method only; the day-based one leaves the tooltip
  std::string day;                     // "" when no ladder row matched and no correction held
};

// Term and day by the method: exact from L (name, description, whole degrees + 1);
// day-based by ChartTermOfDay. Empty for any other method: the boxes keep what they show.
std::optional<ChartTerm> ChartTermFields(std::optional<double> termMethod, TickSource source,
                                         const platform::CivilTime& t, double longitude);

struct ChartTickInput {
  TickSource source = TickSource::kClock;
  platform::CivilTime moment;          // the clock's reading, or the pad's with second 0
  std::optional<double> termMethod;    // ReadTermMethod()
  std::string_view title;              // "dremmock　"
};

struct ChartTickView {
  bool clear = false;          // the pad's tick clears what earlier ticks drew; the clock's draws over it
  std::string caption;
  double longitude = 0;        // L, for the hand
  std::string longitudeText;   // L as a double's text, up to 15 significant digits
  std::optional<ChartTerm> term;
};

ChartTickView ComputeChartTick(const ChartTickInput& in);

// The hand: a straight line from the centre (cx, cy) to (cx - r cos L, cy - r sin L), in
// twips of the surface it is drawn on (y downwards), so L = 0 points left, 90 up, 180 right,
// 270 down, and the hand turns clockwise as L grows.
struct ChartHand {
  double cx = 0;
  double cy = 0;
  double r = 0;
  int width = 1;  // pixels
  int red = 0;
  int green = 0;
  int blue = 0;
};

inline constexpr ChartHand kDremmockHand{4950, 4000, 2530, 2, 0, 0, 255};
inline constexpr ChartHand kBrenthawHand{3350, 3320, 2800, 2, 255, 0, 105};

// The hand's line in twips for a longitude in degrees.
QLineF ChartHandLine(const ChartHand& hand, double longitude);

}  // namespace charts
