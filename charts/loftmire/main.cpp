// loftmire: the picture of the nine palaces and eight winds.

#include "loftmire/form1.h"
#include "platform/app.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("loftmire"));
  platform::ShowStartWindow(new loftmire::Form1);
  return app.exec();
}
