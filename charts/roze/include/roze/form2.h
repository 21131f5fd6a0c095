#pragma once

// roze's window: the strips of plants, animals, the climate's course and the 24 solar terms
// beside a date scale, moved so that a day of the year lies between the two today lines.
// Timer1 follows the clock's month and day and writes them into the month and day boxes;
// Timer2 follows the boxes, which the user steps with their ▲/▼ buttons. There is no year,
// no time pad and no time of day.

#include "chartcommon/monthdayboxes.h"
#include "platform/controls.h"
#include "platform/timefields.h"
#include "platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace roze {

class Form2 : public QWidget {
 public:
  explicit Form2(QWidget* parent = nullptr);
  ~Form2() override;

  // The window while it exists, else nullptr; Open creates, loads and shows it.
  static Form2* current();
  static Form2& Open();

  // Loads the four strip files (drawn in place when missing) and paints ﾘｱﾙﾀｲﾑ chosen.
  void Form_Load();
  // The clock's month and day into the boxes, the strips to the clock's day.
  void Timer1_Timer();
  // The strips to the day the boxes name.
  void Timer2_Timer();

  void Command1_Click();  // 閉じる: closes the window, and with it the program
  void Command3_Click();  // month ▲
  void Command4_Click();  // month ▼
  void Command5_Click();  // day ▲
  void Command6_Click();  // day ▼
  void Command7_Click();  // ﾘｱﾙﾀｲﾑ
  void Command8_Click();  // 経時変化
  // The boxes' rules; they already run on every change of their text.
  void Text3_Change();
  void Text4_Change();

  // The top edge the last tick gave the strips.
  int stripTop() const;

  platform::Frame* TopFrame = nullptr;
  platform::Frame* BottomFrame = nullptr;
  platform::SpinButton* Command3 = nullptr;
  platform::SpinButton* Command4 = nullptr;
  QLineEdit* Text3 = nullptr;  // month
  platform::Label* MonthLabel = nullptr;
  platform::SpinButton* Command5 = nullptr;
  platform::SpinButton* Command6 = nullptr;
  QLineEdit* Text4 = nullptr;  // day
  platform::Label* DayLabel = nullptr;
  QPushButton* Command7 = nullptr;  // ﾘｱﾙﾀｲﾑ
  QPushButton* Command8 = nullptr;  // 経時変化
  QPushButton* Command1 = nullptr;  // 閉じる
  platform::Label* PlantsHeading = nullptr;
  platform::Label* AnimalsHeading = nullptr;
  platform::Label* ClimateHeading = nullptr;
  platform::Label* NormalLegend = nullptr;
  platform::Label* SlightLegend = nullptr;
  platform::Label* FarLegend = nullptr;

  platform::PictureBox* Image1 = nullptr;  // plants
  platform::PictureBox* Image2 = nullptr;  // animals
  platform::PictureBox* Image3 = nullptr;  // climate
  platform::PictureBox* Image4 = nullptr;  // legend; never moves
  platform::PictureBox* Image5 = nullptr;  // date scale
  platform::PictureBox* Image6 = nullptr;  // 24 solar terms
  // Line1 and Line2, the today band's edges, drawn over the strips.
  QWidget* TodayLines = nullptr;

  platform::Timer Timer1{this, 1000, true};
  platform::Timer Timer2{this, 0, true};
  charts::MonthDayBoxes* Boxes = nullptr;

 private:
  void build();
  void placeStrips(int dayNumber);
};

}  // namespace roze
