#pragma once

// A fresh store holding a place, recorders, and the calendar's main window created and
// loaded at a fixed moment; the window is taken down after the test.

#include "platform/controls.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"
#include "tibbolt/mainform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

class CalendarWindowTest : public ::testing::Test {
 protected:
  CalendarWindowTest() {
    namespace st = platform::settings;
    st::Write(QStringLiteral("keido"), QStringLiteral("139.8"));
    st::Write(QStringLiteral("ido"), QStringLiteral("35.7"));
    st::Write(QStringLiteral("COMBO"), QStringLiteral("東京"));
  }
  ~CalendarWindowTest() override {
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Sets the clock and creates and loads the window, in place of one opened before.
  tibbolt::Form月相& open(const platform::CivilTime& at) {
    delete window_.data();
    clock_.reset();
    clock_ = std::make_unique<testsupport::FixedClock>(at);
    window_ = new tibbolt::Form月相;
    window_->Form_Load();
    return *window_;
  }
  // The first second after loading: the today view and the grid of the current month.
  tibbolt::Form月相& openAndRun(const platform::CivilTime& at) {
    tibbolt::Form月相& w = open(at);
    w.Timer1_Timer();
    w.Timer4_Timer();
    return w;
  }

  static void setClock(const platform::CivilTime& at) { platform::Clock::setFixed(at); }

  static QColor dayColour(const tibbolt::Form月相& w, int cell) { return platform::BackColor(w.DayBox(cell)); }

  testsupport::TempSettings store_;
  testsupport::Recorders recorders_;
  std::unique_ptr<testsupport::FixedClock> clock_;
  QPointer<tibbolt::Form月相> window_;
};

inline const QColor kPlain = platform::VbColor(0xE0E0E0);
inline const QColor kToday = platform::VbColor(0xFFFF00);
inline const QColor kFull = platform::VbColor(0x00FF00);
inline const QColor kNew = platform::VbColor(0x877EF1);
inline const QColor kPressed = platform::VbColor(0xC0FFFF);
