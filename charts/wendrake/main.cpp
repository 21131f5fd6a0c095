// wendrake: the nine-palace eight-wind chart.

#include "platform/app.h"
#include "wendrake/form1.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("wendrake"));
  // The window deletes itself when closed, so the returned reference is not kept.
  wendrake::Form1::Open();
  return app.exec();
}
