#pragma once

// The start of every program of the suite: one style, one default font, Qt's own texts
// in Japanese, the program's name and icon, and the settings store set up on first use;
// and its end.

#include <QApplication>

class QString;
class QWidget;

namespace platform {

// The application object of every program: it takes neither the desktop's colour scheme nor
// its fonts, and draws in the suite's style, in the colours of a plain light desktop and in
// the suite's default font. The windows give fixed colours beside the system ones, so system
// colours that followed a dark scheme would put light text on light faces and dark on dark.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
};

// Names the program (its icon, its settings), and sets up its settings store and Qt's texts.
void InitApplication(const QString& programName);

// Installs Qt's Japanese translations (qtbase_ja), so that Qt's own dialog buttons read
// as a Japanese desktop shows them; from Qt's translations folder, or the folder given.
// Once installed, later calls change nothing. False when the file cannot be loaded: the
// program then runs on with Qt's English texts.
bool LoadQtTranslations();
bool LoadQtTranslations(const QString& folder);

// Ends the program: its event loop returns at once, whatever window is still open or just
// opening. Every program ends through here, never through Qt's quit on the last window
// closed, which a context menu popped up in the same instant would cancel.
void EndProgram();
// When a program ends by its main window's close: with that window, or once no window of the
// program is left open (its pads and side windows may outlive the main one). Menus and tooltips
// are not windows here, so one popped up in the same instant keeps nothing alive.
enum class ProgramEnd { WithMainWindow, WithLastWindow };
// Ends the program when the window closes, however it is closed, or after it once the last
// window has gone (ShowStartWindow does this for every program's main window).
void EndProgramWithWindow(QWidget* window, ProgramEnd end = ProgramEnd::WithMainWindow);

}  // namespace platform
