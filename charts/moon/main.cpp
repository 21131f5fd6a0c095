// moon: the accurately drawn moon.

#include "moon/form1.h"
#include "platform/app.h"
#include "platform/desktop.h"

// Sets up the application, opens the moon window, which deletes itself on closing, and runs the
// event loop.
int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("moon"));
  auto* window = new moon::Form1;
  platform::ShowStartWindow(window);
  return app.exec();
}
