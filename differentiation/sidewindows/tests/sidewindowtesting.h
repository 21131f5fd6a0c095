#pragma once

// Each test starts with none of the side windows loaded and ends with none.

#include "sidewindows/form2.h"
#include "sidewindows/form4.h"
#include "sidewindows/form5.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace grellion2::testing {

class SideWindowTest : public ::testing::Test {
 protected:
  ~SideWindowTest() override {
    Form5::Unload();
    Form2::Unload();
    Form4::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Lets windows unloaded by a handler go, as the event loop would.
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  testsupport::TempSettings settings_;
  testsupport::Recorders recorders_;
};

}  // namespace grellion2::testing
