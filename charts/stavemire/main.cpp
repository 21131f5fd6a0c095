// stavemire: the weather overview.

#include "platform/app.h"
#include "stavemire/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("stavemire"));
  stavemire::Form1::Open();
  return app.exec();
}
