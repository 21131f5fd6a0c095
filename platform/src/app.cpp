#include "platform/app.h"

#include "pictures/programicons.h"
#include "platform/look.h"
#include "platform/settings.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// No window of the suite refuses its close, so the close itself ends the program.
class EndWithWindow final : public QObject {
 public:
  explicit EndWithWindow(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Close) EndProgram();
    return false;
  }
};

// A window a user counts as one: not a menu, tooltip or other popup.
bool OpenWindow(const QWidget* w) {
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
      return w->isVisible();
    default:
      return false;
  }
}

// After the main window's close, every window hidden or closed checks, once the event has run
// its course, whether any window is left.
class EndWithLastWindow final : public QObject {
 public:
  explicit EndWithLastWindow(QWidget* window) : QObject(window), main_(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Close && type != QEvent::Hide) return false;
    if (watched == main_ && type == QEvent::Close && !mainClosed_) {
      mainClosed_ = true;
      // The main window may be deleted on its close: the watch goes on from the application.
      setParent(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(this);
    }
    if (mainClosed_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
      QMetaObject::invokeMethod(this, &EndWithLastWindow::endIfNoWindowLeft, Qt::QueuedConnection);
    return false;
  }

 private:
  void endIfNoWindowLeft() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::none_of(windows.begin(), windows.end(), [this](const QWidget* w) { return w != main_ && OpenWindow(w); }))
      EndProgram();
  }

  QPointer<QWidget> main_;
  bool mainClosed_ = false;
};

}  // namespace

bool LoadQtTranslations() { return LoadQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)); }

bool LoadQtTranslations(const QString& folder) {
  static QPointer<QTranslator> installed;
  if (installed) return true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

namespace {
constexpr char kThemeVariable[] = "QT_QPA_PLATFORMTHEME";
std::optional<QByteArray>& namedTheme() {
  static std::optional<QByteArray> theme;
  return theme;
}

// Qt reads the desktop's colour scheme and fonts (KDE's, qt6ct's) as its application object is
// made, and a desktop's theme may apply its fonts again once the event loop starts: told before,
// it takes Qt's own plain theme. A theme the environment names would still be loaded, and some
// answer from settings they never read when told so (qt6ct's button layout, which crashes a
// message box): it is set aside while the application is made.
int& TakingNothingFromTheDesktop(int& argc) {
  QGuiApplication::setDesktopSettingsAware(false);
  if (qEnvironmentVariableIsSet(kThemeVariable)) namedTheme() = qgetenv(kThemeVariable);
  qunsetenv(kThemeVariable);
  return argc;
}
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(TakingNothingFromTheDesktop(argc), argv) {
  // What the program starts, the desktop's browser among them, sees the desktop as it is.
  if (namedTheme()) qputenv(kThemeVariable, *namedTheme());
  // One style everywhere, so that painted button colours show on every desktop.
  setStyle(NewSuiteStyle());
  setPalette(PlainPalette());
  setFont(JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
}

void InitApplication(const QString& programName) {
  QApplication::setApplicationName(programName);
  QApplication::setOrganizationName(QStringLiteral("vornleaf"));
  // Every window of the program carries it, its pads and side windows too.
  QApplication::setWindowIcon(pictures::ProgramIcon(programName));
  LoadQtTranslations();
  settings::EnsureFirstRun();
}

void EndProgram() { QCoreApplication::exit(0); }

void EndProgramWithWindow(QWidget* window, ProgramEnd end) {
  if (end == ProgramEnd::WithMainWindow) new EndWithWindow(window);
  else new EndWithLastWindow(window);
}

}  // namespace platform
