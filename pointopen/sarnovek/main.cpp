// sarnovek: the open point of the stem-based method (納干法) at the double hour.

#include "platform/app.h"
#include "platform/desktop.h"
#include "sarnovek/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("sarnovek"));
  platform::ShowStartWindow(new sarnovek::Form1);
  return app.exec();
}
