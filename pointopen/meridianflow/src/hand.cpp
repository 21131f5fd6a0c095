#include "meridianflow/hand.h"

namespace meridianflow {

// A full turn a day, zero at 06:00.
QLineF DoubleHourHand(double t) { return charts::ChartHandLine(kDoubleHourHand, (t - 21600) / 86400 * 360); }

}  // namespace meridianflow
