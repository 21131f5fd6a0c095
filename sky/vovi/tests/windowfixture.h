#pragma once

// A fresh settings store, recorders, a fixed clock and the sky display's window, taken down
// after the test.

#include "platform/controls.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"
#include "vovi/mainform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

class SkyWindowTest : public ::testing::Test {
 protected:
  ~SkyWindowTest() override {
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The settings the hub writes on its first run.
  static void writeDefaults() { platform::settings::WriteFirstRunDefaults(); }
  static void writePlace(const char* keido, const char* ido, const char* place) {
    namespace st = platform::settings;
    st::Write(QStringLiteral("keido"), QString::fromUtf8(keido));
    st::Write(QStringLiteral("ido"), QString::fromUtf8(ido));
    st::Write(QStringLiteral("COMBO"), QString::fromUtf8(place));
  }

  // Sets the clock and creates the window, loaded and not shown.
  vovi::北斗日月五星表示& open(const platform::CivilTime& at) {
    setClock(at);
    window_ = new vovi::北斗日月五星表示;
    return *window_;
  }

  void setClock(const platform::CivilTime& at) {
    clock_.reset();
    clock_ = std::make_unique<testsupport::FixedClock>(at);
  }

  // The date and time fields, year to minute.
  static QStringList dateTexts(const vovi::北斗日月五星表示& w) {
    return {w.Text4->text(), w.Text5->text(), w.Text6->text(), w.Text7->text(), w.Text8->text()};
  }
  static void setDate(vovi::北斗日月五星表示& w, const char* year, const char* month, const char* day, const char* hour,
                      const char* minute) {
    w.Text4->setText(QString::fromLatin1(year));
    w.Text5->setText(QString::fromLatin1(month));
    w.Text6->setText(QString::fromLatin1(day));
    w.Text7->setText(QString::fromLatin1(hour));
    w.Text8->setText(QString::fromLatin1(minute));
  }

  // Chooses a row of the place list as a click on it does.
  static void choosePlace(vovi::北斗日月五星表示& w, int row) {
    w.Combo1->setCurrentIndex(row);
    emit w.Combo1->activated(row);
  }

  testsupport::TempSettings store_;
  testsupport::Recorders recorders_;
  std::unique_ptr<testsupport::FixedClock> clock_;
  QPointer<vovi::北斗日月五星表示> window_;
};
