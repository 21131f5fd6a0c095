/*
 * Builds the threshold dialog in code, fills its boxes from the shared settings and writes them
 * back as typed. Loading, showing and unloading go through LoadOnUse, which the destructor tells
 * when the window goes. A save checks both boxes with ThresholdReads, hands both keys to a single
 * Save call and unloads the dialog only when that call succeeds. Text1 is the full moon and Text2
 * the new moon, so the box numbers run against the order in which Form_Load and Save name the
 * keys.
 */
#include "sidewindows/form2.h"

#include "sidewindow.h"
#include "sidewindows/thresholds.h"

#include "platform/basic.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "platform/settings.h"

#include <QCloseEvent>

namespace grellion2 {

namespace {

const QColor kFace = platform::VbColor(platform::kButtonFace);
const QColor kHint = platform::VbColor(0x0000C0);

}  // namespace

Form2& Form2::Get() { return Loaded::Get(); }
Form2* Form2::IfLoaded() { return Loaded::IfLoaded(); }
void Form2::Show() { Loaded::Show(); }
void Form2::Unload() { Loaded::Unload(); }

Form2::Form2() : QWidget(nullptr) {
  DressSideWindow(this, QStringLiteral("Form2"), QStringLiteral("満月新月・輝面比設定"), 6465, 2625);
  const QFont caption = SideWindowFont(11.25);
  const QFont hint = SideWindowFont(9.75);
  const auto label = [this](const QString& name, const QString& text, int left, int top, int width, const QFont& font,
                            const QColor& colour = Qt::black) {
    platform::MakeLabel(this, name, text, left, top, width, 360, font, kFace, colour);
  };
  const auto box = [this, &caption](const QString& name, int top) {
    QLineEdit* b = platform::MakeTextBox(this, name, 1740, top, 975, 405, caption, Qt::AlignRight | Qt::AlignVCenter);
    // The sample is as long as the longest value the hints name, so such a value sets the font
    // size for both boxes.
    platform::FitTextBoxFont(b, QStringLiteral("99.9"));
    return b;
  };

  label(QStringLiteral("Label1"), QStringLiteral("満月の輝面比"), 240, 345, 1440, caption);
  Text1 = box(QStringLiteral("Text1"), 315);
  label(QStringLiteral("Label2"), QStringLiteral("％以上"), 2790, 345, 840, caption);
  label(QStringLiteral("Label3"), QStringLiteral("（99.9～95.1の間で設定）"), 3690, 360, 2640, hint, kHint);

  // The second row repeats the first 660 units lower: 345 becomes 1005, 315 becomes 975 and 360
  // becomes 1020.
  label(QStringLiteral("Label4"), QStringLiteral("新月の輝面比"), 240, 1005, 1440, caption);
  Text2 = box(QStringLiteral("Text2"), 975);
  label(QStringLiteral("Label5"), QStringLiteral("％以下"), 2790, 1005, 840, caption);
  label(QStringLiteral("Label6"), QStringLiteral("（0.1～4.9の間で設定）"), 3690, 1020, 2640, hint, kHint);

  Command1 = SideButton(this, QStringLiteral("Command1"), QStringLiteral("保　存"), 2340, 1725, 1785, 555, caption);
  connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

Form2::~Form2() { Loaded::Forget(this); }

void Form2::Form_Load() {
  Text2->setText(platform::settings::Read(QString::fromLatin1(kNewMoonKey)));
  Text1->setText(platform::settings::Read(QString::fromLatin1(kFullMoonKey)));
}

void Form2::Command1_Click() {
  // The main window reads each threshold as a whole number on every tick; a text that
  // does not read so would leave it working with a threshold nobody chose.
  const struct {
    QLineEdit* box;
    const char* name;
  } thresholds[] = {{Text1, "満月の輝面比"}, {Text2, "新月の輝面比"}};
  // Both boxes pass before anything is stored, so a good value is not saved beside a refused one.
  // With two bad texts only the full moon is named, as it is checked first.
  for (const auto& t : thresholds) {
    // The ranges in the hints are advice: 50 passes in either box, because only its reading as a
    // 16-bit whole number is asked.
    if (!ThresholdReads(t.box->text())) {
      platform::ShowMessage(QStringLiteral("%1が数値ではありません。数値を入力してください。").arg(QString::fromUtf8(t.name)),
                            windowTitle());
      t.box->setFocus();
      return;
    }
  }
  // Kept open when the store takes nothing, with all that was typed in it.
  if (!platform::settings::Save({{QString::fromLatin1(kNewMoonKey), Text2->text()},
                                 {QString::fromLatin1(kFullMoonKey), Text1->text()}},
                                windowTitle()))
    return;
  Unload();
}

void Form2::closeEvent(QCloseEvent* event) {
  // The frame's close stores nothing.
  event->accept();
  // Unloading, not just hiding, makes the next opening read the settings again instead of showing
  // abandoned text.
  Unload();
}

}  // namespace grellion2
