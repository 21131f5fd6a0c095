#pragma once

// sarnovek's display step: from the names of a tick, the day's stem-branch and stem, the
// double hour's stem-branch, its meridian by the stem method, the open point with its class
// and phase, the meridian on duty, and which of the twelve meridian figures to show.

#include "pointframe/tick.h"

#include <optional>
#include <string>

namespace sarnovek {

struct Display {
  std::string dayName;     // Text1: stem, then branch
  std::string dayStem;     // Text2
  std::string hourName;    // Text3
  std::string meridian;    // Text4
  std::string openPoint;   // Text5
  std::string pointPhase;  // Text6
  std::string duty;        // Text18
  // The figure of the meridian, by its place in the flow (0 手太陰肺経 .. 11 足厥陰肝経);
  // none for a meridian that is none of the twelve, which leaves Picture1 as it is.
  std::optional<int> figure;
};

Display SarnovekDisplay(const pointframe::TickNames& names);

}  // namespace sarnovek
