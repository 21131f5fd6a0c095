#include "platform/app.h"

#include "platform/look.h"
#include "platform/settings.h"

#include <QApplication>
#include <QStyleFactory>

namespace platform {

void InitApplication(QApplication& app, const QString& programName) {
  QApplication::setApplicationName(programName);
  QApplication::setOrganizationName(QStringLiteral("vornleaf"));
  // One style everywhere, so that painted button colours show on every desktop.
  if (auto* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  app.setFont(JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  settings::EnsureFirstRun();
}

}  // namespace platform
