/*
 * Builds a throwaway window so that tests can drive PadOwner without a real chart program. The
 * timers start as real time does, the first at 1000 ms and the second stopped by its 0 interval,
 * and the buttons take their object names from the carrier.
 */
#pragma once

// A stand-in owner of the time pad: a window with the carrier's two mode buttons and the
// two timers, and its PadOwner.

#include "chartcommon/padowner.h"
#include "platform/controls.h"
#include "platform/look.h"
#include "platform/timer.h"

#include <QPushButton>
#include <QWidget>

#include <memory>

namespace charts::testing {

struct Owner {
  explicit Owner(const PadCarrier& carrier) {
    window = std::make_unique<QWidget>();
    const QFont font = platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), 9);
    const QColor face = platform::VbColor(platform::kButtonFace);
    real = platform::MakeButton(window.get(), QString::fromUtf8(carrier.realTimeButton), QStringLiteral("ﾘｱﾙﾀｲﾑ"), 0,
                                0, 1100, 360, font, face);
    // A carrier may name no second button; lapse then stays null, so a test must check it before
    // reading its colour.
    if (carrier.timeLapseButton)
      lapse = platform::MakeButton(window.get(), QString::fromUtf8(carrier.timeLapseButton), QStringLiteral("経時"),
                                   1100, 0, 1100, 360, font, face);
    timer1 = new platform::Timer(window.get(), 1000, true);
    timer2 = new platform::Timer(window.get(), 0, true);
    pad = new PadOwner(window.get(), carrier, *timer1, *timer2);
    window->show();
  }

  // Holds the window that is passed as parent to the buttons, timers and pad below, whose raw
  // pointers must not be used once it is gone.
  std::unique_ptr<QWidget> window;
  QPushButton* real = nullptr;
  QPushButton* lapse = nullptr;
  platform::Timer* timer1 = nullptr;
  platform::Timer* timer2 = nullptr;
  PadOwner* pad = nullptr;
};

}  // namespace charts::testing
