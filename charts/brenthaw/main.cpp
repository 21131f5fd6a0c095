// brenthaw: the chart of the 24 solar terms.

#include "brenthaw/form1.h"
#include "platform/app.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("brenthaw"));
  auto* form = new brenthaw::Form1;
  form->Form_Load();
  platform::ShowStartWindow(form);
  return app.exec();
}
