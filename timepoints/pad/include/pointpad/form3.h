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
#include "platform/loadonuse.h"
#include "platform/timefields.h"
#include "platform/timepadrow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace pointpad {

class Form3 : public QWidget, public platform::TimePadRow {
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
  // "閉じる": unloads the pad, then runs the owner's close action.
  void Command1_Click();

  // The moment the boxes stand for, second 0. While a box holds a fraction (day 9.5, hour
  // 14.5) or text that is not a whole number, the last moment they did stand for, so an
  // owner never shows a header of one moment beside a table of another.
  platform::CivilTime moment() const { return moment_; }

  QPushButton* Command1 = nullptr;  // 閉じる

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Loaded = platform::LoadOnUse<Form3>;
  friend Loaded;
  Form3();
  void build();
  void keepMoment();

  platform::CivilTime moment_;
};

}  // namespace pointpad
