// plinthor: the nine-palace 64-hexagram chart.

#include "platform/app.h"
#include "platform/desktop.h"
#include "plinthor/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InitApplication(app, QStringLiteral("plinthor"));
  auto* form = new plinthor::Form1;
  form->Form_Load();
  platform::ShowStartWindow(form);
  return app.exec();
}
