#pragma once

class QWidget;

namespace grellion2 {

// Hands the window of form to the desktop, which moves it with the mouse until the button
// is released, as a press on its title bar would. For a press of the left button anywhere
// on the window's background.
void DragWindow(QWidget* form);

}  // namespace grellion2
