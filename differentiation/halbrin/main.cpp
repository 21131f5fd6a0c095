// halbrin: the list editor of the overall differentiation records.

#include "halbrin/member.h"
#include "listeditor/form1.h"
#include "platform/app.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("halbrin"));
  listeditor::Form1::Open(halbrin::Member());
  return app.exec();
}
