#pragma once

// The settings window "設定": the observer's place, the moon thresholds, the term
// method, the pentad set and the theme colour. It also holds the hub's current theme
// colour for the main window. It is loaded, hidden, the first time anything asks for
// it, and unloaded when it stores or is closed.

#include "platform/loadonuse.h"
#include "platform/timer.h"
#include "realtime/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>

namespace orrindel {

class Form100 : public QWidget {
  Q_OBJECT
 public:
  // The window, loaded (its Form_Load run) and hidden when it was not loaded.
  static Form100& Get();
  // The window if it is loaded, else nullptr.
  static Form100* IfLoaded();
  // Unloads the window without storing anything.
  static void Unload();

  ~Form100() override;

  void Form_Load();
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Timer1_Timer() {}

  // The current theme colour: the swatch Command8's background.
  std::int64_t Command8Color() const { return command8Color_; }
  QColor ThemeColor() const;

  double f_color02 = 0;
  std::int16_t moonR = 0;
  std::int16_t moonY = 0;
  std::int16_t moonG = 0;

  QLineEdit* Text2 = nullptr;  // latitude
  QLineEdit* Text3 = nullptr;  // longitude
  QLineEdit* Text4 = nullptr;  // red up to
  QLineEdit* Text5 = nullptr;  // yellow up to
  QLineEdit* Text6 = nullptr;  // green from
  QComboBox* Combo1 = nullptr;
  Label* Label5 = nullptr;     // the red threshold as loaded
  Frame* Frame1 = nullptr;
  Frame* Frame2 = nullptr;
  QRadioButton* Option1 = nullptr;
  QRadioButton* Option2 = nullptr;
  QRadioButton* Option3 = nullptr;
  QRadioButton* Option4 = nullptr;  // exact terms
  QRadioButton* Option5 = nullptr;  // day-based terms
  QCheckBox* Check1 = nullptr;
  QCheckBox* Check2 = nullptr;
  QPushButton* Command1 = nullptr;  // 設定完了
  QPushButton* Command2 = nullptr;  // 中国
  QPushButton* Command3 = nullptr;  // 日本
  QPushButton* Command4 = nullptr;  // swatches
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command7 = nullptr;
  QPushButton* Command8 = nullptr;  // the current colour

  platform::Timer Timer1{this, 1000, true};

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Loaded = platform::LoadOnUse<Form100>;
  friend Loaded;
  Form100();
  void build();
  void pickSwatch(std::int64_t colour);
  void setCommand8(std::int64_t colour);
  void choosePentadSet(bool china);

  std::int64_t command8Color_ = 0;
};

}  // namespace orrindel
