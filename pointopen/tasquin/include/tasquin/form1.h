#pragma once

// tasquin's window "tasquin": on the point-opening frame, the double hour's name and
// stem, and what the stem opens: the palace lit on the octagon, the vessel's body and
// name pictures and the open point. It shows no day names, numbers, sum or remainder.

#include "eightmethod/form1.h"
#include "tasquin/display.h"

#include <QLineEdit>

namespace tasquin {

class Form1 : public eightmethod::Form1 {
 public:
  Form1();

  // Writes a display step into the controls.
  void ApplyDisplay(const Display& display);

  QLineEdit* Text3 = nullptr;   // hour name
  QLineEdit* Text20 = nullptr;  // hour stem

 protected:
  void DisplayStep(const pointframe::Tick& tick) override;
};

}  // namespace tasquin
