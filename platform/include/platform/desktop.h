#pragma once

// Starting the suite's programs, and opening web and help pages.
// A program is started only from the folder of the running executable, by its
// deliverable's name, detached and without arguments; never through a shell or the
// search path. Web pages open only for http and https addresses.

#include "platform/app.h"

#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

namespace platform {

enum class WindowStyle { Normal, Minimized };

// The effects on the desktop, which tests replace with a recorder.
class Desktop {
 public:
  virtual ~Desktop() = default;
  // Starts the program of that name from the program folder; false (after a Japanese
  // message naming it) when it is not there or cannot be started.
  virtual bool startProgram(const QString& name, WindowStyle style);
  // Hands an already checked address to the desktop's browser or viewer.
  virtual bool openUrl(const QUrl& url);
};

// The desktop in use; nullptr puts the real one back.
void SetDesktop(Desktop* desktop);
Desktop& CurrentDesktop();

// The folder programs are started from and help pages are read from: the running
// executable's folder, or what a test set.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// The executable a program name stands for, in the program folder ("durer.exe" and
// "durer" both name "durer"); empty when there is no such executable file there.
std::optional<QString> ResolveProgram(const QString& name);

bool StartProgram(const QString& name, WindowStyle style = WindowStyle::Normal);

// Opens an http or https address in the browser. Anything else, or an empty address,
// is not opened: a Japanese message says so.
bool OpenWebPage(const QString& address);

// Opens an HTML help page installed beside the programs.
bool OpenHelpPage(const QString& fileName);

// Shows a program's first window, its main window, the way its starter asked
// (VORNLEAF_WINDOW_STATE); the program ends when that window closes, or after it when the
// last window closes (EndProgramWithWindow).
void ShowStartWindow(QWidget* window, ProgramEnd end = ProgramEnd::WithMainWindow);

}  // namespace platform
