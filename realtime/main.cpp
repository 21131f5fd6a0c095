// orrindel: the hub of the suite.

#include "platform/app.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("orrindel"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("orrindel"));
  window.resize(800, 600);
  platform::ShowStartWindow(&window);
  return app.exec();
}
