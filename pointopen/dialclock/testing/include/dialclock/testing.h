#pragma once

// What the tests of the double-hour clocks' windows share: the window built from an empty
// program folder (none of the dial files there) with a fresh settings store and recorders,
// destroyed with its pad after each test; the pad's boxes written as a user types them; and
// the end of the one hand a tick draws.

#include "dialclock/dialwindow.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <array>

namespace dialclock::testing {

template <class Window>
class WindowTest : public ::testing::Test {
 protected:
  ~WindowTest() override {
    delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Writes the pad's year, month, day, hour and minute boxes, creating the pad if need be.
  void SetPad(const std::array<const char*, 5>& texts) {
    charts::TimePad& pad = w->Pad->pad();
    const std::array boxes{pad.Text2, pad.Text4, pad.Text5, pad.Text6, pad.Text7};
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(QString::fromUtf8(texts[i]));
  }
  QPointF HandEnd() const {
    EXPECT_EQ(w->strokes().size(), 1u);
    return w->strokes().empty() ? QPointF() : w->strokes().back().twips.p2();
  }

  testsupport::TempProgramFolder folder_;
  testsupport::TempSettings settings_;
  testsupport::Recorders recorders_;
  testsupport::FixedClock clock_{platform::CivilTime{2024, 1, 1, 12, 0, 0, 0}};
  QPointer<Window> w = new Window;
};

}  // namespace dialclock::testing
