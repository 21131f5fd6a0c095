/*
 * Builds the shared frame of the picture pages and turns Qt events into their hooks: painting
 * draws the stored picture, releasing the mouse inside calls Form_Click, and showing or hiding
 * calls pageOpened or pageClosed.
 */
#include "hubpages/pagewindow.h"

#include "platform/controls.h"
#include "platform/look.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace orrindel {

void ShowInFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

PageWindow::PageWindow(const QString& name, const QString& caption, int width, int height, bool centred)
    : QWidget(nullptr) {
  setObjectName(name);
  setWindowTitle(caption);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  if (centred) {
    platform::FixAndCentre(this, width, height);
  } else {
    setFixedSize(platform::Twips(width), platform::Twips(height));
  }
  platform::SetBackColor(this, platform::VbColor(platform::kButtonFace));
}

void PageWindow::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PageWindow::paintEvent(QPaintEvent* event) {
  if (picture_.isNull()) return;
  QPainter p(this);
  platform::DrawPicture(p, event->region(), picture_, rect());
}

// Accepting the press makes this widget the mouse grabber, so the release arrives here even when
// the pointer has left the window.
void PageWindow::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PageWindow::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // A press dragged off the page and released outside does not count as a click.
  if (rect().contains(event->position().toPoint())) Form_Click();
}

void PageWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  pageOpened();
}

void PageWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  pageClosed();
}

}  // namespace orrindel
