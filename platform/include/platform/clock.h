#pragma once

// The civil date and time in Japan Standard Time (UTC + 9 h, whatever the machine's
// time zone). Tests fix it or move it.

#include <QDateTime>

#include <optional>

namespace platform {

struct CivilTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  // The current reading.
  static CivilTime now();
  // The current reading as a QDateTime whose fields are Japan time (time spec UTC,
  // so that arithmetic on it never meets a daylight-saving jump).
  static QDateTime nowJst();
  // Fixes the reading (Japan time fields); nullopt returns to the system clock.
  static void setFixed(std::optional<CivilTime> t);
  // Moves a fixed reading on by the given seconds (tests of ticking).
  static void advance(double seconds);
  static bool isFixed();

  static CivilTime fromJst(const QDateTime& jst);
  static QDateTime toJst(const CivilTime& t);
};

}  // namespace platform
