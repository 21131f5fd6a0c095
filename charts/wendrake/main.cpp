// wendrake: the nine-palace eight-wind chart.

#include "platform/app.h"
#include "wendrake/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("wendrake"));
  wendrake::Form1::Open();
  return app.exec();
}
