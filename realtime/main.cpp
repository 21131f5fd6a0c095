// orrindel: the hub of the suite.

#include "platform/app.h"
#include "realtime/splash.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("orrindel"));
  auto* splash = new orrindel::frmSplash;
  splash->Form_Load();
  return app.exec();
}
