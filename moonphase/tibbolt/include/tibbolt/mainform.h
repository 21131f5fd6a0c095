#pragma once

// The moon-phase calendar's main window: the month grid of 37 day cells with the moon's
// phase in each, the shown month, today's date and the time of the last refresh, the
// browse buttons, the live moon panel, the observer's place and the seven timers that
// write all of it.
//
// The class carries the window's own name. It has no Qt meta-object (the meta-object
// compiler takes identifiers in ASCII only): its handlers are connected by member pointer.

#include "moonlive/livepanel.h"
#include "moonlive/moonage.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace tibbolt {

class Form月相 : public QWidget {
 public:
  explicit Form月相(QWidget* parent = nullptr);
  ~Form月相() override;

  // The window while it exists, else nullptr; Open creates and loads it on first use and shows it.
  static Form月相* current();
  static Form月相& Open();

  void Form_Load();

  // 今月, 先月, 来月, 閉じる, MOON, 設　定.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command7_Click();
  void Command8_Click();
  // Shows the place dialog without waiting; the window keeps ticking behind it.
  void Command設定_Click();
  // The month box's carry into the year box.
  void Text2_Change();

  // The today view; the month job of a browse step; the moon-age search; the grid of the
  // current month; the other full and new moon of a month; the age ticking; the live panel.
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();
  void Timer5_Timer();
  void Timer6_Timer();
  void Timer7_Timer();

  // The stored picture box that shows the phase of a date at noon Japan time (gs), and at
  // the clock's time of day (GSR). January and February may be months 13 and 14 of the year before.
  platform::PictureBox* gs(int year, int month, int day) const;
  platform::PictureBox* GSR(int year, int month, int day) const;

  // The day box and the picture box of a grid cell 1 to 37; nullptr outside.
  QLineEdit* DayBox(int cell) const;
  platform::PictureBox* CellPicture(int cell) const;
  // A stored picture box by its number (36 to 65, 68, 69 to 114); nullptr for another.
  platform::PictureBox* StoredBox(int number) const;
  // A control by its name ("Text41", "Text42(0)", "Picture67", "Label8(1)").
  QWidget* control(const QString& name) const;

  // The place name last read from the settings store.
  QString placeName;

  platform::Timer Timer1{nullptr, 1000, false};
  platform::Timer Timer2{nullptr, 0, false};
  platform::Timer Timer3{nullptr, 10, true};
  platform::Timer Timer4{nullptr, 0, false};
  platform::Timer Timer5{nullptr, 0, false};
  platform::Timer Timer6{nullptr, 1000, true};
  platform::Timer Timer7{nullptr, 1000, true};

  // The shown month, today's date and the last refresh.
  QLineEdit* Text52 = nullptr;  // year
  QLineEdit* Text2 = nullptr;   // month
  QLineEdit* Text6 = nullptr;   // today's day
  QLineEdit* Text50 = nullptr;  // hour
  QLineEdit* Text51 = nullptr;  // minute
  // The live moon panel: age, lit percentage, altitude, azimuth; the current phase in its black frame.
  QLineEdit* Text41 = nullptr;
  QLineEdit* Text42 = nullptr;  // Text42(0)
  QLineEdit* Text43 = nullptr;  // Text43(0)
  QLineEdit* Text44 = nullptr;  // Text44(0)
  QLineEdit* Text53 = nullptr;
  platform::PictureBox* Picture119 = nullptr;
  // The place name; longitude and latitude as stored; the hidden full-moon and new-moon times.
  QLineEdit* Text45 = nullptr;
  QLineEdit* Text46 = nullptr;
  QLineEdit* Text47 = nullptr;
  QLineEdit* Text48 = nullptr;
  QLineEdit* Text49 = nullptr;
  // The weekday of the 1st, today's day and the month number as the day count takes it.
  QLineEdit* Text54 = nullptr;
  QLineEdit* Text55 = nullptr;
  QLineEdit* Text56 = nullptr;

  QPushButton* Command1 = nullptr;  // 今月
  QPushButton* Command2 = nullptr;  // 先月
  QPushButton* Command3 = nullptr;  // 来月
  QPushButton* Command4 = nullptr;  // 設　定
  QPushButton* Command7 = nullptr;  // 閉じる
  QPushButton* Command8 = nullptr;  // MOON

  // The legend swatches: today, full moon, new moon.
  platform::Label* Label8_1 = nullptr;
  platform::Label* Label8_0 = nullptr;
  platform::Label* Label7 = nullptr;

 private:
  void build();
  void buildGrid();
  void buildLeftPanel();
  void buildBelowGrid();
  void buildStoredPictures();

  // The steps the today view's two handlers share; fromButton for 今月.
  void todaySteps(bool fromButton);
  // A step of 先月 (-1) or 来月 (+1).
  void browse(int step, QPushButton* pressed);
  // Day numbers, phase pictures and hidden time texts of a month in all 37 cells.
  void fillGrid(int year, int month);
  // Paints the day boxes by their marks; plain cells only when clearPlain.
  void paintMarks(int year, int month, std::optional<int> today, bool clearPlain);
  void paintAllDayBoxesPlain();
  // The shown month read from the year and month boxes; empty when either is not a whole
  // number in the 16-bit range or the month lies outside 1 to 12.
  std::optional<std::pair<int, int>> shownMonth() const;
  void endProgram();

  std::array<platform::Frame*, 37> cells_{};
  std::array<QLineEdit*, 37> dayBoxes_{};
  std::array<platform::PictureBox*, 37> cellPictures_{};
  std::map<int, platform::PictureBox*> stored_;
  // The month whose days the grid holds, by its last fill.
  std::optional<std::pair<int, int>> gridMonth_;
  // The date the today view last put the window on.
  std::optional<moonphase::CivilDay> todayShown_;
  // The moon age: the search back to the last new moon, then the age run by the clock.
  moonphase::MoonAge moonAge_;
  bool ending_ = false;
};

}  // namespace tibbolt
