#pragma once

// grellion2's settings menu "設定": "月の設定" opens the moon-threshold dialog (Form2) and
// "データベース入力" the database bar (Form4); either closes the menu. None of the three
// blocks the main window.

#include "platform/loadonuse.h"

#include <QPushButton>
#include <QWidget>

namespace grellion2 {

class Form5 : public QWidget {
  Q_OBJECT
 public:
  // The menu, loaded and hidden when it was not loaded.
  static Form5& Get();
  static Form5* IfLoaded();
  // Shows the menu without blocking its caller; the main window's "設定".
  static void Show();
  static void Unload();

  ~Form5() override;

  void Form_Load() {}
  void Command1_Click();  // 月の設定
  void Command2_Click();  // データベース入力

  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Loaded = platform::LoadOnUse<Form5>;
  friend Loaded;
  Form5();
};

}  // namespace grellion2
