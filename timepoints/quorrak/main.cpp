// quorrak: the point table of the twelve double hours.

#include "platform/app.h"
#include "quorrak/form1.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("quorrak"));
  quorrak::Form1::Open();
  return app.exec();
}
