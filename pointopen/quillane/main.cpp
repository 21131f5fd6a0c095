// quillane: the branch-based chart of midday-midnight ebb and flow (子午流注 納支法).

#include "platform/app.h"
#include "platform/desktop.h"
#include "quillane/form20.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("quillane"));
  platform::ShowStartWindow(new quillane::Form20);
  return app.exec();
}
