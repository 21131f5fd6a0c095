// pellidra: the clock of the twelve double hours.

#include "pellidra/form1.h"
#include "platform/app.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("pellidra"));
  platform::ShowStartWindow(new pellidra::Form1);
  return app.exec();
}
