#pragma once

// grellion2's moon-threshold dialog "満月新月・輝面比設定": the full-moon threshold
// ("manmoon") and the new-moon threshold ("sinmoon") of the shared settings, in percent,
// kept as typed. The main window reads both on every tick as whole numbers, so the dialog
// stores only texts that read so; anything else is refused with a message and nothing is
// stored.

#include "platform/controls.h"
#include "platform/loadonuse.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace grellion2 {

class Form2 : public QWidget {
  Q_OBJECT
 public:
  static Form2& Get();
  static Form2* IfLoaded();
  static void Show();
  static void Unload();

  ~Form2() override;

  // The stored texts into the boxes; a key never stored shows as empty.
  void Form_Load();
  // "保　存": stores both texts and closes, or refuses a text that is not a number.
  void Command1_Click();

  QLineEdit* Text1 = nullptr;  // full moon, "manmoon"
  QLineEdit* Text2 = nullptr;  // new moon, "sinmoon"
  QPushButton* Command1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Loaded = platform::LoadOnUse<Form2>;
  friend Loaded;
  Form2();
};

}  // namespace grellion2
