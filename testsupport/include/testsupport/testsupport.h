#pragma once

// What every test program shares: a QApplication on the offscreen platform, a settings
// store and a data folder in temporary folders, recorders in place of message boxes and
// the desktop, a fixed clock, and snapshots of windows.

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/messages.h"

#include <QObject>
#include <QPoint>
#include <QByteArray>
#include <QColor>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

class QImage;
class QLineEdit;
class QMimeData;
class QPixmap;
class QSize;
class QWidget;

// Readable failures: colours as &HBBGGRR, texts as text.
inline void PrintTo(const QColor& colour, std::ostream* os) {
  *os << "&H"
      << QStringLiteral("%1")
             .arg(colour.blue() << 16 | colour.green() << 8 | colour.red(), 6, 16, QLatin1Char('0'))
             .toUpper()
             .toStdString();
}
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace testsupport {

class RecordingMessages : public platform::MessageSink {
 public:
  void message(const QString& text, const QString& title) override;
  bool question(const QString& text, const QString& title) override;
  void beep() override { ++beeps; }

  QStringList messages;
  QStringList questions;
  bool answer = true;
  int beeps = 0;
};

class RecordingDesktop : public platform::Desktop {
 public:
  bool startProgram(const QString& name, platform::WindowStyle style) override;
  bool openUrl(const QUrl& url) override;

  std::vector<std::pair<QString, platform::WindowStyle>> started;
  std::vector<QUrl> opened;
};

// Installs recorders for the life of the object (and puts the test-wide ones back after).
class Recorders {
 public:
  Recorders();
  ~Recorders();
  RecordingMessages messages;
  RecordingDesktop desktop;
};

// A fresh, empty settings store for the life of the object.
class TempSettings {
 public:
  TempSettings();
  ~TempSettings();
  QString folder() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// A settings store that takes no write, for the life of the object: the path of its folder
// is taken by a plain file, as a user's ~/.config can be. A test running as root cannot
// use a read-only folder instead, since root writes there all the same.
class UnwritableSettings {
 public:
  UnwritableSettings();
  ~UnwritableSettings();
  // The settings file the store would write.
  QString fileName() const { return fileName_; }
  // Whether the messages are one alone, saying that the settings were not saved and naming
  // that file.
  ::testing::AssertionResult toldOnce(const QStringList& messages) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
  QString fileName_;
};

// A fresh, empty program folder (platform::ProgramFolder) for the life of the object: the
// picture files a program loads from its folder are missing there until a test writes them.
class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  QString folder() const { return dir_.path(); }
  // The path of a file of that name in the folder.
  QString filePath(const QString& name) const;

 private:
  QTemporaryDir dir_;
};

// A fresh, empty data folder for the record files (ORRINDEL_DATA_DIR) for the life of
// the object. Every test program starts with one of its own, so no test writes to the
// user's data folder.
class TempDataFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
  QString folder() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
  bool hadPrevious_ = false;
};

// Fixes the clock (Japan time) for the life of the object.
class FixedClock {
 public:
  explicit FixedClock(const platform::CivilTime& t) { platform::Clock::setFixed(t); }
  ~FixedClock() { platform::Clock::setFixed(std::nullopt); }
};

// The desktop's locale set to German for the life of the object, as a program started under
// it has it: LC_ALL in the environment and the C library's locale taken from there, as
// QApplication does at its start. Its decimal mark is a comma, like that of most of Europe,
// Brazil and Russia. The locale is built with localedef into a temporary folder named by
// LOCPATH, so no locale need be installed; one that cannot be built or set fails the test.
class CommaDecimalLocale {
 public:
  CommaDecimalLocale();
  ~CommaDecimalLocale();
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;
  // Whether the C library now writes numbers with a decimal comma.
  bool active() const { return active_; }

 private:
  QByteArray previousLocale_;
  std::vector<std::pair<QByteArray, std::optional<QByteArray>>> previousEnvironment_;
  bool active_ = false;
};

// Saves a PNG of the widget as build/snapshots/<name>.png; returns the file's path. A picture
// of one flat colour, or one that cannot be written, fails the test and gives the empty text.
QString SaveSnapshot(QWidget* widget, const QString& name);

// The labels of a window, at any depth, that lie above a control beside them that they overlap
// (platform::LiesAboveLabels), as "label over control"; a label without a name goes by its caption.
QStringList LabelsOverControls(const QWidget* window);
// The labels of a window that something beside them and above them covers whole, as "label under
// widget": they would neither show nor take a click.
QStringList CoveredLabels(const QWidget* window);

// A left click (press and release) at a point of the widget, in its own pixels.
void Click(QWidget* widget, const QPoint& at);
// Ctrl+V in a box with the clipboard holding the data (taken over), as a user pastes; the
// clipboard is empty again after.
void Paste(QWidget* box, QMimeData* data);
// A button's face as a user sees it: the colours of the grabbed widget in its middle and
// just inside its two-pixel edge (each side's middle and the four corners), by place.
std::vector<std::pair<QString, QColor>> FaceSamples(QWidget* button);

// The width a text box gives its text as Qt lays it out: the style's contents rectangle
// less the box's text margins and the two pixels Qt keeps clear on either side.
int TextRoom(const QLineEdit* box);

// Every test program runs on two screens of Qt's offscreen platform: the usual one, of device
// pixel ratio 1, where windows open, and far to its right a sharp one of ratio kSharpRatio
// that a window reaches only when a test moves it there, as a user drags a window onto a
// high-dpi monitor.
inline constexpr double kSharpRatio = 2;
// The offscreen platform's description of those screens (a configuration file's text).
QByteArray ScreensConfiguration();
// Moves a window to the sharp screen or back to the plain one, and lets it hear of the move.
void MoveToSharpScreen(QWidget* window);
void MoveToPlainScreen(QWidget* window);
// The picture boxes of a window, shown or hidden, whose picture is not drawn for that device
// pixel ratio, by name in the order they were made; empty boxes do not count.
QStringList PicturesNotAtRatio(const QWidget* window, double ratio);
// A picture's pixels as plain RGB, to compare pictures whatever their format and ratio.
QImage Pixels(const QImage& picture);
QImage Pixels(const QPixmap& picture);
// Puts a picture of one colour at the path as a BMP file, as a user puts a picture of their
// own in place of one the build wrote; returns its pixels.
QImage PutPicture(const QString& path, const QSize& size, const QColor& colour);

// Counts the paint events a window and each control on it receive from the counter's making
// on, by object name, and the width of the widest strip each was painted. The parts Qt
// builds a control of count as the control.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window);
  std::map<QString, int> paints;
  std::map<QString, int> widest;
  std::set<const QWidget*> controls;
  // The names of what was painted.
  std::set<QString> painted() const;
  // All that the window or a widget on it was painted, in the widget's own pixels.
  QRegion region(const QWidget* widget) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<const QObject*, QRegion> regions_;
};

// Runs the event loop for about the given time (timers, deferred deletes).
void ProcessEvents(int milliseconds = 0);

// Lets shown windows settle without waiting on the clock: their exposes, then what the events
// they handle post in turn (the repaints they ask for), a few rounds deep.
void SettlePainting();

// Runs the event loop until a file that a program started in the background writes exists,
// and says whether it came. The writer must put it in place whole (a rename), since it is
// read as soon as it is there; the wait is bounded only so that a writer that never runs
// fails the test instead of hanging it, however busy the machine.
bool WaitForFile(const QString& path);

}  // namespace testsupport
