#include "platform/app.h"

#include "pictures/programicons.h"
#include "platform/look.h"
#include "platform/settings.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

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

void InitApplication(QApplication& app, const QString& programName) {
  QApplication::setApplicationName(programName);
  QApplication::setOrganizationName(QStringLiteral("vornleaf"));
  // Every window of the program carries it, its pads and side windows too.
  QApplication::setWindowIcon(pictures::ProgramIcon(programName));
  // One style everywhere, so that painted button colours show on every desktop.
  if (auto* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  app.setFont(JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  LoadQtTranslations();
  settings::EnsureFirstRun();
}

void EndProgram() { QCoreApplication::exit(0); }

void EndProgramWithWindow(QWidget* window) { new EndWithWindow(window); }

}  // namespace platform
