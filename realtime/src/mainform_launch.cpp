// The main window's launchers: the programs of the suite, the hub's own windows, the
// weather page and the hidden help buttons.

#include "realtime/mainform.h"

#include "platform/desktop.h"
#include "realtime/form100.h"
#include "realtime/pages.h"
#include "realtime/weblinks.h"

namespace orrindel {

namespace {

// Every program starts from the hub's own folder, detached and without arguments; one
// that is not there is reported by the platform.
void start(const char* program, platform::WindowStyle style = platform::WindowStyle::Normal) {
  platform::StartProgram(QString::fromLatin1(program), style);
}

}  // namespace

void MainForm::ConnectLaunchers() {
  const std::pair<QPushButton*, void (MainForm::*)()> buttons[] = {
      {Command38, &MainForm::Command38_Click}, {Command8, &MainForm::Command8_Click},
      {Command5, &MainForm::Command5_Click},   {Command39, &MainForm::Command39_Click},
      {Command37, &MainForm::Command37_Click}, {Command42, &MainForm::Command42_Click},
      {Command35, &MainForm::Command35_Click}, {Command34, &MainForm::Command34_Click},
      {Command3, &MainForm::Command3_Click},   {Command2, &MainForm::Command2_Click},
      {Command28, &MainForm::Command28_Click}, {Command27, &MainForm::Command27_Click},
      {Command31, &MainForm::Command31_Click}, {Command32, &MainForm::Command32_Click},
      {Command40, &MainForm::Command40_Click}, {Command10, &MainForm::Command10_Click},
      {Command36, &MainForm::Command36_Click}, {Command9, &MainForm::Command9_Click},
      {Command1, &MainForm::Command1_Click},   {Command7, &MainForm::Command7_Click},
      {Command102, &MainForm::Command102_Click}, {Command33, &MainForm::Command33_Click},
  };
  for (const auto& [button, handler] : buttons) connect(button, &QPushButton::clicked, this, handler);
  connect(Picture36, &PictureBox::clicked, this, &MainForm::Picture36_Click);
  connect(Picture1, &PictureBox::clicked, this, &MainForm::Picture1_Click);
  connect(Picture1, &PictureBox::mousePressed, this, &MainForm::Picture1_MouseDown);
  connect(Label23, &Label::clicked, this, &MainForm::Label23_Click);
  connect(Combo1, &QComboBox::activated, this, &MainForm::Combo1_Click);
}

void MainForm::Command38_Click() { start("stavemire"); }
void MainForm::Command8_Click() { start("wendrake"); }
void MainForm::Command5_Click() { start("roze"); }
void MainForm::Command39_Click() { start("grellion2"); }
void MainForm::Command37_Click() { start("dremmock"); }
void MainForm::Command42_Click() { start("quorrak"); }
void MainForm::Command35_Click() { start("pellidra"); }
void MainForm::Picture36_Click() { start("loftmire"); }
void MainForm::Command34_Click() { start("brenthaw"); }

// "durer": the five-movements chart whose qi year begins where the window's does.
void MainForm::Command3_Click() {
  if (oukei == 300) start("halvostrand");
  if (oukei == 315) start("mirrowen");
}

void MainForm::Command2_Click() { start("plinthor"); }
void MainForm::Command28_Click() { start("vovi", platform::WindowStyle::Minimized); }
void MainForm::Command27_Click() { start("umberlit"); }
void MainForm::Command31_Click() { start("tibbolt"); }

void MainForm::Picture1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint&) {
  if (button == Qt::LeftButton) start("moon");
}

void MainForm::Command32_Click() { ShowInFront(Form100::Get()); }
void MainForm::Command40_Click() { ShowInFront(Form222::Get()); }
void MainForm::Command10_Click() { ShowInFront(Form1::Get()); }
void MainForm::Command36_Click() { ShowInFront(Form4::Get()); }
void MainForm::Label23_Click() { ShowInFront(Form6::Get()); }

void MainForm::Command9_Click() { OpenWebPageOf(WebPage::Weather); }

// The help buttons stay hidden; were one shown, it would open its help page.
void MainForm::Command1_Click() { platform::OpenHelpPage(QStringLiteral("内経の暦法.html")); }
void MainForm::Command7_Click() { platform::OpenHelpPage(QStringLiteral("五運六気解説.html")); }
void MainForm::Command102_Click() { platform::OpenHelpPage(QStringLiteral("loftmire.html")); }

}  // namespace orrindel
