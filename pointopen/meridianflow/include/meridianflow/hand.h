#pragma once

// The 24-hour hand of the double-hour dials: one turn a day, clockwise, from the dial's
// centre at (2600, 3580) twips of the window to 1650 twips out, where the ring of the
// branches lies; at 06:00 it points left to 卯, at noon up to 午, at 18:00 right to 酉 and
// at midnight down to 子. Three pixels wide, in RGB(0, 250, 255).

#include "chartcommon/charttick.h"

#include <QColor>
#include <QLineF>

namespace meridianflow {

inline constexpr charts::ChartHand kDoubleHourHand{2600, 3580, 1650, 3, 0, 250, 255};

inline QColor DoubleHourHandColour() {
  return QColor(kDoubleHourHand.red, kDoubleHourHand.green, kDoubleHourHand.blue);
}

// The hand's line in twips of the window, t the seconds since midnight (a fraction of a
// second turns it on).
QLineF DoubleHourHand(double secondsSinceMidnight);

}  // namespace meridianflow
