#pragma once

// What the three side windows share: their frame and their face.

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace grellion2 {

// A fixed window of that client size in twips, centred on the screen, without minimise
// and maximise buttons, in the button face; a tool window stays out of the taskbar.
void DressSideWindow(QWidget* window, const QString& name, const QString& caption, int width, int height,
                     bool tool = false);

QFont SideWindowFont(double points, bool bold = false);

// A button of the side windows, in the window's face, its caption set smaller when the
// IPA face is too wide for it.
QPushButton* SideButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height, const QFont& font);

}  // namespace grellion2
