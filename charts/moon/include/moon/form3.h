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

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <optional>

namespace moon {

class Form3 : public QWidget {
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

  // The fields as a moment, second 0: the year's text as a number, the others as 16-bit whole
  // numbers; empty when one does not read so.
  std::optional<Moment> moment() const;
  // The year, month, day and hour as whole numbers for a step; empty as above.
  std::optional<PadStep> date() const;
  // Writes a stepped date (and its hour when `withHour`) into the fields, the year first.
  void writeDate(const PadStep& step, bool withHour);

  platform::TimeFields* fields = nullptr;

  platform::Label* Label2 = nullptr;  // 西暦
  QLineEdit* Text2 = nullptr;         // year
  QLineEdit* Text4 = nullptr;         // month
  QLineEdit* Text5 = nullptr;         // day
  QLineEdit* Text6 = nullptr;         // hour
  QLineEdit* Text7 = nullptr;         // minute
  platform::SpinButton* Command13 = nullptr;  // year + 1
  platform::SpinButton* Command14 = nullptr;  // year - 1
  platform::SpinButton* Command15 = nullptr;  // year + 100
  platform::SpinButton* Command16 = nullptr;  // year - 100
  platform::SpinButton* Command17 = nullptr;  // month + 1
  platform::SpinButton* Command18 = nullptr;
  platform::SpinButton* Command19 = nullptr;  // day + 1
  platform::SpinButton* Command20 = nullptr;
  platform::SpinButton* Command21 = nullptr;  // hour + 1
  platform::SpinButton* Command22 = nullptr;
  platform::SpinButton* Command23 = nullptr;  // minute + 1
  platform::SpinButton* Command24 = nullptr;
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
  void stepAndRedraw(platform::TimeField field, int n);
};

}  // namespace moon
