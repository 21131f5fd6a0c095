// tibbolt: the moon-phase calendar.

#include "platform/app.h"
#include "tibbolt/mainform.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("tibbolt"));
  tibbolt::Form月相::Open();
  return app.exec();
}
