// moon: the accurately drawn moon.

#include "moon/form1.h"
#include "platform/app.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("moon"));
  auto* window = new moon::Form1;
  platform::ShowStartWindow(window);
  return app.exec();
}
