// tasquin: the open point of the eight methods by the stem of the double hour.

#include "platform/app.h"
#include "platform/desktop.h"
#include "tasquin/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("tasquin"));
  platform::ShowStartWindow(new tasquin::Form1);
  return app.exec();
}
