#pragma once

// pellidra's window: the double-hour clock. Over the dial it shows the branch of the double
// hour (Text1 時), the hundredth of the day (Text2 刻) and the meridian in which qi flows
// (Text3, beside 子午流注) with its figure in Picture1. Its load reads the dial
// "十二時辰.bmp" from the program folder; the caption is empty until the first tick.

#include "dialclock/dialwindow.h"

#include <QLineEdit>

namespace pellidra {

class Form1 : public dialclock::DialWindow {
 public:
  Form1();

  QImage FigurePicture(int place, qreal devicePixelRatio = 1) const override;

  QLineEdit* Text2 = nullptr;  // hundredth of the day
  QLineEdit* Text3 = nullptr;  // meridian
  platform::Label* Label1 = nullptr;  // 子午流注

 protected:
  void ShowTick(const dialclock::ClockTick& tick) override;
};

}  // namespace pellidra
