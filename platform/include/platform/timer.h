#pragma once

// A window timer: it fires only while it is enabled and its interval is above 0.
// Setting either property restarts the countdown; interval 0 stops it.

#include <QObject>
#include <QTimer>

namespace platform {

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr, int interval = 0, bool enabled = true);

  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  void setInterval(int ms);
  int interval() const { return interval_; }
  // Whether it would fire: enabled with an interval above 0.
  bool running() const { return timer_.isActive(); }

 signals:
  void timeout();

 private:
  void restart();

  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;
};

}  // namespace platform
