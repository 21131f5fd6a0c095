/*
 * Shows a two-button menu that hands over to another side window and then unloads itself. The
 * window it opens is held by its own LoadOnUse, so it outlives the menu. Closing the frame unloads
 * the menu without opening anything.
 */
#include "sidewindows/form5.h"

#include "sidewindow.h"
#include "sidewindows/form2.h"
#include "sidewindows/form4.h"

#include <QCloseEvent>

namespace grellion2 {

Form5& Form5::Get() { return Loaded::Get(); }
Form5* Form5::IfLoaded() { return Loaded::IfLoaded(); }
void Form5::Show() { Loaded::Show(); }
void Form5::Unload() { Loaded::Unload(); }

Form5::Form5() : QWidget(nullptr) {
  DressSideWindow(this, QStringLiteral("Form5"), QStringLiteral("設定"), 2820, 2145);
  const QFont font = SideWindowFont(11.25);
  Command1 = SideButton(this, QStringLiteral("Command1"), QStringLiteral("月の設定"), 300, 285, 2220, 615, font);
  Command2 = SideButton(this, QStringLiteral("Command2"), QStringLiteral("データベース入力"), 300, 1200, 2220, 615, font);
  connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
}

Form5::~Form5() { Loaded::Forget(this); }

void Form5::Command1_Click() {
  Form2::Show();
  // Last in the handler, because it gives up the very object whose click is being handled.
  Unload();
}

void Form5::Command2_Click() {
  Form4::Show();
  Unload();
}

void Form5::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace grellion2
