// vovi: the sun, the moon, the five planets, the pole star and the Dipper in the local sky.

#include "platform/app.h"
#include "platform/desktop.h"
#include "vovi/mainform.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("vovi"));
  // Minimised when the starter asks for it (the hub does).
  platform::ShowStartWindow(new vovi::北斗日月五星表示);
  return app.exec();
}
