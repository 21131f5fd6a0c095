/*
 * Builds the main window in code, wires its timers and buttons, and switches it between the
 * present moment and a chosen date. The constructor creates the pictures, the top bar and the
 * rows, then the blink pairs that drive the markers, and connects the handlers; Open then loads
 * and shows the window. Form_Load starts the clock tick, and the two mode buttons swap Timer1 and
 * Timer2 so that one tick source runs at a time. Positions are given in twips, and handlers reach
 * their widgets through the members that the build steps fill.
 */
#include "grellion2/mainform.h"

#include "sidewindows/dragwindow.h"
#include "sidewindows/form5.h"
#include "grellion2/weather.h"
#include "pictures/indicators.h"
#include "pictures/moon.h"
#include "platform/app.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/multilinebox.h"
#include "realtime/weblinks.h"

#include <QApplication>
#include <QMouseEvent>

#include <array>
#include <utility>

namespace grellion2 {

namespace {

using platform::Label;
using platform::PictureBox;
using platform::SpinButton;

const QColor kBack = platform::VbColor(0xC0C0C0);
// VB colours carry blue in the high byte and red in the low one, so 0xFF0000 is blue 255, green 0,
// red 0.
const QColor kBlue = platform::VbColor(0xFF0000);

// The rows share three columns that must not overlap: labels end at 120 + 1560 = 1680, markers run
// from 1740 to 1995, and fields from 2025 to 10680, inside the window width of 10800.
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1560;
constexpr int kMarkerLeft = 1740;
constexpr int kMarkerSize = 255;
constexpr int kFieldLeft = 2025;
constexpr int kFieldWidth = 8655;

QFont pgothic(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold); }

Label* rowLabel(QWidget* parent, const QString& name, const QString& caption, int top, const QColor& fore = Qt::black) {
  Label* l = platform::MakeLabel(parent, name, caption, kLabelLeft, top, kLabelWidth, 330, pgothic(11.25, true), kBack, fore);
  l->setTransparent(true);
  return l;
}

Label* plainLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height, const QFont& font) {
  Label* l = platform::MakeLabel(parent, QString(), caption, left, top, width, height, font, kBack);
  l->setTransparent(true);
  return l;
}

QLineEdit* field(QWidget* parent, const QString& name, int left, int top, int width, int height, const QFont& font) {
  QLineEdit* box = platform::MakeTextBox(parent, name, left, top, width, height, font);
  box->setReadOnly(true);
  return box;
}

QPlainTextEdit* multiLineField(QWidget* parent, const QString& name, int top, int height, const QFont& font) {
  QPlainTextEdit* box = platform::MakeMultiLineBox(parent, name, kFieldLeft, top, kFieldWidth, height, font);
  box->setReadOnly(true);
  return box;
}

PictureBox* marker(QWidget* parent, const QString& name, int top) {
  PictureBox* box = platform::MakePictureBox(parent, name, kMarkerLeft, top, kMarkerSize, kMarkerSize, kBack);
  box->setBorder(false);
  box->setStretch(true);
  return box;
}

QComboBox* combo(QWidget* parent, const QString& name, int left, int top, int width, const QStringList& items,
                 const QColor& text) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setFont(pgothic(11.25));
  // Filling an empty box makes its first item current; callers that want no choice must call
  // SetComboPrompt afterwards.
  box->addItems(items);
  box->setMaxVisibleItems(items.size());
  platform::SetBackColor(box, Qt::white);
  platform::SetForeColor(box, text);
  // A prompt in the box is its text, not a faded hint.
  QPalette palette = box->palette();
  // Qt draws the placeholder in a colour role of its own. The palette is read back after both
  // colours are set, so that changing this role keeps them.
  palette.setColor(QPalette::PlaceholderText, text);
  box->setPalette(palette);
  platform::PlaceTwips(box, left, top, width, 375);
  return box;
}

// These wrappers give the lamps, the arrows and the title one signature, a size in and an image
// out, so that drawPicture can take them and buildPictures can list them as plain function
// pointers.
QImage AlertPicture(const QSize& size) {
  return pictures::InfluenceLampPicture(pictures::InfluenceLamp::Red, size, kBack);
}
QImage RestingPicture(const QSize& size) {
  return pictures::InfluenceLampPicture(pictures::InfluenceLamp::Neutral, size, kBack);
}
QImage PromptPicture(const QSize& size) {
  return pictures::InfluenceLampPicture(pictures::InfluenceLamp::Yellow, size, kBack);
}
QImage WaxingPicture(const QSize& size) { return pictures::TrendArrowPicture(pictures::MoonTrend::Waxing, size); }
QImage WaningPicture(const QSize& size) { return pictures::TrendArrowPicture(pictures::MoonTrend::Waning, size); }
QImage TitlePicture(const QSize& size) { return pictures::MoonImage(100, size); }

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), fileErrors_(QStringLiteral("kalvereth")) {
  setObjectName(QStringLiteral("Form1"));
  // Closing the window deletes it, so the form has to be created with new, and the reference from
  // Open is good only until the close.
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  connectHandlers();
}

Form1::~Form1() = default;

Form1& Form1::Open() {
  auto* form = new Form1;
  form->Form_Load();
  // Closed by its close box, the program ends once no other window of it is open.
  platform::ShowStartWindow(form, platform::ProgramEnd::WithLastWindow);
  return *form;
}

void Form1::build() {
  // With CustomizeWindowHint Qt adds just the parts named here: a title, the system menu and a
  // close box, but no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  platform::FixAndCentre(this, 10800, 8550);
  platform::SetBackColor(this, kBack);
  // The pictures come first because buildRows copies the resting lamp from Image17. The blink
  // pairs come last because they take the marker and source pointers by value, and those are null
  // until the build steps have run.
  buildPictures();
  buildTopBar();
  buildRows();
  // Each pair gets two timers, its marker, the picture to flash and the resting one. When the
  // first timer runs out the flash picture is shown and the second starts; when that runs out the
  // resting picture returns and the first starts again. This pair flashes the yellow lamp of
  // Image15, the other three the red one of Image18.
  weatherPrompt = std::make_unique<BlinkPair>(Timer3, Timer5, Image6, Image15, Image17);
  newMoon = std::make_unique<BlinkPair>(Timer6, Timer7, Image8, Image18, Image17);
  voidWind = std::make_unique<BlinkPair>(Timer8, Timer9, Image7, Image18, Image17);
  timeliness = std::make_unique<BlinkPair>(Timer10, Timer11, Image9, Image18, Image17);
}

void Form1::buildPictures() {
  // The sources the markers and the trend picture copy from, below the window's edge.
  const std::array<std::pair<PictureBox**, std::pair<const char*, QImage (*)(const QSize&)>>, 5> sources{{
      {&Image15, {"Image15", PromptPicture}},
      {&Image17, {"Image17", RestingPicture}},
      {&Image18, {"Image18", AlertPicture}},
      {&Picture4, {"Picture4", WaxingPicture}},
      {&Picture5, {"Picture5", WaningPicture}},
  }};
  int left = 120;
  for (const auto& [box, source] : sources) {
    // The arrows are 240 by 405, the size of Image1, while the lamps are square like the markers;
    // the address of the drawing function tells the two kinds apart.
    const bool trend = source.second == WaxingPicture || source.second == WaningPicture;
    *box = platform::MakePictureBox(this, QString::fromLatin1(source.first), left, 8700, trend ? 240 : kMarkerSize,
                                    trend ? 405 : kMarkerSize, kBack);
    (*box)->setBorder(false);
    (*box)->drawPicture(source.second);
    // The step is wider than a box, so none overlap: the five stand at 120, 570, 1020, 1470 and
    // 1920, and Text1 follows at 2370.
    left += 450;
  }
  // Qt gives no focus to a hidden widget, so this box is not hidden but placed at 8700, below the
  // window height of 8550.
  Text1 = platform::MakeTextBox(this, QStringLiteral("Text1"), left, 8700, 300, 255, pgothic(9));

  Image2 = platform::MakePictureBox(this, QStringLiteral("Image2"), 150, 105, 720, 720, kBack);
  Image2->setBorder(false);
  Image2->drawPicture(TitlePicture);
}

void Form1::buildTopBar() {
  Label1 = plainLabel(this, QStringLiteral("kalvereth"), 960, 105, 2250, 720,
                      platform::JapaneseFont(QStringLiteral("ＭＳ Ｐ明朝"), 24, true, true));
  Label1->setObjectName(QStringLiteral("Label1"));
  platform::SetForeColor(Label1, platform::VbColor(0x808080));

  const QFont box = pgothic(14.25, true);
  const QFont unit = pgothic(11.25, true);
  Text16 = platform::MakeTextBox(this, QStringLiteral("Text16"), 3240, 270, 465, 375, box, Qt::AlignCenter);
  Command17 = new SpinButton(SpinButton::Direction::Up, this);
  Command17->placeTwips(3705, 270);
  Command18 = new SpinButton(SpinButton::Direction::Down, this);
  Command18->placeTwips(3705, 450);
  Label300 = plainLabel(this, QStringLiteral("月"), 3930, 300, 300, 330, unit);
  Label300->setObjectName(QStringLiteral("Label300"));
  Command10 = new SpinButton(SpinButton::Direction::Up, this);
  Command10->placeTwips(4275, 270);
  Command11 = new SpinButton(SpinButton::Direction::Down, this);
  Command11->placeTwips(4275, 450);
  for (SpinButton* fifteen : {Command10, Command11}) platform::SetBackColor(fifteen, platform::VbColor(0xC0E0FF));
  Text17 = platform::MakeTextBox(this, QStringLiteral("Text17"), 4470, 270, 465, 375, box, Qt::AlignCenter);
  Command19 = new SpinButton(SpinButton::Direction::Up, this);
  Command19->placeTwips(4935, 270);
  Command20 = new SpinButton(SpinButton::Direction::Down, this);
  Command20->placeTwips(4935, 450);
  Label301 = plainLabel(this, QStringLiteral("日"), 5160, 300, 300, 330, unit);
  Label301->setObjectName(QStringLiteral("Label301"));
  const std::pair<SpinButton*, const char*> spinNames[] = {{Command17, "Command17"}, {Command18, "Command18"},
                                                           {Command10, "Command10"}, {Command11, "Command11"},
                                                           {Command19, "Command19"}, {Command20, "Command20"}};
  for (const auto& [button, name] : spinNames) button->setObjectName(QString::fromLatin1(name));
  for (QLineEdit* date : {Text16, Text17}) platform::FitTextBoxFont(date, QStringLiteral("30"));
  // Needs both boxes to exist. Month and day are all it gets, since the window has no boxes for a
  // year or a time. The two Change handlers rely on it.
  dateBoxes_ = std::make_unique<platform::TimeFields>(platform::TimeFieldBoxes{.month = Text16, .day = Text17});

  const QFont button = pgothic(9);
  const QColor face = platform::VbColor(platform::kButtonFace);
  // The real-time button starts in the chosen colour because Form_Load starts Timer1; the two
  // colours must match the tick timer that runs.
  Command7 = platform::MakeButton(this, QStringLiteral("Command7"), QStringLiteral("リアルタイム"), 5550, 270, 1230, 375,
                                  button, platform::kChosenModeColour);
  Command8 = platform::MakeButton(this, QStringLiteral("Command8"), QStringLiteral("経時変化"), 6810, 270, 960, 375,
                                  button, platform::kNotChosenModeColour);
  Command9 = platform::MakeButton(this, QStringLiteral("Command9"), QStringLiteral("設定"), 7800, 270, 660, 375, button, face);
  Command3 = platform::MakeButton(this, QStringLiteral("Command3"), QStringLiteral("気候概況"), 8490, 270, 960, 375,
                                  button, face);
  Command4 = platform::MakeButton(this, QStringLiteral("Command4"), QStringLiteral("解説"), 9480, 270, 585, 375, button, face);
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 10095, 270, 660, 375,
                                  button, face);
  // Matches the real-time start: the date controls appear once Command8 is pressed. The call must
  // follow the creation of all ten, as it uses each pointer.
  showChosenDateControls(false);
}

void Form1::buildRows() {
  Text4 = field(this, QStringLiteral("Text4"), kLabelLeft, 750, kLabelWidth, 480, pgothic(20.25));
  Text4->setAlignment(Qt::AlignCenter);
  Text4->setText(QStringLiteral("節季"));

  Label7 = rowLabel(this, QStringLiteral("Label7"), QStringLiteral("天候解説"), 1290);
  Image5 = marker(this, QStringLiteral("Image5"), 1320);
  Text14 = multiLineField(this, QStringLiteral("Text14"), 720, 870, pgothic(10.5));

  Label8 = rowLabel(this, QStringLiteral("Label8"), QStringLiteral("身体への影響"), 1710);
  Image14 = marker(this, QStringLiteral("Image14"), 1740);
  Text8 = multiLineField(this, QStringLiteral("Text8"), 1680, 1305, pgothic(10.5));

  Label9 = rowLabel(this, QStringLiteral("Label9"), QStringLiteral("気象選択"), 3105, kBlue);
  Image6 = marker(this, QStringLiteral("Image6"), 3150);
  Combo1 = combo(this, QStringLiteral("Combo1"), kFieldLeft, 3090, 6300, WeatherChoices(), platform::VbColor(0xC00000));

  Label10 = rowLabel(this, QStringLiteral("Label10"), QStringLiteral("drossel"), 3630);
  Image7 = marker(this, QStringLiteral("Image7"), 3660);
  Text13 = field(this, QStringLiteral("Text13"), kFieldLeft, 3555, 3000, 480, pgothic(18));
  platform::FitTextBoxFont(Text13, QStringLiteral("朝晩虚風昼実風"));
  // The starting text is itself a value: WindCodeOf reads it as 9, no weather chosen, so a change
  // of wording here would break that match.
  Text13->setText(QStringLiteral("実風？虚風？"));
  Command5 = platform::MakeButton(this, QStringLiteral("Command5"), QStringLiteral("wendrake"), 5175, 3585, 1500, 420,
                                  pgothic(9), platform::VbColor(platform::kButtonFace));

  Label11 = rowLabel(this, QStringLiteral("Label11"), QStringLiteral("月の影響"), 4140);
  Image8 = marker(this, QStringLiteral("Image8"), 4170);
  const QFont unit = pgothic(11.25, true);
  plainLabel(this, QStringLiteral("輝面比"), kFieldLeft, 4140, 720, 330, unit);
  Text5 = field(this, QStringLiteral("Text5"), 2745, 4125, 2130, 345, pgothic(11.25));
  Text5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The widest value is 100 with its eleven decimals, fifteen characters, so the font is fitted to
  // that.
  platform::FitTextBoxFont(Text5, QStringLiteral("100.00000000000"));
  plainLabel(this, QStringLiteral("％"), 4905, 4140, 300, 330, unit);
  Image1 = platform::MakePictureBox(this, QStringLiteral("Image1"), 5250, 4065, 240, 405, kBack);
  Image1->setBorder(false);
  Image1->setStretch(true);
  Command6 = platform::MakeButton(this, QStringLiteral("Command6"), QStringLiteral("月の表示"), 5640, 4110, 1350, 375,
                                  pgothic(9), platform::VbColor(platform::kButtonFace));

  Text6 = field(this, QStringLiteral("Text6"), kFieldLeft, 4515, kFieldWidth, 390, pgothic(12, true));
  platform::FitTextBoxFont(Text6, QStringLiteral("新月です。六淫外邪に要注意。寫法は正気が充実していないと使いません。"));

  Label12 = rowLabel(this, QStringLiteral("Label12"), QStringLiteral("時之和"), 4980);
  Image9 = marker(this, QStringLiteral("Image9"), 5010);
  Combo2 = combo(this, QStringLiteral("Combo2"), kFieldLeft, 4965, 5000, ClimateAnswers(), Qt::black);
  // Adding the answers made the first one current; this puts the box back to no choice. Combo1
  // gets the same treatment in Form_Load.
  SetComboPrompt(Combo2, ClimatePrompt());
  Text7 = field(this, QStringLiteral("Text7"), 7200, 4920, 1950, 450, pgothic(15.75, true));
  Text7->setAlignment(Qt::AlignCenter);

  Label13 = rowLabel(this, QStringLiteral("Label13"), QStringLiteral("strallow"), 5490);
  Image10 = marker(this, QStringLiteral("Image10"), 5520);
  Text9 = field(this, QStringLiteral("Text9"), kFieldLeft, 5445, 5850, 480, pgothic(18));
  platform::FitTextBoxFont(Text9, QString(15, QChar(0x56FD)));  // fifteen double-byte characters, a full cell
  plainLabel(this, QStringLiteral("がよくみられる"), 7965, 5490, 2400, 390, pgothic(12, true));

  Label14 = rowLabel(this, QStringLiteral("Label14"), QStringLiteral("病　理"), 6120);
  Image11 = marker(this, QStringLiteral("Image11"), 6150);
  Text10 = field(this, QStringLiteral("Text10"), kFieldLeft, 6105, kFieldWidth, 375, pgothic(10.5));
  platform::FitTextBoxFont(Text10, QString(40, QChar(0x56FD)));

  Label15 = rowLabel(this, QStringLiteral("Label15"), QStringLiteral("罹り易い疾患"), 6555);
  Image12 = marker(this, QStringLiteral("Image12"), 6585);
  Text11 = field(this, QStringLiteral("Text11"), kFieldLeft, 6540, kFieldWidth, 375, pgothic(10.5));
  platform::FitTextBoxFont(Text11, QString(30, QChar(0x56FD)));

  Label16 = rowLabel(this, QStringLiteral("Label16"), QStringLiteral("halbrin"), 7170);
  Image13 = marker(this, QStringLiteral("Image13"), 7200);
  Text15 = multiLineField(this, QStringLiteral("Text15"), 7155, 1290, pgothic(12, true));

  // Image6 is left out because Form_Load sets it blinking at once; the other markers start at
  // rest. Image17 must already hold its picture here.
  for (PictureBox* resting : {Image5, Image7, Image8, Image9, Image10, Image11, Image12, Image13, Image14})
    resting->showPictureOf(*Image17);
}

void Form1::connectHandlers() {
  const std::pair<platform::Timer*, void (Form1::*)()> timers[] = {
      {&Timer1, &Form1::Timer1_Timer},   {&Timer2, &Form1::Timer2_Timer},   {&Timer3, &Form1::Timer3_Timer},
      {&Timer4, &Form1::Timer4_Timer},   {&Timer5, &Form1::Timer5_Timer},   {&Timer6, &Form1::Timer6_Timer},
      {&Timer7, &Form1::Timer7_Timer},   {&Timer8, &Form1::Timer8_Timer},   {&Timer9, &Form1::Timer9_Timer},
      {&Timer10, &Form1::Timer10_Timer}, {&Timer11, &Form1::Timer11_Timer}, {&Timer12, &Form1::Timer12_Timer},
  };
  for (const auto& [timer, handler] : timers) connect(timer, &platform::Timer::timeout, this, handler);
  const std::pair<QAbstractButton*, void (Form1::*)()> buttons[] = {
      {Command1, &Form1::Command1_Click},   {Command3, &Form1::Command3_Click},   {Command4, &Form1::Command4_Click},
      {Command5, &Form1::Command5_Click},   {Command6, &Form1::Command6_Click},   {Command7, &Form1::Command7_Click},
      {Command8, &Form1::Command8_Click},   {Command9, &Form1::Command9_Click},   {Command17, &Form1::Command17_Click},
      {Command18, &Form1::Command18_Click}, {Command10, &Form1::Command10_Click}, {Command11, &Form1::Command11_Click},
      {Command19, &Form1::Command19_Click}, {Command20, &Form1::Command20_Click},
  };
  for (const auto& [button, handler] : buttons) connect(button, &QAbstractButton::clicked, this, handler);
  // Qt sends activated for the user's own choice, also when the same item is picked again, but not
  // for setCurrentIndex, so SetComboPrompt can reset a box without running the click handler.
  connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
  connect(Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
}

void Form1::Form_Load() {
  SetComboPrompt(Combo1, QStringLiteral("現在の気象を以下より選択して下さい"));
  // The members and the boxes are filled from this one reading of the clock, so they cannot start
  // out on different dates when midnight passes in between.
  const platform::CivilTime now = platform::Clock::now();
  tickMonth = now.month;
  tickDay = now.day;
  Text16->setText(QString::number(now.month));
  Text17->setText(QString::number(now.day));
  setWindowTitle(QStringLiteral("『kalvereth』 ver.5.10　　"));
  Timer1.setInterval(1000);
  Timer1.setEnabled(true);
  // Enabling the first timer of the pair is enough: after 600 ms the yellow lamp shows and Timer5
  // takes over. The weather prompt thus blinks from the start until something stops it.
  Timer3.setEnabled(true);
  Timer12.setEnabled(true);
}

QString Form1::ComboText(const QComboBox* combo) {
  // An index below 0 means that no item is chosen. The prompt comes back as ordinary text then, so
  // a caller must compare it with the item texts to know whether a choice was made.
  return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
}

void Form1::SetComboPrompt(QComboBox* combo, const QString& prompt) {
  combo->setPlaceholderText(prompt);
  combo->setCurrentIndex(-1);
}

void Form1::showChosenDateControls(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{Text16, Text17, Label300, Label301, Command17, Command18,
                                                    Command10, Command11, Command19, Command20})
    w->setVisible(shown);
}

void Form1::mousePressEvent(QMouseEvent* event) {
  // Buttons and fields handle the presses made on them, so a drag begins only with a press that
  // reaches the window itself.
  if (event->button() == Qt::LeftButton) DragWindow(this);
  QWidget::mousePressEvent(event);
}

void Form1::endProgram() {
  // A second call returns here, so the shutdown below runs once even if closing the windows leads
  // back to this method.
  if (ending_) return;
  ending_ = true;
  // All twelve timers stop first, so that no tick writes into the fields while the windows are
  // closing.
  for (platform::Timer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8, &Timer9, &Timer10,
                             &Timer11, &Timer12})
    t->setEnabled(false);
  // Closing also marks this form for deletion, because it carries WA_DeleteOnClose, so code added
  // after this line should not rely on its members.
  QApplication::closeAllWindows();
  platform::EndProgram();
}

void Form1::Command1_Click() { endProgram(); }

void Form1::Command9_Click() {
  // Forgets the failures already reported, so that one which persists is reported again after this
  // action.
  userAction();
  Form5::Show();
}

void Form1::Command3_Click() { platform::StartProgram(QStringLiteral("stavemire.exe")); }
void Form1::Command5_Click() { platform::StartProgram(QStringLiteral("wendrake.exe")); }
void Form1::Command6_Click() { platform::StartProgram(QStringLiteral("moon.EXE")); }
void Form1::Command4_Click() { orrindel::OpenWebPageOf(orrindel::WebPage::Bookshop); }

void Form1::Command7_Click() {
  userAction();
  // The chosen-date tick goes off before the clock tick goes on, so the two never write into the
  // same fields in turn.
  Timer2.setEnabled(false);
  Timer2.setInterval(0);
  Timer1.setEnabled(true);
  Timer1.setInterval(1000);
  platform::SetBackColor(Command7, platform::kChosenModeColour);
  platform::SetBackColor(Command8, platform::kNotChosenModeColour);
  showChosenDateControls(false);
  clearChoices();
  SetComboPrompt(Combo2, ClimatePrompt());
}

void Form1::Command8_Click() {
  userAction();
  // The mirror of Command7_Click: the clock tick stops first, then Timer2 takes over with the same
  // interval of one second, and the button colours and date controls follow the mode.
  Timer1.setEnabled(false);
  Timer1.setInterval(0);
  Timer2.setEnabled(true);
  Timer2.setInterval(1000);
  platform::SetBackColor(Command8, platform::kChosenModeColour);
  platform::SetBackColor(Command7, platform::kNotChosenModeColour);
  showChosenDateControls(true);
  clearChoices();
  SetComboPrompt(Combo1, QStringLiteral("現在の気象を一覧より選択して下さい"));
  SetComboPrompt(Combo2, ClimatePrompt());
  // Blinks left from the present moment end here, the weather prompt among them, and all four
  // markers show the resting lamp until a later reading starts one again.
  for (BlinkPair* pair : {weatherPrompt.get(), newMoon.get(), voidWind.get(), timeliness.get()}) pair->stop();
}

void Form1::Command17_Click() { stepDate(platform::TimeField::Month, 1); }
void Form1::Command18_Click() { stepDate(platform::TimeField::Month, -1); }
void Form1::Command10_Click() { stepDate(platform::TimeField::Day, 15); }
void Form1::Command11_Click() { stepDate(platform::TimeField::Day, -15); }
void Form1::Command19_Click() { stepDate(platform::TimeField::Day, 1); }
void Form1::Command20_Click() { stepDate(platform::TimeField::Day, -1); }

// Both boxes share one object because a change of the day can also alter the month; the argument
// tells which box was edited.
void Form1::Text16_Change() { dateBoxes_->change(platform::TimeField::Month); }
void Form1::Text17_Change() { dateBoxes_->change(platform::TimeField::Day); }

}  // namespace grellion2
