#pragma once

// brenthaw's window: a chart of the 24 solar terms in one of three designs, loaded from
// the program folder, with the sun's hand and longitude, live or from its time pad.

#include "picturechart/picturechart.h"

#include <QPushButton>

namespace brenthaw {

// The three designs: the button, its caption and the file it loads.
struct PictureChoice {
  const char* button;
  const char* caption;
  const char* file;
};
inline constexpr PictureChoice kPictureChoices[] = {
    {"Command3", "二十四節気五気", "024節気.bmp"},
    {"Command4", "二十四節気日本", "024節気日本.bmp"},
    {"Command6", "二十四節気洛書", "024節気洛書.bmp"},
};

extern const charts::PictureChartLayout kLayout;

class Form1 : public charts::PictureChart {
 public:
  explicit Form1(QWidget* parent = nullptr);

  // Loads the 五気 design and paints リアルタイム and 二十四節気五気 chosen.
  void Form_Load();

  // The design buttons: load the design, paint the pressed button chosen and the other two not.
  void Command3_Click();
  void Command4_Click();
  void Command6_Click();

  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command6 = nullptr;

 private:
  void choose(int design);
};

}  // namespace brenthaw
