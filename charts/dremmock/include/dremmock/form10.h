#pragma once

// dremmock's window: the seasonal chart of the organs' qi for one of three regions of Japan,
// with the current solar term, the day within it and the sun's longitude above it, and a
// hand from the circle's centre towards the sun. Timer1 ticks on the clock, Timer2 on the
// stand-alone time pad (Form11); the mode buttons switch between them.

#include "chartcommon/chartsurface.h"
#include "chartcommon/padowner.h"
#include "pictures/organqi.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace dremmock {

class Form10 : public QWidget {
 public:
  explicit Form10(QWidget* parent = nullptr);
  ~Form10() override;

  // The window while it exists, else nullptr; Open creates, loads and shows it.
  static Form10* current();
  static Form10& Open();

  // Paints ﾘｱﾙﾀｲﾑ and 本州九州四国 as chosen and shows the 本州九州四国 picture.
  void Form_Load();

  // The chart tick on the clock and on the pad.
  void Timer1_Timer();
  void Timer2_Timer();

  // ﾘｱﾙﾀｲﾑ and 経時.
  void Command1_Click();
  void Command2_Click();
  // 本州九州四国, 沖縄奄美, 北海道.
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  // 閉じる: closes the window and the pad; the program ends with its main window.
  void Label10_Click();

  // The time pad while it exists, else nullptr.
  charts::TimePad* Form11() const { return Pad->openPad(); }
  // The region whose picture is the window's background.
  pictures::OrganQiRegion region() const { return region_; }

  QLineEdit* Text4 = nullptr;  // term, its description as tooltip
  QLineEdit* Text5 = nullptr;  // day within the term
  QLineEdit* Text1 = nullptr;  // sun's longitude
  platform::Label* Label4_1 = nullptr;  // の
  platform::Label* Label4_2 = nullptr;  // 日目
  platform::Label* Label2_0 = nullptr;  // 太陽黄経
  platform::Label* Label10 = nullptr;   // 閉じる
  QPushButton* Command1 = nullptr;  // ﾘｱﾙﾀｲﾑ
  QPushButton* Command2 = nullptr;  // 経時
  QPushButton* Command4 = nullptr;  // 本州九州四国
  QPushButton* Command5 = nullptr;  // 沖縄奄美
  QPushButton* Command6 = nullptr;  // 北海道
  // The window's own drawing: the region's picture and the hand.
  charts::ChartSurface* Surface = nullptr;

  platform::Timer Timer1{this, 1000, true};
  platform::Timer Timer2{this, 0, true};
  charts::PadOwner* Pad = nullptr;

 private:
  void build();
  void chooseRegion(pictures::OrganQiRegion region, QPushButton* chosen);
  charts::ChartTickTargets targets();

  pictures::OrganQiRegion region_ = pictures::OrganQiRegion::kHonshu;
};

}  // namespace dremmock
