#pragma once

// The moon's settings window "設定": the observer's place from the place list or typed, the
// moon's outline on or off, the help page, the time pad and the end of the program.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "platform/controls.h"
#include "platform/loadonuse.h"

namespace moon {

// The settings' texts of the outline option: on and off as written, and the value from which a
// stored number ticks the box.
inline constexpr char kOutlineOn[] = "044504702";
inline constexpr char kOutlineOff[] = "122526467";
inline constexpr double kOutlineThreshold = 44504702;

// The help page beside the programs.
inline constexpr char kHelpPage[] = "DADUVEZ解説.html";

class Form100 : public QWidget {
  Q_OBJECT
 public:
  // The window, loaded (Form_Load run) and hidden when it was not loaded.
  static Form100& Get();
  static Form100* IfLoaded();
  // Shows the window without waiting for it; an open window is only brought forward.
  static void ShowSettings();
  static void Unload();

  ~Form100() override;

  void Form_Load();
  void Combo1_Click();
  void Command1_Click();  // 設定完了
  void Command2_Click();  // 解　　説
  void Command3_Click();  // タイムパッド
  void Command4_Click();  // プログラム終了

  // PASSWORD3 as read on loading (its first-run default when not a number).
  double pass3 = 0;

  platform::Label* Label3_0 = nullptr;  // 現在地の設定
  platform::Label* Label4 = nullptr;    // hint
  platform::Label* Label1_0 = nullptr;  // 経度
  QLineEdit* Text3 = nullptr;           // longitude
  platform::Label* Label2_0 = nullptr;  // 緯度
  QLineEdit* Text2 = nullptr;           // latitude
  QComboBox* Combo1 = nullptr;          // place
  QCheckBox* Check1 = nullptr;          // 月の輪郭を表示
  QPushButton* Command1 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command4 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Loaded = platform::LoadOnUse<Form100>;
  friend Loaded;
  Form100();
  void build();
};

}  // namespace moon
