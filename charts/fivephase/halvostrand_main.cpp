// halvostrand: the five-movements six-qi chart, its qi year begun at 大寒 (300 degrees).

#include "fivephase/form105.h"
#include "platform/app.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("halvostrand"));
  fivephase::Form105::Open(fivephase::kHalvostrand);
  return app.exec();
}
