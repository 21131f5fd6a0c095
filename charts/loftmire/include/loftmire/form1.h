#pragma once

// loftmire's one window: the stored picture of the nine palaces and eight winds as its
// background and a 閉じる label. A click on the label or anywhere on the window ends the
// program.

#include "platform/controls.h"

#include <QPixmap>
#include <QWidget>

namespace loftmire {

class Form1 : public QWidget {
 public:
  explicit Form1(QWidget* parent = nullptr);

  void Label1_Click();
  void Form_Click();

  // The background picture as last drawn, at the window's device pixel ratio.
  const QPixmap& picture() const { return picture_; }

  platform::Label* Label1 = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void endProgram();
  // Draws the picture again when the screen's pixel ratio is not the one it was drawn for.
  void drawPicture();

  QPixmap picture_;
};

}  // namespace loftmire
