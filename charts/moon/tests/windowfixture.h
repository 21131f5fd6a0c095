#pragma once

// A fresh store with the first-run defaults, recorders, a fixed clock and the moon window,
// taken down with the pad and the settings window after the test.

#include "moon/form1.h"
#include "moon/form100.h"
#include "moon/form3.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

class MoonWindowTest : public ::testing::Test {
 protected:
  MoonWindowTest() { platform::settings::WriteFirstRunDefaults(); }
  ~MoonWindowTest() override {
    delete window_.data();
    moon::Form3::Unload();
    moon::Form100::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Sets the clock and creates the window, not shown.
  moon::Form1& open(const platform::CivilTime& at) {
    setClock(at);
    window_ = new moon::Form1;
    return *window_;
  }

  void setClock(const platform::CivilTime& at) {
    clock_.reset();
    clock_ = std::make_unique<testsupport::FixedClock>(at);
  }

  // Writes a date and time into the pad's fields (loading the pad hidden first).
  static moon::Form3& setPad(const char* year, const char* month, const char* day, const char* hour,
                             const char* minute) {
    moon::Form3& pad = moon::Form3::Get();
    pad.Text2->setText(QString::fromLatin1(year));
    pad.Text4->setText(QString::fromLatin1(month));
    pad.Text5->setText(QString::fromLatin1(day));
    pad.Text6->setText(QString::fromLatin1(hour));
    pad.Text7->setText(QString::fromLatin1(minute));
    return pad;
  }

  static QStringList padTexts() {
    const moon::Form3& pad = moon::Form3::Get();
    return {pad.Text2->text(), pad.Text4->text(), pad.Text5->text(), pad.Text6->text(), pad.Text7->text()};
  }

  // The phase angle the window would hold after computing that moment from `previous`.
  static double phaseAt(const moon::Moment& m, double previous = 0) {
    return moon::NextPhaseAngle(previous, moon::PhaseDifference(moon::MomentCenturies(m)));
  }

  testsupport::TempSettings store_;
  testsupport::Recorders recorders_;
  std::unique_ptr<testsupport::FixedClock> clock_;
  QPointer<moon::Form1> window_;
};

// The moon window's six timers, 1, 2, 3, 4, 5 and 7: running, interval.
inline std::vector<std::pair<bool, int>> Timers(const moon::Form1& w) {
  std::vector<std::pair<bool, int>> v;
  for (const platform::Timer* t : {&w.Timer1, &w.Timer2, &w.Timer3, &w.Timer4, &w.Timer5, &w.Timer7})
    v.emplace_back(t->running(), t->interval());
  return v;
}
using TimerList = std::vector<std::pair<bool, int>>;
