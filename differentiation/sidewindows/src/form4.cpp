/*
 * Lays out a one-row tool bar from a table that ties each button member to its object name,
 * caption, width and click handler. Six handlers each start a separate program and leave the bar
 * open, while Command6 unloads it. The frame's close ends in the same Unload.
 */
#include "sidewindows/form4.h"

#include "sidewindow.h"

#include "platform/desktop.h"

#include <QCloseEvent>

namespace grellion2 {

Form4& Form4::Get() { return Loaded::Get(); }
Form4* Form4::IfLoaded() { return Loaded::IfLoaded(); }
void Form4::Show() { Loaded::Show(); }
void Form4::Unload() { Loaded::Unload(); }

Form4::Form4() : QWidget(nullptr) {
  DressSideWindow(this, QStringLiteral("Form4"), QStringLiteral("データーベース"), 7380, 690, true);
  const QFont font = SideWindowFont(9);
  // One row, left to right, each button as wide as its caption needs.
  const struct {
    // The member's address, so that the loop can fill it in. Table order is screen order, which is
    // why Command7 stands before Command6, the close button at the right end.
    QPushButton** button;
    const char* name;
    // UTF-8, unlike the plain ASCII name, since some captions are Japanese.
    const char* caption;
    int width;
    void (Form4::*click)();
  } buttons[] = {
      {&Command1, "Command1", "気候鑑別 中長期影響", 1830, &Form4::Command1_Click},
      {&Command2, "Command2", "drossel", 855, &Form4::Command2_Click},
      {&Command3, "Command3", "strallow", 915, &Form4::Command3_Click},
      {&Command4, "Command4", "pommerel", 1110, &Form4::Command4_Click},
      {&Command5, "Command5", "罹りやすい疾患", 1440, &Form4::Command5_Click},
      {&Command7, "Command7", "halbrin", 855, &Form4::Command7_Click},
      {&Command6, "Command6", "閉", 375, &Form4::Command6_Click},
  };
  // Each button starts where the one before it ended: 0, 1830, 2685, 3600, 4710, 6150 and 7005.
  // The last ends at 7380, the client width given to DressSideWindow, so the widths and that
  // number must change together.
  int left = 0;
  for (const auto& b : buttons) {
    *b.button = SideButton(this, QString::fromLatin1(b.name), QString::fromUtf8(b.caption), left, 0, b.width, 690, font);
    connect(*b.button, &QPushButton::clicked, this, b.click);
    left += b.width;
  }
}

Form4::~Form4() { Loaded::Forget(this); }

// Each editor starts as a new program from this program's folder; one that is not there
// is reported by the platform.
void Form4::Command1_Click() { platform::StartProgram(QStringLiteral("marrowick.exe")); }
void Form4::Command2_Click() { platform::StartProgram(QStringLiteral("drossel.exe")); }
void Form4::Command3_Click() { platform::StartProgram(QStringLiteral("strallow.exe")); }
void Form4::Command4_Click() { platform::StartProgram(QStringLiteral("pommerel.exe")); }
void Form4::Command5_Click() { platform::StartProgram(QStringLiteral("venwick.exe")); }
void Form4::Command7_Click() { platform::StartProgram(QStringLiteral("halbrin.exe")); }
void Form4::Command6_Click() { Unload(); }

void Form4::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace grellion2
