// dremmock: the seasonal chart of the organs' qi.

#include "dremmock/form10.h"
#include "platform/app.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("dremmock"));
  dremmock::Form10::Open();
  return app.exec();
}
