#pragma once

// grellion2's database bar "データーベース": a small tool window, not in the taskbar, whose
// buttons start the six list editors of the record files, each as a program of its own
// that the bar neither waits for nor watches, and "閉", which closes the bar.

#include "platform/loadonuse.h"

#include <QPushButton>
#include <QWidget>

namespace grellion2 {

class Form4 : public QWidget {
  Q_OBJECT
 public:
  static Form4& Get();
  static Form4* IfLoaded();
  static void Show();
  static void Unload();

  ~Form4() override;

  void Form_Load() {}
  void Command1_Click();  // marrowick
  void Command2_Click();  // drossel
  void Command3_Click();  // strallow
  void Command4_Click();  // pommerel
  void Command5_Click();  // venwick
  void Command7_Click();  // halbrin
  void Command6_Click();  // 閉

  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command7 = nullptr;
  QPushButton* Command6 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Loaded = platform::LoadOnUse<Form4>;
  friend Loaded;
  Form4();
};

}  // namespace grellion2
