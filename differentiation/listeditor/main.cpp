// A list editor of the differentiation record files; which one is fixed when the program
// is built (LISTEDITOR_PROGRAM).

#include "listeditor/form1.h"
#include "listeditor/member.h"
#include "platform/app.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString program = QStringLiteral(LISTEDITOR_PROGRAM);
  platform::InitApplication(app, program);
  listeditor::Form1::Open(*listeditor::MemberNamed(program));
  return app.exec();
}
