// orrindel: the hub of the suite.

#include "platform/app.h"
#include "realtime/splash.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("orrindel"));
  auto* splash = new orrindel::frmSplash;
  splash->Form_Load();
  return app.exec();
}
