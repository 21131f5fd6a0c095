#pragma once

// The hub's small pages: fixed-size windows showing one picture under their controls. The
// five-phase page of them is also shown by the five-movements charts, so the frame of a page
// lives here, below the hub.

#include <QPixmap>
#include <QWidget>

namespace orrindel {

// A page: a fixed-size window without minimise or maximise button, its picture drawn
// under its controls, its own clicks handed to Form_Click.
class PageWindow : public QWidget {
  Q_OBJECT
 public:
  const QPixmap& picture() const { return picture_; }
  virtual void Form_Click() {}

 protected:
  PageWindow(const QString& name, const QString& caption, int width, int height, bool centred);
  void setPicture(const QPixmap& picture);
  // Starts and stops the page's timers as it opens and closes.
  virtual void pageOpened() {}
  virtual void pageClosed() {}

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPixmap picture_;
};

// Shows a window without blocking its caller and brings it to the front.
void ShowInFront(QWidget& window);

}  // namespace orrindel
