#pragma once

// stavemire's window: the overview table of the year's climate and its correspondences,
// scrolled so that the sun's longitude lies on the red line, under a bar with the 24-term
// period (its description as tooltip), the day in it, the solar month and the day in that.
// Timer1 follows the clock; Timer2 follows the month and day boxes in the clock's year.

#include "chartcommon/monthdayboxes.h"
#include "platform/controls.h"
#include "platform/timefields.h"
#include "platform/timer.h"
#include "stavemire/overviewtick.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace stavemire {

class Form1 : public QWidget {
 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // The window while it exists, else nullptr; Open creates, loads and shows it.
  static Form1* current();
  static Form1& Open();

  // Loads the table (drawn in place when its file is missing), paints ﾘｱﾙﾀｲﾑ chosen, runs one
  // clock tick and writes today into the month and day boxes, so the window opens complete.
  void Form_Load();
  void Timer1_Timer();
  void Timer2_Timer();

  void Command1_Click();  // 閉じる: closes the window, and with it the program
  void Command3_Click();  // month ▲
  void Command4_Click();  // month ▼
  void Command5_Click();  // day ▲
  void Command6_Click();  // day ▼
  void Command7_Click();  // ﾘｱﾙﾀｲﾑ, and the boxes back to today
  void Command8_Click();  // 経時変化
  // The boxes' rules; they already run on every change of their text.
  void Text6_Change();
  void Text8_Change();

  platform::Frame* TopFrame = nullptr;
  platform::Frame* HeadingFrame = nullptr;
  QLineEdit* Text2 = nullptr;  // 24-term period; its description as tooltip
  QLineEdit* Text3 = nullptr;  // day in the period
  QLineEdit* Text4 = nullptr;  // solar month
  QLineEdit* Text5 = nullptr;  // day in the solar month
  platform::SpinButton* Command3 = nullptr;
  platform::SpinButton* Command4 = nullptr;
  QLineEdit* Text6 = nullptr;  // month box
  platform::SpinButton* Command5 = nullptr;
  platform::SpinButton* Command6 = nullptr;
  QLineEdit* Text8 = nullptr;  // day box
  QPushButton* Command7 = nullptr;  // ﾘｱﾙﾀｲﾑ
  QPushButton* Command8 = nullptr;  // 経時変化
  QPushButton* Command1 = nullptr;  // 閉じる
  platform::PictureBox* Image1 = nullptr;  // the overview table
  platform::PictureBox* Image3 = nullptr;  // its column heading
  QWidget* Line1 = nullptr;                // the red line

  platform::Timer Timer1{this, 1000, true};
  platform::Timer Timer2{this, 0, true};
  charts::MonthDayBoxes* Boxes = nullptr;

 private:
  void build();
  void showView(const OverviewView& view);
};

}  // namespace stavemire
