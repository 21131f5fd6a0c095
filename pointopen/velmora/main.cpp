// velmora: the open point of the eight methods by the spirit-tortoise numbers.

#include "platform/app.h"
#include "platform/desktop.h"
#include "velmora/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("velmora"));
  platform::ShowStartWindow(new velmora::Form1);
  return app.exec();
}
