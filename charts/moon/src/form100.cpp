/*
 * Shows the stored place, coordinates and outline choice for editing, and writes them back only
 * through Command1; leaving by another way discards what was typed. Form_Load fills the controls
 * that build has made, and picking a place copies its coordinates into the boxes. The moon window
 * is not told of a save, because it reads the store itself at each readout and each drawing. The
 * remaining buttons open the help page, hand over to the time pad or end the program.
 */
#include "moon/form100.h"

#include "moon/form1.h"
#include "moon/form3.h"
#include "platform/app.h"
#include "platform/basic.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "platform/settings.h"

#include <QCloseEvent>

namespace moon {

namespace {

namespace st = platform::settings;

const QColor kBack = platform::VbColor(0xE0E0E0);

QFont pgothic(double points, bool bold = false) {
  return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold);
}

}  // namespace

Form100& Form100::Get() { return Loaded::Get(); }
Form100* Form100::IfLoaded() { return Loaded::IfLoaded(); }
void Form100::ShowSettings() { Loaded::Show(); }
void Form100::Unload() { Loaded::Unload(); }

Form100::Form100() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Form100"));
  setWindowTitle(QStringLiteral("設定"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  build();
}

Form100::~Form100() { Loaded::Forget(this); }

void Form100::build() {
  platform::FixAndCentre(this, 4635, 3420);
  platform::SetBackColor(this, kBack);

  const auto label = [this](const QString& name, const QString& caption, int left, int top, int width, int height,
                            const QFont& font) {
    return platform::MakeLabel(this, name, caption, left, top, width, height, font, kBack);
  };
  const auto button = [this](const QString& name, const QString& caption, int left, int top) {
    return platform::MakeButton(this, name, caption, left, top, 1875, 465, pgothic(11.25), kBack);
  };
  // The text given here stands only until Form_Load writes the stored value over it. The font is
  // fitted to one sample, not to the coordinate the box later holds.
  const auto box = [this](const QString& name, const QString& text, int left, int top, int width) {
    QLineEdit* b = platform::MakeTextBox(this, name, left, top, width, 375, pgothic(12));
    b->setText(text);
    platform::FitTextBoxFont(b, QStringLiteral("135.29"));
    return b;
  };

  Label3_0 = label(QStringLiteral("Label3(0)"), QStringLiteral("現在地の設定"), 105, 60, 1485, 255, pgothic(11.25, true));
  // Kept a little inside the window's right edge, so that its wrapped lines show whole.
  Label4 = label(QStringLiteral("Label4"), QStringLiteral("一覧にない場所は、直接入力して設定完了を押せば保存されます。"),
                 1725, 45, 2910 - 75, 510, pgothic(9.75));
  Label4->setWordWrap(true);
  Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1_0 = label(QStringLiteral("Label1(0)"), QStringLiteral("経度"), 510, 585, 630, 300, pgothic(11.25));
  Text3 = box(QStringLiteral("Text3"), QStringLiteral("135.29"), 1005, 525, 855);
  Label2_0 = label(QStringLiteral("Label2(0)"), QStringLiteral("緯度"), 2295, 585, 525, 300, pgothic(11.25));
  Text2 = box(QStringLiteral("Text2"), QStringLiteral("34.39"), 2820, 540, 885);

  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setEditable(true);
  // A name typed by hand stays in the typing field and does not join the list.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setFont(pgothic(12));
  for (const platform::ObservingPlace& p : platform::OfferedPlaces()) Combo1->addItem(QString::fromUtf8(p.name));
  Combo1->setEditText(QStringLiteral("大阪"));
  platform::PlaceTwips(Combo1, 1575, 1095, 1215, 360);

  Check1 = new QCheckBox(QStringLiteral("月の輪郭を表示"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  platform::SetBackColor(Check1, kBack);
  platform::PlaceTwips(Check1, 360, 1695, 2730, 255);

  Command1 = button(QStringLiteral("Command1"), QStringLiteral("設定完了"), 360, 2115);
  Command3 = button(QStringLiteral("Command3"), QStringLiteral("タイムパッド"), 2445, 2115);
  Command2 = button(QStringLiteral("Command2"), QStringLiteral("解　　説"), 360, 2715);
  Command4 = button(QStringLiteral("Command4"), QStringLiteral("プログラム終了"), 2445, 2715);

  // activated comes from the user's choice and not from changes made by code, so filling the list
  // or setting the text does not overwrite the coordinates.
  connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
  connect(Command1, &QPushButton::clicked, this, &Form100::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form100::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form100::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form100::Command4_Click);
}

void Form100::Form_Load() {
  pass3 = st::ReadDouble(QStringLiteral("PASSWORD3"));
  Check1->setChecked(pass3 >= kOutlineThreshold);
  // Text2 is the latitude (ido) and Text3 the longitude (keido). Combo1_Click and Command1_Click
  // rely on the same pairing, and crossing it in one place would exchange the two coordinates.
  Text2->setText(st::Read(QStringLiteral("ido")));
  Text3->setText(st::Read(QStringLiteral("keido")));
  // Only the typing field: no row is picked, so the stored coordinates stay in the boxes.
  Combo1->setEditText(st::Read(QStringLiteral("COMBO")));
}

// Looks the shown name up among the offered places. A name not found there leaves both boxes as
// they are, and nothing is stored until Command1 is pressed.
void Form100::Combo1_Click() {
  if (const auto place = platform::FindObservingPlace(Combo1->currentText(), platform::OfferedPlaces())) {
    Text3->setText(QString::fromUtf8(place->longitude));
    Text2->setText(QString::fromUtf8(place->latitude));
  }
}

// Checks, saves, then unloads. An empty refusal means that both coordinates are accepted;
// otherwise the message is shown and the window stays open with nothing saved.
void Form100::Command1_Click() {
  // A coordinate that is not a number would leave the moon's altitude on a place nobody chose.
  const QString refusal = platform::CoordinateRefusal(Text3->text(), Text2->text());
  if (!refusal.isEmpty()) {
    platform::ShowMessage(refusal, windowTitle());
    return;
  }
  // The tick is stored as one of two number texts under PASSWORD3, and pass3 is taken from the
  // same text so that it agrees with what is saved.
  const QString outline = QString::fromLatin1(Check1->isChecked() ? kOutlineOn : kOutlineOff);
  pass3 = platform::ReadNumber(outline).value_or(0);
  // Kept open when the store takes nothing, with all that was typed in it.
  if (!st::Save({{QStringLiteral("keido"), Text3->text()},
                 {QStringLiteral("ido"), Text2->text()},
                 {QStringLiteral("COMBO"), Combo1->currentText()},
                 {QStringLiteral("PASSWORD3"), outline}},
                windowTitle()))
    return;
  // Comes last, because the window's members must not be used once it is unloaded.
  Unload();
}

void Form100::Command2_Click() { platform::OpenHelpPage(QString::fromUtf8(kHelpPage)); }

// The pad is shown before the moon window changes its timers, which then read a pad already
// loaded. Edits made here are not saved.
void Form100::Command3_Click() {
  Form3::ShowPad();
  if (Form1* w = Form1::current()) w->EnterPadMode();
  Unload();
}

void Form100::Command4_Click() {
  if (Form1* w = Form1::current()) {
    // This unloads the settings window too, so the method returns at once without touching its
    // members.
    w->EndProgram();
    return;
  }
  // Without a moon window there is no one to unload the others, so it is done here before the
  // program ends.
  Unload();
  Form3::Unload();
  platform::EndProgram();
}

void Form100::closeEvent(QCloseEvent* event) {
  // The frame's close saves nothing.
  event->accept();
  Unload();
}

}  // namespace moon
