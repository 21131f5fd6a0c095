#include "moonphase/moonengine.h"

#include <cmath>
#include <limits>

#include "engine/moon.h"
#include "engine/sun.h"
#include "engine/timebase.h"

namespace moonphase {

double SunLongitudeNoNutation(double T) {
  const double s = engine::series::Sum(280.4659 + 36000.7695 * T, series::kSunLongitudeNoNutation, T);
  return engine::Reduce360(s);
}

double SunLongitudeAtThisYearStart(double& year, double clockYear) {
  // 00:00 Japan time on 1 January, which the day count takes as month 13 of the year before.
  const double jd0 = engine::JulianDay0(clockYear, 1, 1);
  year = clockYear - 1;
  return SunLongitudeNoNutation(engine::JulianCenturies(jd0, 0, 0, 0));
}

namespace {

// T of a civil date and Japan-time reading. A negative year is folded into 1 to 60 (the
// remainder keeps the sign of the year); January and February become months 13 and 14 of the
// year before. Both changes are written back. The day count makes the same single shift itself.
double CenturiesWritingBack(double& year, double& month, double day, double hour, double minute, double second) {
  if (year < 0) year = std::fmod(year, 60) + 60;
  const double jd0 = engine::JulianDay0(year, month, day);
  if (month <= 2) {
    year = year - 1;
    month = month + 12;
  }
  return engine::JulianCenturies(jd0, hour, minute, second);
}

}  // namespace

double SunAltitudeModuleObserver(double& year, double& month, double day, double hour, double minute,
                                 double second, const ModuleObserver& observer) {
  const double T = CenturiesWritingBack(year, month, day, hour, minute, second);
  engine::BodyPlace sun;
  sun.lambda = SunLongitudeNoNutation(T);
  sun.distance = engine::SunDistance(T);
  return engine::RunAltitudeFrame(engine::Body::kSun, sun, T, hour, minute, second, observer,
                                  engine::SiderealForm::kPlain)
      .apparent;
}

double MoonAltitudeModuleObserver(double& year, double& month, double day, double hour, double minute,
                                  double second, const ModuleObserver& observer) {
  const double T = CenturiesWritingBack(year, month, day, hour, minute, second);
  return engine::RunAltitudeFrame(engine::Body::kMoon, engine::MoonPlace(T), T, hour, minute, second, observer,
                                  engine::SiderealForm::kPlain)
      .apparent;
}

namespace {

enum class Half { kAny, kWaxing, kWaning };

struct MoonRow {
  double above;  // the percentage lies strictly between above and below
  double below;
  Half half;
  std::string_view commentary;
  std::string_view arrow;
};

constexpr double kNoFloor = -std::numeric_limits<double>::infinity();

// The waxing rows split the percentage at 20, 50 and 70, the waning rows at 50, 70 and 90.
constexpr MoonRow kMoonRows[] = {
    {kNoFloor, 1, Half::kAny, "新月です。心身ともに最衰。季節外れの気候重なると発病しやすい。", ""},
    {1, 20, Half::kWaxing, "体力衰えている。", "↑"},
    {1, 50, Half::kWaning, "体力衰えている。季節外れの気候に注意。", "↓"},
    {20, 50, Half::kWaxing, "体力は回復してくるが、注意必要。", "↑"},
    {50, 70, Half::kWaxing, "徐々に体力は充実してくる。", "↑"},
    {50, 70, Half::kWaning, "", "↓"},
    {70, 99, Half::kWaxing, "体力充実するが、イライラしないように。", "↑"},
    {90, 99, Half::kWaning, "体力充実。", "↓"},
    {70, 90, Half::kWaning, "体力は充実しているが、徐々に下降していくので注意。", "↓"},
    {99, 100, Half::kAny, "満月です。心身ともに充実している。喜怒哀楽を控える事。", ""},
};

bool InHalf(Half half, double age) {
  switch (half) {
    case Half::kWaxing:
      return age < kWaxingWaningAge;
    case Half::kWaning:
      return age > kWaxingWaningAge;
    case Half::kAny:
      break;
  }
  return true;
}

// Every bound is strict; the last matching row decides, and no row matches a bound.
const MoonRow* MatchingRow(double percent, double age) {
  const MoonRow* found = nullptr;
  for (const MoonRow& row : kMoonRows)
    if (percent > row.above && percent < row.below && InHalf(row.half, age)) found = &row;
  return found;
}

}  // namespace

std::string_view MoonHealthCommentary(double percent, double age) {
  const MoonRow* row = MatchingRow(percent, age);
  return row ? row->commentary : std::string_view();
}

std::string_view MoonTrendArrow(double percent, double age) {
  const MoonRow* row = MatchingRow(percent, age);
  return row ? row->arrow : std::string_view();
}

}  // namespace moonphase
