// halvostrand: the five-movements six-qi chart, its qi year begun at 大寒 (300 degrees).

#include "fivephase/form105.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("halvostrand"));
  fivephase::Form105::Open(fivephase::kHalvostrand);
  return app.exec();
}
