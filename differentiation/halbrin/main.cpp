// halbrin: the list editor of the overall differentiation records.

#include "halbrin/member.h"
#include "listeditor/form1.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("halbrin"));
  listeditor::Form1::Open(halbrin::Member());
  return app.exec();
}
