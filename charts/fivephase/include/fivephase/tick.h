#pragma once

// One tick of the five-movements chart, from the clock (Timer1) or from the time pad (Timer2):
// the chart tick's caption, longitude and hand, the term and the solar month with their
// days, and the values of the qi year, as a plain record of what the window shows.

#include "chartcommon/charttick.h"
#include "fivephase/edition.h"
#include "fivephase/yearvalues.h"
#include "platform/clock.h"

#include <optional>
#include <string>

namespace fivephase {

// The chart's hand in Picture1: from the diagram's centre, 2900 twips long, 2 pixels wide.
inline constexpr charts::ChartHand kHand{3600, 3700, 2900, 2, 50, 0, 250};

// The real-time caption's title; the time-lapse caption's title.
inline constexpr const char* kClockTitle = "corvelline　";
inline constexpr const char* kPadTitle = "五運六気客主加臨図　";

// What the term method writes; a method other than 1 and 2 writes none of it.
struct TermView {
  std::string name;       // Text14
  std::string toolTip;    // Text14's tooltip
  std::string day;        // Text15, the day within the term
  std::string monthName;  // Text2, the solar month
  std::string monthDay;   // Text3, the day within the solar month
};

struct FiveMovementsView {
  bool clear = false;  // remove the hands drawn before
  std::string caption;
  double longitude = 0;       // L for the hand (single precision in halvostrand's pad tick)
  std::string longitudeText;  // Text1
  std::optional<TermView> term;
  YearValues year;
};

FiveMovementsView ComputeFiveMovementsTick(const Edition& edition, charts::TickSource source,
                                           const platform::CivilTime& moment, std::optional<double> termMethod);

}  // namespace fivephase
