#pragma once

// velmora's window "velmora": on the point-opening frame, the day's and the hour's names
// with their spirit-tortoise numbers, the sum and its remainder, and what the remainder
// opens: the palace lit on the octagon, the vessel's body and name pictures and the open
// point.

#include "eightmethod/form1.h"
#include "velmora/display.h"

#include <QLineEdit>

namespace velmora {

class Form1 : public eightmethod::Form1 {
 public:
  Form1();

  // Writes a display step into the controls.
  void ApplyDisplay(const Display& display);

  QLineEdit* Text1 = nullptr;   // day name
  QLineEdit* Text2 = nullptr;   // day stem
  QLineEdit* Text17 = nullptr;  // its number
  QLineEdit* Text18 = nullptr;  // day branch
  QLineEdit* Text19 = nullptr;  // its number
  QLineEdit* Text24 = nullptr;  // sum
  QLineEdit* Text25 = nullptr;  // remainder
  QLineEdit* Text3 = nullptr;   // hour name
  QLineEdit* Text20 = nullptr;  // hour stem
  QLineEdit* Text21 = nullptr;  // its number
  QLineEdit* Text22 = nullptr;  // hour branch
  QLineEdit* Text23 = nullptr;  // its number

 protected:
  void DisplayStep(const pointframe::Tick& tick) override;
};

}  // namespace velmora
