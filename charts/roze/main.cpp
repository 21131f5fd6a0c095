// roze: the phenology chart.

#include "platform/app.h"
#include "roze/form2.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("roze"));
  roze::Form2::Open();
  return app.exec();
}
