#pragma once

// sarnovek's window "子午流注納干法　": on the point-opening frame, over a dial of the twelve
// double hours, the day's and the double hour's names, the meridian on duty, the meridian of
// the double hour with its figure in Picture1, and the open point with its class and phase;
// every tick turns the 24-hour hand over the dial.

#include "platform/controls.h"
#include "pointframe/form1.h"
#include "sarnovek/display.h"

#include <QImage>
#include <QLineEdit>

#include <optional>

namespace sarnovek {

class Form1 : public pointframe::Form1 {
 public:
  Form1();

  // Writes a display step into the controls.
  void ApplyDisplay(const Display& display);

  // The pictures as this window shows them, drawn for a screen of that device pixel ratio:
  // the dial behind the fields, and the figure of the meridian at a place of the flow
  // (Picture2 .. Picture13).
  static QImage DialPicture(qreal devicePixelRatio = 1);
  static QImage MeridianPicture(int place, qreal devicePixelRatio = 1);

  QLineEdit* Text1 = nullptr;   // day stem-branch
  QLineEdit* Text2 = nullptr;   // day stem
  QLineEdit* Text3 = nullptr;   // double hour's stem-branch
  QLineEdit* Text18 = nullptr;  // meridian on duty
  QLineEdit* Text4 = nullptr;   // meridian of the double hour
  QLineEdit* Text6 = nullptr;   // class and phase of the open point
  QLineEdit* Text5 = nullptr;   // open point

 protected:
  // The hand, right after the clock row: at the clock's time to the millisecond in real
  // time, at the pad's hour and minute in entered time.
  void ClockRowWritten(const pointframe::Tick& tick) override;
  void DisplayStep(const pointframe::Tick& tick) override;

 private:
  // The place in the flow whose figure Picture1 shows; none before the first tick.
  std::optional<int> shownFigure_;
};

}  // namespace sarnovek
