// roze: the phenology chart.

#include "platform/app.h"
#include "roze/form2.h"

// The window frees itself on closing, so nothing is deleted after the loop.
int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("roze"));
  roze::Form2::Open();
  return app.exec();
}
