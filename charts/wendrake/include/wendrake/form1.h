#pragma once

// wendrake's window: the wheel of the nine palaces and eight winds with a hand from its
// centre towards the sun, the palace, wind, real wind and void wind of the sun's 45-degree
// band, the solar longitude, and the solar month named from the Dipper's handle with its day.
// It runs in real time only: Timer1 ticks on the clock from the start, the real-time button
// is hidden, and nothing opens the time pad (Form3) it carries.

#include "chartcommon/chartsurface.h"
#include "chartcommon/padowner.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace wendrake {

class Form1 : public QWidget {
 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // The window while it exists, else nullptr; Open creates, loads and shows it.
  static Form1* current();
  static Form1& Open();

  // Shows the wheel picture file of the program folder (drawn in place when it is missing).
  void Form_Load();
  // The real-time tick: caption, longitude, month and day, the palace row and the hand.
  void Timer1_Timer();
  // 閉じる: closes the window, and with it the program.
  void Label10_Click();
  // A click on the wheel does nothing.
  void Picture1_Click() {}

  // The time pad while it exists (never, as no control opens it), else nullptr.
  charts::TimePad* Form3() const { return Pad->openPad(); }

  platform::Label* Label1 = nullptr;    // 太陽黄経
  QLineEdit* Text6 = nullptr;           // the sun's longitude
  platform::Label* Label4_3 = nullptr;  // 度
  platform::Label* Label10 = nullptr;   // 閉じる
  QPushButton* Command1 = nullptr;      // ﾘｱﾙﾀｲﾑ, hidden
  // The wheel and the hand; the boxes below lie on it.
  charts::ChartSurface* Picture1 = nullptr;
  platform::Label* Label4_0 = nullptr;  // 斗綱建月
  QLineEdit* Text2 = nullptr;           // solar month
  QLineEdit* Text3 = nullptr;           // day within it
  platform::Label* Label3 = nullptr;    // 日
  platform::Label* Label2_0 = nullptr;  // 九宮
  QLineEdit* Text1 = nullptr;           // palace
  platform::Label* Label2_1 = nullptr;  // 八風
  QLineEdit* Text7 = nullptr;           // wind
  platform::Label* Label2_2 = nullptr;  // 実風
  QLineEdit* Text8 = nullptr;           // real-wind direction
  platform::Label* Label2_3 = nullptr;  // 虚風
  QLineEdit* Text9 = nullptr;           // void-wind direction

  platform::Timer Timer1{this, 1000, true};
  platform::Timer Timer2{this, 0, true};
  charts::PadOwner* Pad = nullptr;

 private:
  void build();
};

}  // namespace wendrake
