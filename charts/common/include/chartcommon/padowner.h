#pragma once

// The owner's side of the time pad: the chart window's two mode buttons, its two timers and
// the pad's lifecycle, the same in every carrier. A chart window holds one PadOwner, built
// after its controls, and forwards its mode buttons' handlers to it:
//
//   Form10::Form10() : ... {
//     ...build the controls, Command1 and Command2 named as in carriers::kDremmock...
//     Pad = new charts::PadOwner(this, charts::carriers::kDremmock, Timer1, Timer2);
//   }
//   void Form10::Command1_Click() { Pad->RealTimeClick(); }
//   void Form10::Command2_Click() { Pad->TimeLapseClick(); }
//   void Form10::Timer2_Timer() {
//     const auto moment = Pad->padMoment();
//     if (!moment) return;
//     ...ComputeChartTick({charts::TickSource::kPad, *moment, ...})...
//   }
//
// Lifecycle: the pad exists from the first time-lapse press (or the first read of its boxes)
// until its 閉じる or its window frame closes it, and keeps its values across mode switches.
// A frame close runs none of the pad's handlers: the owner stays in time lapse, and its next
// tick, reading the boxes, creates the pad again, hidden and filled from the clock, until the
// time-lapse button shows it. Closing the owner closes the pad.

#include "chartcommon/timepad.h"
#include "platform/clock.h"
#include "platform/timer.h"

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace charts {

class PadOwner : public QObject {
 public:
  // owner: the chart window; its mode buttons are found by the carrier's names when they are
  // painted. realTimer and lapseTimer: the owner's Timer1 and Timer2.
  PadOwner(QWidget* owner, const PadCarrier& carrier, platform::Timer& realTimer, platform::Timer& lapseTimer);
  ~PadOwner() override;

  // The real-time button: Timer1 at 1000 ms, Timer2 stopped, the real-time button painted
  // chosen and the time-lapse button not. The pad stays open with its values.
  void RealTimeClick();
  // The time-lapse button: painted chosen and the real-time button not; the pad shown
  // (created and loaded when it is not open, else brought forward with what it holds);
  // Timer1 stopped, Timer2 at 1000 ms.
  void TimeLapseClick();
  // The pad's 閉じる: closes the pad, then Timer1 at 1000 ms, Timer2 stopped, the real-time
  // button painted chosen and the time-lapse button (where the carrier has one) not.
  void PadCloseClick();

  // The pad, created hidden and loaded on first use.
  TimePad& pad();
  // The pad while it exists, else nullptr.
  TimePad* openPad() const { return pad_; }
  // For the time-lapse tick: the moment the pad's boxes hold (reading them creates the pad
  // when a frame close took it), or the last moment they held when a box does not read as a
  // number; empty before any could be read.
  std::optional<platform::CivilTime> padMoment();
  // Closes the pad if it is open; nothing else.
  void closePad();

  QAbstractButton* realTimeButton() const;
  QAbstractButton* timeLapseButton() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* owner_;
  PadCarrier carrier_;
  platform::Timer& realTimer_;
  platform::Timer& lapseTimer_;
  QPointer<TimePad> pad_;
  std::optional<platform::CivilTime> lastMoment_;
};

}  // namespace charts
