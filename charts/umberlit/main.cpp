// umberlit: the picture of a chart of the 28 lunar mansions.

#include "platform/app.h"
#include "platform/desktop.h"
#include "umberlit/form1.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("umberlit"));
  platform::ShowStartWindow(new umberlit::Form1);
  return app.exec();
}
