#pragma once

// umberlit's one window: the stored picture of a chart of the 28 lunar mansions, placed so
// that the picture's own title bar lies above the window's visible area, and a clear label
// over the 閉じる button drawn in the picture, whose click ends the program.

#include "platform/controls.h"

#include <QWidget>

namespace umberlit {

class Form1 : public QWidget {
 public:
  explicit Form1(QWidget* parent = nullptr);

  void Label1_Click();

  platform::PictureBox* Image1 = nullptr;
  platform::Label* Label1 = nullptr;
};

}  // namespace umberlit
