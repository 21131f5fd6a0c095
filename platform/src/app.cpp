#include "platform/app.h"

#include "pictures/programicons.h"
#include "platform/look.h"
#include "platform/settings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QStyleFactory>
#include <QTranslator>

namespace platform {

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

}  // namespace platform
