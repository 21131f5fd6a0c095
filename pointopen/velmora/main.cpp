// velmora: the open point of the eight methods by the spirit-tortoise numbers.

#include "platform/app.h"
#include "platform/desktop.h"
#include "velmora/form1.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("velmora"));
  platform::ShowStartWindow(new velmora::Form1);
  return app.exec();
}
