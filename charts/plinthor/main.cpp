// plinthor: the nine-palace 64-hexagram chart.

#include "platform/app.h"
#include "platform/desktop.h"
#include "plinthor/form1.h"

// The form is never deleted here: its delete-on-close attribute frees it, which is why it is
// allocated with new.
int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  platform::InitApplication(QStringLiteral("plinthor"));
  auto* form = new plinthor::Form1;
  form->Form_Load();
  platform::ShowStartWindow(form);
  return app.exec();
}
