// quillane: the branch-based chart of midday-midnight ebb and flow (子午流注 納支法).

#include "platform/app.h"
#include "platform/desktop.h"
#include "quillane/form20.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("quillane"));
  platform::ShowStartWindow(new quillane::Form20);
  return app.exec();
}
