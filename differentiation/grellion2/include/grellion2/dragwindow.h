#pragma once

class QWidget;

namespace grellion2 {

// Hands the window of `form` to the desktop to be moved with the mouse until the button is
// released, as a press on its title bar would. Called from a press of the left button.
void DragWindow(QWidget* form);

}  // namespace grellion2
