#include "engine/sexagenary.h"

#include <cmath>

namespace engine {
namespace {

// Beyond 2^53 a double no longer holds every whole number, so no day count is meaningful.
constexpr double kLargestExactWhole = 9007199254740992.0;

}  // namespace

std::string DayStem(double jd0) {
  const double n = std::floor(jd0 + 0.5);  // the Julian day number of the civil date
  if (!(std::fabs(n) <= kLargestExactWhole)) return {};
  // The floored remainder carries the ten-day cycle on across day number 0, so that the
  // stem keeps pace with the branch before the start of the day count too.
  const double d = n - 10 * std::floor(n / 10);
  for (int digit = 0; digit < 10; ++digit)
    if (d == digit) return std::string(SexagenaryCycle::kStems[(digit + 9) % 10]);
  return {};
}

std::string DayBranch(double jd0) {
  const double m = jd0 + 2.5;
  if (!(std::fabs(m) <= kLargestExactWhole)) return {};
  const double v = m - 12 * std::floor(m / 12);
  for (int value = 0; value < 12; ++value)
    if (v == value) return std::string(SexagenaryCycle::kBranches[(value + 11) % 12]);
  return {};
}

}  // namespace engine
