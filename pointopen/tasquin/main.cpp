// tasquin: the open point of the eight methods by the stem of the double hour.

#include "platform/app.h"
#include "platform/desktop.h"
#include "tasquin/form1.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("tasquin"));
  platform::ShowStartWindow(new tasquin::Form1);
  return app.exec();
}
