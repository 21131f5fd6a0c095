#pragma once

// The moon's time pad "vuzタイムパッド": year, month, day, hour and minute fields with their
// ▲/▼ buttons and carry rules, and the buttons of automatic stepping by one day or one hour.
// It is loaded, hidden and filled from the clock, the first time the moon window reads it,
// and unloaded by its close button or its window frame.

#include "moon/readout.h"
#include "moon/stepping.h"
#include "platform/controls.h"
#include "platform/loadonuse.h"
#include "platform/timefields.h"
#include "platform/timepadrow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <optional>

namespace moon {

class Form3 : public QWidget, public platform::TimePadRow {
  Q_OBJECT
 public:
  // The pad, loaded (Form_Load run) and hidden when it was not loaded.
  static Form3& Get();
  static Form3* IfLoaded();
  // Shows the pad, loading it first if need be, and brings it forward.
  static void ShowPad();
  // Unloads the pad; its fields go with it.
  static void Unload();

  ~Form3() override;

  void Form_Load();
  void Check1_Click();
  void Check2_Click();
  void Command1_Click();  // 閉じる
  void Command2_Click();  // 自動
  void Command3_Click();  // STOP

  // The fields as a moment, second 0: the year's text as a number, the others as 16-bit whole
  // numbers; empty when one does not read so.
  std::optional<Moment> moment() const;
  // The year, month, day and hour as whole numbers for a step; empty as above.
  std::optional<PadStep> date() const;
  // Writes a stepped date (and its hour when `withHour`) into the fields, the year first.
  void writeDate(const PadStep& step, bool withHour);

  QPushButton* Command1 = nullptr;  // 閉じる
  QPushButton* Command2 = nullptr;  // 自動
  QPushButton* Command3 = nullptr;  // STOP
  platform::Frame* Frame1 = nullptr;
  QCheckBox* Check1 = nullptr;  // １日
  QCheckBox* Check2 = nullptr;  // １時間

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Loaded = platform::LoadOnUse<Form3>;
  friend Loaded;
  Form3();
  void build();
  // A ▲/▼ button: the field stepped (its rule carries), then the moon window redraws the date.
  void stepField(platform::TimeField field, int n) override;
};

}  // namespace moon
