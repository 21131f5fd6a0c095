// grellion2: the weather differentiation program.

#include "grellion2/mainform.h"
#include "platform/app.h"

// Opens the main window, then runs Qt's event loop and returns its exit code.
int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("grellion2"));
  grellion2::Form1::Open();
  return app.exec();
}
