// pellidra: the clock of the twelve double hours.

#include "pellidra/form1.h"
#include "platform/app.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("pellidra"));
  platform::ShowStartWindow(new pellidra::Form1);
  return app.exec();
}
