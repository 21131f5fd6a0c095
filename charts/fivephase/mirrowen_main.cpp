// mirrowen: the five-movements six-qi chart, its qi year begun at 立春 (315 degrees).

#include "fivephase/form105.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("mirrowen"));
  fivephase::Form105::Open(fivephase::kMirrowen);
  return app.exec();
}
