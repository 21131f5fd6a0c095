// tibbolt: the moon-phase calendar.

#include "platform/app.h"
#include "tibbolt/mainform.h"

int main(int argc, char** argv) {
  // Qt needs the application object in place before any widget is created.
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("tibbolt"));
  tibbolt::Form月相::Open();
  return app.exec();
}
