#include "sidewindows/dragwindow.h"

#include <QWidget>
#include <QWindow>

namespace grellion2 {

void DragWindow(QWidget* form) {
  if (!form) return;
  // Whatever holds the mouse lets go first, or the desktop's move would not get it.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (QWindow* window = form->window()->windowHandle()) window->startSystemMove();
}

}  // namespace grellion2
