#pragma once

// A fresh store with the first-run defaults, a fixed clock and recorders for a window
// test, and the hub's windows taken down after it.

#include "platform/settings.h"
#include "realtime/form100.h"
#include "realtime/mainform.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

class HubWindowTest : public ::testing::Test {
 protected:
  HubWindowTest() { platform::settings::WriteFirstRunDefaults(); }
  ~HubWindowTest() override {
    delete orrindel::MainForm::current();
    orrindel::Form100::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The names of the main window's controls whose back colour is that colour.
  static std::set<QString> paintedWith(const orrindel::MainForm& window, const QColor& colour) {
    static const QRegularExpression control(
        QStringLiteral("^(Command\\d+|Label\\d+(\\(\\d+\\))?|Frame\\d|frame10|Picture\\d+|Image\\d|Text\\d+)$"));
    std::set<QString> names;
    for (QWidget* w : window.findChildren<QWidget*>()) {
      if (control.match(w->objectName()).hasMatch() && orrindel::BackColor(w) == colour) names.insert(w->objectName());
    }
    if (orrindel::BackColor(&window) == colour) names.insert(QStringLiteral("window"));
    return names;
  }

  testsupport::TempSettings store_;
  testsupport::Recorders recorders_;
  testsupport::FixedClock clock_{platform::CivilTime{2024, 6, 21, 12, 0, 0, 0}};
};
