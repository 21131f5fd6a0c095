// dremmock: the seasonal chart of the organs' qi.

#include "dremmock/form10.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("dremmock"));
  dremmock::Form10::Open();
  return app.exec();
}
