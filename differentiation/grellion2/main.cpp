// grellion2: the weather differentiation program.

#include "grellion2/mainform.h"
#include "platform/app.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("grellion2"));
  grellion2::Form1::Open();
  return app.exec();
}
