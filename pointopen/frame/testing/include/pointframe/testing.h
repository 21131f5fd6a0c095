#pragma once

// What the tests of the windows on the point-opening frame share: the time pad put away
// after each test, the pad's boxes written as a user types them, and the window's fields
// and pictures read by their names.

#include "platform/controls.h"
#include "pointframe/form1.h"
#include "pointpad/form3.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include <array>

namespace pointframe::testing {

class WindowTest : public ::testing::Test {
 protected:
  ~WindowTest() override {
    pointpad::Form3::SetCloseAction(nullptr);
    pointpad::Form3::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Writes the pad's year, month, day, hour and minute boxes, loading the pad if need be.
  static void SetPad(const std::array<const char*, 5>& texts) {
    pointpad::Form3& pad = pointpad::Form3::Get();
    const std::array boxes{pad.Text2, pad.Text4, pad.Text5, pad.Text6, pad.Text7};
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(QString::fromUtf8(texts[i]));
  }
  static QString FieldText(const Form1& window, const char* name) {
    const auto* field = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(name)));
    EXPECT_NE(field, nullptr) << name;
    return field ? field->text() : QString();
  }
  static QImage PictureShown(const Form1& window, const char* name) {
    const auto* box = qobject_cast<platform::PictureBox*>(window.control(QString::fromLatin1(name)));
    EXPECT_NE(box, nullptr) << name;
    return box ? box->picture().toImage() : QImage();
  }

  testsupport::Recorders recorders_;
};

}  // namespace pointframe::testing
