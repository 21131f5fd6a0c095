// loftmire: the picture of the nine palaces and eight winds.

#include "loftmire/form1.h"
#include "platform/app.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("loftmire"));
  platform::ShowStartWindow(new loftmire::Form1);
  return app.exec();
}
