/*
 * Supplies civil time nine hours ahead of UTC, from the system clock or from a single shared
 * reading that setFixed installs and that stands still until advance moves it.
 */
#include "platform/clock.h"

#include <QTimeZone>

#include <cmath>

namespace platform {

namespace {
std::optional<QDateTime>& fixedReading() {
  static std::optional<QDateTime> fixed;
  return fixed;
}
}  // namespace

CivilTime Clock::fromJst(const QDateTime& jst) {
  const QDate d = jst.date();
  const QTime t = jst.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

QDateTime Clock::toJst(const CivilTime& t) {
  // The fields are labelled UTC so that no zone or daylight saving rule shifts them.
  return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second, t.millisecond),
                   QTimeZone::utc());
}

QDateTime Clock::nowJst() {
  if (fixedReading()) return *fixedReading();
  return QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
}

CivilTime Clock::now() { return fromJst(nowJst()); }

void Clock::setFixed(std::optional<CivilTime> t) {
  if (t) fixedReading() = toJst(*t);
  else fixedReading().reset();
}

void Clock::advance(double seconds) {
  // Does nothing while the system clock is in use.
  if (fixedReading()) fixedReading() = fixedReading()->addMSecs(static_cast<qint64>(std::llround(seconds * 1000)));
}

bool Clock::isFixed() { return fixedReading().has_value(); }

}  // namespace platform
