/*
 * Keeps a QTimer running only while it is enabled with a positive interval; a call to either
 * setter starts the countdown afresh.
 */
#include "platform/timer.h"

namespace platform {

Timer::Timer(QObject* parent, int interval, bool enabled) : QObject(parent), interval_(interval), enabled_(enabled) {
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
  restart();
}

void Timer::setEnabled(bool enabled) {
  enabled_ = enabled;
  restart();
}

void Timer::setInterval(int ms) {
  interval_ = ms;
  restart();
}

void Timer::restart() {
  timer_.stop();
  // A QTimer at interval 0 would fire continually; here zero means stopped.
  if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace platform
