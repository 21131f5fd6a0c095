// A list editor of the differentiation record files; which one is fixed when the program
// is built (LISTEDITOR_PROGRAM).

#include "listeditor/form1.h"
#include "listeditor/member.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  const QString program = QStringLiteral(LISTEDITOR_PROGRAM);
  platform::InitApplication(program);
  listeditor::Form1::Open(*listeditor::MemberNamed(program));
  return app.exec();
}
