// stavemire: the weather overview.

#include "platform/app.h"
#include "stavemire/form1.h"

int main(int argc, char** argv) {
  // The application object comes first, because no Qt widget can be created without one.
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("stavemire"));
  stavemire::Form1::Open();
  return app.exec();
}
