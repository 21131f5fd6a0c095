/*
 * Shows the settings form, fills it from the store and writes it back. The constructor makes the
 * controls through build, and Form_Load then puts the values of LoadSetupValues into them.
 * Command1_Click gathers the controls into a SetupInput, lets PlanSetupSave accept or refuse it,
 * and after a successful StoreSetup repaints the main window and unloads the form. The pentad set
 * goes its own way: its two buttons write to the store at once.
 */
#include "realtime/form100.h"

#include "platform/basic.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "realtime/mainform.h"
#include "realtime/places.h"
#include "realtime/setup.h"

#include <QCloseEvent>

namespace orrindel {

namespace {

QFont gothic(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold); }

const QColor kBack = platform::VbColor(0xE0E0E0);

// The swatches' colours: three light tints and the button face.
constexpr std::int64_t kSwatch4 = 0xEBDCCB;
// The high byte is blue and the low byte red, as with the 0x0000FF of the red row label below:
// 0xD8E6CC is red 0xCC, green 0xE6, blue 0xD8.
constexpr std::int64_t kSwatch5 = 0xD8E6CC;
constexpr std::int64_t kSwatch6 = 0xE3DDFB;
constexpr std::int64_t kSwatch7 = platform::kButtonFace;

}  // namespace

Form100& Form100::Get() { return Loaded::Get(); }
Form100* Form100::IfLoaded() { return Loaded::IfLoaded(); }
void Form100::Unload() { Loaded::Unload(); }

Form100::Form100() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Form100"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("設定"));
  build();
  connect(&Timer1, &platform::Timer::timeout, this, &Form100::Timer1_Timer);
}

Form100::~Form100() { Loaded::Forget(this); }

QColor Form100::ThemeColor() const { return platform::VbColor(command8Color_); }

// Positions are left, top, width and height in twips. Controls placed in a frame count from that
// frame's corner, not from the form's.
void Form100::build() {
  FixAndCentre(this, 4680, 7050);
  SetBackColor(this, kBack);
  const QColor face = platform::VbColor(platform::kButtonFace);
  const QFont normal = gothic(9);
  const QFont heading = gothic(11.25, true);
  // The form keeps no member for these captions, so they get an empty object name; a caption that
  // needs more, such as hint, is changed through the returned pointer.
  auto label = [&](const QString& caption, int l, int t, int w, int h, const QFont& font,
                   const QColor& fore = Qt::black) {
    return MakeLabel(this, QString(), caption, l, t, w, h, font, kBack, fore, Qt::AlignLeft | Qt::AlignVCenter);
  };

  label(QStringLiteral("現在地の設定"), 240, 120, 4200, 300, heading);
  Label* hint = label(QStringLiteral("一覧にない場所は、直接入力して設定完了を押せば保存されます。"), 240, 435, 4200, 450, normal);
  hint->setWordWrap(true);
  label(QStringLiteral("経度"), 240, 1005, 540, 330, normal);
  Text3 = MakeTextBox(this, QStringLiteral("Text3"), 780, 990, 1380, 330, gothic(10.5));
  label(QStringLiteral("緯度"), 2400, 1005, 540, 330, normal);
  Text2 = MakeTextBox(this, QStringLiteral("Text2"), 2940, 990, 1380, 330, gothic(10.5));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // Editable, so that a place outside the list can be typed; NoInsert keeps Enter from adding the
  // typed text to the list.
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setFont(gothic(10.5));
  for (const ObservingPlace& p : ObservingPlaces()) Combo1->addItem(QString::fromUtf8(p.name));
  platform::PlaceTwips(Combo1, 780, 1440, 3540, 360);
  // activated answers a choice by the user and not setEditText, so loading a stored place name
  // does not replace the stored coordinates with the listed ones.
  connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });

  label(QStringLiteral("月の設定（月の影響）"), 240, 1995, 4200, 300, heading);
  const QFont row = gothic(10.5, true);
  label(QStringLiteral("赤"), 240, 2400, 300, 330, row, platform::VbColor(0x0000FF));
  label(QStringLiteral("輝面比"), 570, 2400, 720, 330, normal);
  label(QStringLiteral("０ ％　～"), 1290, 2400, 1020, 330, normal);
  Text4 = MakeTextBox(this, QStringLiteral("Text4"), 2370, 2400, 600, 330, gothic(10.5), Qt::AlignRight | Qt::AlignVCenter);
  label(QStringLiteral("％"), 3000, 2400, 300, 330, normal);
  label(QStringLiteral("黄"), 240, 2820, 300, 330, row, platform::VbColor(0x00C0C0));
  label(QStringLiteral("輝面比"), 570, 2820, 720, 330, normal);
  // The yellow range begins where the red one ends, so its lower end is a label filled from Text4
  // instead of a box of its own. With limits 10, 40 and 90 the rows read red 0 to 10, yellow 10 to
  // 40 and green 90 to 100.
  Label5 = MakeLabel(this, QStringLiteral("Label5"), QString(), 1290, 2820, 360, 330, normal, kBack, Qt::black,
                     Qt::AlignRight | Qt::AlignVCenter);
  label(QStringLiteral("％　～"), 1680, 2820, 660, 330, normal);
  Text5 = MakeTextBox(this, QStringLiteral("Text5"), 2370, 2820, 600, 330, gothic(10.5), Qt::AlignRight | Qt::AlignVCenter);
  label(QStringLiteral("％"), 3000, 2820, 300, 330, normal);
  label(QStringLiteral("緑"), 240, 3240, 300, 330, row, platform::VbColor(0x00FF00));
  label(QStringLiteral("輝面比"), 570, 3240, 720, 330, normal);
  Text6 = MakeTextBox(this, QStringLiteral("Text6"), 1290, 3240, 600, 330, gothic(10.5), Qt::AlignRight | Qt::AlignVCenter);
  label(QStringLiteral("％　～　１００ ％"), 1950, 3240, 1800, 330, normal);

  Frame2 = MakeFrame(this, QStringLiteral("Frame2"), QStringLiteral("二十四節季の表示"), 240, 3705, 4200, 900, normal,
                     Qt::black, kBack);
  // Parented to Frame2 because Qt makes radio buttons of one parent exclusive among themselves:
  // this pair stays independent of Option1 to Option3, which sit in Frame1.
  Option4 = new QRadioButton(QStringLiteral("天文学上の２４節季"), Frame2);
  Option4->setObjectName(QStringLiteral("Option4"));
  platform::PlaceTwips(Option4, 240, 270, 3800, 270);
  Option5 = new QRadioButton(QStringLiteral("暦の２４節季"), Frame2);
  Option5->setObjectName(QStringLiteral("Option5"));
  platform::PlaceTwips(Option5, 240, 570, 3800, 270);

  label(QStringLiteral("七十二節季"), 240, 4755, 1200, 330, normal);
  Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("中国"), 1500, 4740, 1200, 360, normal, kBack);
  Command3 = MakeButton(this, QStringLiteral("Command3"), QStringLiteral("日本"), 2820, 4740, 1200, 360, normal, kBack);
  connect(Command2, &QPushButton::clicked, this, &Form100::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form100::Command3_Click);

  label(QStringLiteral("色の設定（フォームの色を設定）"), 240, 5250, 4200, 300, heading);
  Command4 = MakeButton(this, QStringLiteral("Command4"), QString(), 240, 5625, 900, 420, normal, platform::VbColor(kSwatch4));
  Command5 = MakeButton(this, QStringLiteral("Command5"), QString(), 1260, 5625, 900, 420, normal, platform::VbColor(kSwatch5));
  Command6 = MakeButton(this, QStringLiteral("Command6"), QString(), 2280, 5625, 900, 420, normal, platform::VbColor(kSwatch6));
  Command7 = MakeButton(this, QStringLiteral("Command7"), QString(), 3300, 5625, 900, 420, normal, platform::VbColor(kSwatch7));
  connect(Command4, &QPushButton::clicked, this, &Form100::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &Form100::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &Form100::Command6_Click);
  connect(Command7, &QPushButton::clicked, this, &Form100::Command7_Click);
  label(QStringLiteral("現在の色→"), 240, 6225, 1080, 330, normal);
  Command8 = MakeButton(this, QStringLiteral("Command8"), QString(), 1320, 6165, 900, 420, normal, face);
  Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("設定完了"), 2640, 6120, 1800, 540,
                        gothic(12, true), face);
  connect(Command1, &QPushButton::clicked, this, &Form100::Command1_Click);

  // Below the visible area: reachable only through the keyboard focus.
  Check1 = new QCheckBox(QStringLiteral("常に手前に表示する"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  platform::PlaceTwips(Check1, 240, 7635, 3600, 300);
  Check2 = new QCheckBox(QStringLiteral("終了時の位置を記録する"), this);
  Check2->setObjectName(QStringLiteral("Check2"));
  platform::PlaceTwips(Check2, 240, 7995, 3600, 300);
  Frame1 = MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("起動時のフォームの選択"), 240, 8400, 4200, 900,
                     normal, Qt::black, kBack);
  Option1 = new QRadioButton(QStringLiteral("大"), Frame1);
  Option1->setObjectName(QStringLiteral("Option1"));
  platform::PlaceTwips(Option1, 240, 360, 900, 300);
  Option2 = new QRadioButton(QStringLiteral("通常"), Frame1);
  Option2->setObjectName(QStringLiteral("Option2"));
  platform::PlaceTwips(Option2, 1320, 360, 900, 300);
  Option3 = new QRadioButton(QStringLiteral("最小"), Frame1);
  Option3->setObjectName(QStringLiteral("Option3"));
  platform::PlaceTwips(Option3, 2400, 360, 900, 300);
}

// Changes only the preview button and the value behind ThemeColor. What gets stored is taken from
// f_color02, so both callers, Form_Load and pickSwatch, set that as well.
void Form100::setCommand8(std::int64_t colour) {
  command8Color_ = colour;
  SetBackColor(Command8, platform::VbColor(colour));
}

void Form100::Form_Load() {
  const SetupValues v = LoadSetupValues();
  // Text2 is the latitude and Text3 the longitude, although the longitude stands first on the
  // form. Combo1_Click and Command1_Click rely on the same pairing.
  Text2->setText(v.latitude);
  Text3->setText(v.longitude);
  Combo1->setEditText(v.place);
  moonR = v.moonRed;
  moonY = v.moonYellow;
  moonG = v.moonGreen;
  Text4->setText(QString::number(moonR));
  Text5->setText(QString::number(moonY));
  Text6->setText(QString::number(moonG));
  Label5->setText(Text4->text());
  // A checked auto-exclusive radio button ignores setChecked(false), so exclusivity is lifted
  // while both are set. That lets method 0 leave neither selected even if one was checked before;
  // method 2 gives Option4 off and Option5 on.
  Option4->setAutoExclusive(false);
  Option5->setAutoExclusive(false);
  Option4->setChecked(v.termMethod == 1);
  Option5->setChecked(v.termMethod == 2);
  Option4->setAutoExclusive(true);
  Option5->setAutoExclusive(true);
  // Any other stored text leaves both buttons in the colour they already have, which after build
  // is the plain background.
  if (v.pentadSet == QStringLiteral("CHINA")) {
    SetBackColor(Command3, platform::kNotChosenModeColour);
    SetBackColor(Command2, platform::kChosenModeColour);
  } else if (v.pentadSet == QStringLiteral("JAPAN")) {
    SetBackColor(Command2, platform::kNotChosenModeColour);
    SetBackColor(Command3, platform::kChosenModeColour);
  }
  setCommand8(v.themeColour);
  // A 32-bit colour is exact in a double, so the way back through ThemeColourValue on saving loses
  // nothing.
  f_color02 = static_cast<double>(command8Color_);
}

void Form100::Combo1_Click() {
  // A name that is not in the list leaves both coordinate boxes as they are.
  if (const auto place = FindObservingPlace(Combo1->currentText())) {
    Text3->setText(QString::fromUtf8(place->longitude));
    Text2->setText(QString::fromUtf8(place->latitude));
  }
}

// Only the form changes here; closing it without "設定完了" drops the choice.
void Form100::pickSwatch(std::int64_t colour) {
  f_color02 = static_cast<double>(colour);
  setCommand8(colour);
}

void Form100::Command4_Click() { pickSwatch(kSwatch4); }
void Form100::Command5_Click() { pickSwatch(kSwatch5); }
void Form100::Command6_Click() { pickSwatch(kSwatch6); }
void Form100::Command7_Click() { pickSwatch(kSwatch7); }

// Command2 stands for CHINA and Command3 for JAPAN. The words stored must match the ones Form_Load
// compares with, and since the write happens here, closing the form without "設定完了" does not undo
// it.
void Form100::choosePentadSet(bool china) {
  SetBackColor(china ? Command3 : Command2, platform::kNotChosenModeColour);
  SetBackColor(china ? Command2 : Command3, platform::kChosenModeColour);
  platform::settings::Save({{QStringLiteral("SITIJUNIKOU"), china ? QStringLiteral("CHINA") : QStringLiteral("JAPAN")}},
                           windowTitle());
}

void Form100::Command2_Click() { choosePentadSet(true); }
void Form100::Command3_Click() { choosePentadSet(false); }

void Form100::Command1_Click() {
  SetupInput in;
  in.longitude = Text3->text();
  in.latitude = Text2->text();
  in.place = Combo1->currentText();
  in.moonRed = Text4->text();
  in.moonYellow = Text5->text();
  in.moonGreen = Text6->text();
  in.alwaysOnTop = Check1->isChecked();
  in.keepPosition = Check2->isChecked();
  // Neither option selected is a valid state and goes on as 0, the same code Form_Load receives
  // for it.
  in.termMethod = Option4->isChecked() ? 1 : Option5->isChecked() ? 2 : 0;
  // Brings the colour into range before it is used twice: for the store through PlanSetupSave and
  // for repainting the main window below.
  in.themeColour = ThemeColourValue(f_color02);
  const SetupSave save = PlanSetupSave(in);
  // A refusal writes nothing and leaves the form open with its contents, so the user can correct
  // the entry and press again.
  if (!save.refusal.isEmpty()) {
    platform::ShowMessage(save.refusal, QStringLiteral("設定"));
    return;
  }
  // Kept open when the store takes nothing, with all that was typed in it.
  if (!StoreSetup(save)) return;
  // Reached only after the values have been stored, so a refused or failed save leaves the main
  // window's colours alone. Without a main window there is nothing to repaint.
  if (MainForm* main = MainForm::current()) {
    const QColor theme = platform::VbColor(in.themeColour);
    // The pentad set is read from the store because this form keeps no copy of it, and Command2 or
    // Command3 may have changed it since loading.
    main->PaintPentadButtons(platform::settings::Read(QStringLiteral("SITIJUNIKOU")), theme);
    main->PaintSavedTheme(theme);
  }
  // Kept last, so that no member is touched once the form has been unloaded.
  Unload();
}

// The title bar's close button ends in the same Unload as a finished save, but stores nothing. The
// event is accepted first, so nothing is left to do after Unload.
void Form100::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace orrindel
