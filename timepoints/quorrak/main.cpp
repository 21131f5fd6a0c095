// quorrak: the point table of the twelve double hours.

#include "platform/app.h"
#include "quorrak/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("quorrak"));
  quorrak::Form1::Open();
  return app.exec();
}
