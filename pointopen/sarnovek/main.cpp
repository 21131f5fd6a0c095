// sarnovek: the open point of the stem-based method (納干法) at the double hour.

#include "platform/app.h"
#include "platform/desktop.h"
#include "sarnovek/form1.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("sarnovek"));
  platform::ShowStartWindow(new sarnovek::Form1);
  return app.exec();
}
