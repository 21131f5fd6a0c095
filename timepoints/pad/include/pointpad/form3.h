#pragma once

// The time pad "タイムパッド" of the point table, which the point-opening programs carry as
// well: five boxes (year, month, day, hour, minute) that keep themselves in range by
// carrying into the next larger unit, ▲/▼ buttons beside each (the year's also by 100),
// and "閉じる". The pad computes nothing: its owner's entered-time tick reads moment()
// once a second.
//
// A program has one pad. It is loaded, hidden, the first time anything asks for it (its
// load fills the boxes from the clock), and unloaded by "閉じる" or its close box.
// "閉じる" then runs what its owner set with SetCloseAction; the close box runs nothing.

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/timefields.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>

namespace pointpad {

class Form3 : public QWidget {
 public:
  // The pad, loaded (its Form_Load run) and hidden when it was not loaded.
  static Form3& Get();
  // The pad if it is loaded, else nullptr.
  static Form3* IfLoaded();
  // Shows the pad without blocking its owner, loading it first when it is not loaded, and
  // brings it to the front; a pad already open keeps its texts.
  static Form3& Show();
  // Unloads the pad: its window and texts go, and nothing else happens.
  static void Unload();
  // What "閉じる" does for the owner after the pad has unloaded (timers, mode buttons).
  static void SetCloseAction(std::function<void()> action);

  ~Form3() override;

  // Fills the boxes with the clock's date and time as the pads show it: 2024, 5, 16, 14, 03.
  void Form_Load();
  // ▲ and ▼: year +-100 (15, 16) and +-1 (13, 14), month (17, 18), day (19, 20), hour (21,
  // 22), minute (23, 24). A step past 16 bits, or that would carry a box past them, is not made.
  void Command13_Click();
  void Command14_Click();
  void Command15_Click();
  void Command16_Click();
  void Command17_Click();
  void Command18_Click();
  void Command19_Click();
  void Command20_Click();
  void Command21_Click();
  void Command22_Click();
  void Command23_Click();
  void Command24_Click();
  // "閉じる": unloads the pad, then runs the owner's close action.
  void Command1_Click();

  // The moment the boxes stand for, second 0. While a box holds a fraction (day 9.5, hour
  // 14.5) or text that is not a whole number, the last moment they did stand for, so an
  // owner never shows a header of one moment beside a table of another.
  platform::CivilTime moment() const { return moment_; }

  platform::TimeFields* fields = nullptr;
  QLineEdit* Text2 = nullptr;  // year
  QLineEdit* Text4 = nullptr;  // month
  QLineEdit* Text5 = nullptr;  // day
  QLineEdit* Text6 = nullptr;  // hour
  QLineEdit* Text7 = nullptr;  // minute
  platform::SpinButton* Command13 = nullptr;
  platform::SpinButton* Command14 = nullptr;
  platform::SpinButton* Command15 = nullptr;
  platform::SpinButton* Command16 = nullptr;
  platform::SpinButton* Command17 = nullptr;
  platform::SpinButton* Command18 = nullptr;
  platform::SpinButton* Command19 = nullptr;
  platform::SpinButton* Command20 = nullptr;
  platform::SpinButton* Command21 = nullptr;
  platform::SpinButton* Command22 = nullptr;
  platform::SpinButton* Command23 = nullptr;
  platform::SpinButton* Command24 = nullptr;
  QPushButton* Command1 = nullptr;  // 閉じる
  platform::Label* Label2 = nullptr;  // 西暦
  std::array<platform::Label*, 5> Label3{};  // 年 月 日 時 分

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Form3();
  void build();
  void keepMoment();

  platform::CivilTime moment_;
};

}  // namespace pointpad
