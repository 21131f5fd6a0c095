/*
 * Builds the calendar window, hands out its controls and stored pictures by cell, number or name,
 * and starts and ends the program's work. The constructor creates the controls and then connects
 * them and the timers to their handlers; Open follows with Form_Load, which reads the place name
 * and arms timers, and only then shows the window. The phase pictures sit in boxes below the
 * window's visible height, and gs and GSR turn a date into one of these boxes. Layout figures are
 * in twips, on the scale of the window's 7770 by 6885.
 */
#include "tibbolt/mainform.h"

#include "moonlive/placedialog.h"
#include "moonphase/monthgrid.h"
#include "moonphase/phasebands.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "tibbolt/picturestore.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <vector>

namespace tibbolt {

namespace {

using platform::Label;
using platform::PictureBox;

// Holds the one pointer behind current(). It is returned by reference so that the constructor and
// destructor can set it; it does not own the window.
Form月相*& currentForm() {
  static Form月相* form = nullptr;
  return form;
}

// These values carry blue in the high byte and red in the low one, so 0xFF0000 is blue and
// 0xFFFF00 is cyan.
const QColor kBack = platform::VbColor(0xE0E0E0);
const QColor kToday = platform::VbColor(0xFFFF00);
const QColor kFullMoon = platform::VbColor(0x00FF00);
const QColor kNewMoon = platform::VbColor(0x877EF1);
const QColor kBlue = platform::VbColor(0xFF0000);

QFont pgothic(double points, bool bold = false, bool italic = false) {
  return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold, italic);
}
QFont gothic(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), points, bold); }
QFont pmincho(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐ明朝"), points, bold); }

// Control names of a grid cell's day box and picture box.
QString dayBoxName(int cell) { return QStringLiteral("Text%1").arg(cell <= 3 ? cell + 2 : cell + 3); }
// Cells 36 and 37 become Picture66 and Picture67, because Picture36 to Picture65 are stored phase
// pictures. With a name used twice, control() could return the wrong box.
QString cellPictureName(int cell) { return QStringLiteral("Picture%1").arg(cell <= 35 ? cell : cell + 30); }

// Left edge of grid column 1 to 7 and top of grid row 1 to 6.
int columnLeft(int column) { return 1290 + 915 * (column - 1); }
// A table instead of a formula, since the rows step by 1065 but the last by 1080. Cells are 1080
// high, so each of the first four rows reaches 15 into the next, while the fifth ends exactly
// where the sixth begins.
constexpr std::array<int, 6> kRowTop{345, 1410, 2475, 3540, 4605, 5685};

QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h, const QFont& font, bool border,
                   const QColor& back, const QColor& fore, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  QLineEdit* box = platform::MakeTextBox(parent, name, l, t, w, h, font, align);
  box->setFrame(border);
  platform::SetBackColor(box, back);
  platform::SetForeColor(box, fore);
  return box;
}

// These captions get an empty object name, so control() cannot find them by name. Anything that
// must be looked up later needs a name, as swatch takes one.
Label* label(QWidget* parent, const QString& caption, int l, int t, int w, int h, const QFont& font,
             const QColor& fore = kBlue, const QString& tip = QString()) {
  Label* l_ = platform::MakeLabel(parent, QString(), caption, l, t, w, h, font, kBack, fore);
  if (!tip.isEmpty()) l_->setToolTip(tip);
  return l_;
}

Label* swatch(QWidget* parent, const QString& name, int l, int t, const QColor& colour) {
  return platform::MakeLabel(parent, name, QString(), l, t, 345, 165, pgothic(9), colour);
}

}  // namespace

Form月相::Form月相(QWidget* parent) : QWidget(parent) {
  currentForm() = this;
  setObjectName(QStringLiteral("Form月相"));
  // Closing the window deletes it, so it has to be created with new, as Open does, and a reference
  // kept from Open is invalid after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  // Must come before the connections: until build has run, the button and text box pointers are
  // still null.
  build();
  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer2, &platform::Timer::timeout, this, [this] { Timer2_Timer(); });
  connect(&Timer3, &platform::Timer::timeout, this, [this] { Timer3_Timer(); });
  connect(&Timer4, &platform::Timer::timeout, this, [this] { Timer4_Timer(); });
  connect(&Timer5, &platform::Timer::timeout, this, [this] { Timer5_Timer(); });
  connect(&Timer6, &platform::Timer::timeout, this, [this] { Timer6_Timer(); });
  connect(&Timer7, &platform::Timer::timeout, this, [this] { Timer7_Timer(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command設定_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
  // textChanged also fires when the program sets the text, not just when the user types, so a
  // month written by code runs through the carry as well. Connecting after build keeps the handler
  // out of the construction.
  connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
  // A place saved in the dialog brings this window forward and has the today view run again.
  Form100::SetMainWindow(this, [window = QPointer<Form月相>(this)] {
    // The QPointer becomes null when the window is destroyed, so a callback that outlives the
    // window does nothing.
    if (window) window->Timer1.setEnabled(true);
  });
}

Form月相::~Form月相() {
  // The constructor of a later window may have replaced the pointer, so it is cleared only while
  // it still names this one.
  if (currentForm() == this) currentForm() = nullptr;
}

Form月相* Form月相::current() { return currentForm(); }

Form月相& Form月相::Open() {
  // A window that is already open is just shown again. Form_Load does not run a second time, so
  // its timers, shown month and place name stay as they are.
  if (Form月相* open = current()) {
    open->show();
    return *open;
  }
  auto* form = new Form月相;
  form->Form_Load();
  // Closed by its close box, the program ends with its last window (the place dialog may be open).
  platform::ShowStartWindow(form, platform::ProgramEnd::WithLastWindow);
  return *form;
}

void Form月相::build() {
  // CustomizeWindowHint drops the default title bar buttons, so just the listed ones appear and
  // there is no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  const QSize size(platform::Twips(7770), platform::Twips(6885));
  resize(size);
  // Centres the window in the part of the screen that task bars leave free. Without a primary
  // screen the position is left to the system.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
  platform::SetBackColor(this, kBack);
  buildGrid();
  buildLeftPanel();
  buildBelowGrid();
  buildStoredPictures();
}

void Form月相::buildGrid() {
  // Column headers, Sunday first.
  const std::array<std::pair<QString, std::int64_t>, 7> headers{{{QStringLiteral("日"), 0x0000FF},
                                                                 {QStringLiteral("月"), 0x008000},
                                                                 {QStringLiteral("火"), 0x008000},
                                                                 {QStringLiteral("水"), 0x008000},
                                                                 {QStringLiteral("木"), 0x008000},
                                                                 {QStringLiteral("金"), 0x008000},
                                                                 {QStringLiteral("土"), 0xFF0000}}};
  for (int c = 1; c <= 7; ++c) {
    // The header starts 75 above the window's top, which cuts off its upper edge. It ends at 360,
    // 15 below the top of the first row; the cells are created later and so lie over that strip.
    platform::Frame* head = platform::MakeFrame(this, QStringLiteral("Header(%1)").arg(c), QString(), columnLeft(c), -75,
                                                900, 435, pgothic(9), Qt::black, kBack);
    const auto& [caption, colour] = headers[static_cast<std::size_t>(c - 1)];
    platform::MakeLabel(head, QString(), caption, 60, 120, 780, 270, pmincho(14.25, true), kBack,
                        platform::VbColor(colour), Qt::AlignCenter);
  }
  // The line between the left panel and the grid.
  platform::MakeFrame(this, QStringLiteral("Divider"), QString(), 1260, 0, 30, kRowTop[5] + 1080, pgothic(9),
                      Qt::black, kBack);

  for (int k = 1; k <= moonphase::kGridCells; ++k) {
    // Integer division gives the row: k = 7 gives 13 / 7 = 1 and k = 8 gives 14 / 7 = 2, column 1.
    // The last cell, 37, is row 6, column 2. 37 cells are enough for a month of 31 days that
    // begins on a Saturday, after six empty cells.
    const int row = (k + 6) / 7;
    const int column = k - 7 * (row - 1);
    const int left = columnLeft(column);
    const int top = kRowTop[static_cast<std::size_t>(row - 1)];
    platform::Frame* cell = platform::MakeFrame(this, QStringLiteral("MonthGrid(%1)").arg(k), QString(), left, top,
                                                900, 1080, pgothic(9), Qt::black, kBack);
    cells_[static_cast<std::size_t>(k - 1)] = cell;
    // The day boxes of cells 1 and 2 lie on the window itself, over their cells.
    QWidget* dayParent = k <= 2 ? static_cast<QWidget*>(this) : cell;
    // Positions count from the parent's corner, so only a box placed on the window adds the cell's
    // own place: for cell 2 that is 2205 + 285 = 2490, while a box inside its cell stays at 285.
    const int dayLeft = (k <= 2 ? left : 0) + 285;
    const int dayTop = (k <= 2 ? top : 0) + 105;
    dayBoxes_[static_cast<std::size_t>(k - 1)] =
        textBox(dayParent, dayBoxName(k), dayLeft, dayTop, 360, 240, pgothic(14.25, true), false, kBack, Qt::black,
                Qt::AlignCenter);
    platform::FitTextBoxFont(dayBoxes_[static_cast<std::size_t>(k - 1)], QStringLiteral("30"));
    PictureBox* picture = platform::MakePictureBox(cell, cellPictureName(k), 105, 360, 675, 690, Qt::black);
    cellPictures_[static_cast<std::size_t>(k - 1)] = picture;
  }
  // These two boxes are siblings of the cell frames and not their children, so they have to be
  // raised to stay visible above them.
  dayBoxes_[0]->raise();
  dayBoxes_[1]->raise();
}

void Form月相::buildLeftPanel() {
  const QFont unit = pmincho(9, true);
  const QFont button = gothic(9);

  Text52 = textBox(this, QStringLiteral("Text52"), 60, 75, 735, 330, pgothic(18), false, kBack, kBlue, Qt::AlignCenter);
  label(this, QStringLiteral("年"), 780, 90, 360, 300, unit);
  Text2 = textBox(this, QStringLiteral("Text2"), 360, 450, 435, 375, pgothic(20.25), false, kBack, kBlue,
                  Qt::AlignCenter);
  label(this, QStringLiteral("月"), 765, 465, 360, 300, unit);
  label(this, QStringLiteral("今日は"), 45, 825, 720, 255, pmincho(11.25, true), Qt::black);
  Label8_1 = swatch(this, QStringLiteral("Label8(1)"), 780, 870, kToday);
  Text6 = textBox(this, QStringLiteral("Text6"), 270, 1065, 450, 390, gothic(18), true, Qt::white,
                  platform::VbColor(0xC00000), Qt::AlignCenter);
  label(this, QStringLiteral("日"), 750, 1200, 300, 240, unit);
  const QFont time = pgothic(11.25, true, true);
  // The hour is aligned right and the minute left, so both stay close to the colon between them,
  // even with a single digit.
  Text50 = textBox(this, QStringLiteral("Text50"), 255, 1485, 315, 225, time, false, kBack, kBlue,
                   Qt::AlignRight | Qt::AlignVCenter);
  label(this, QStringLiteral(":"), 570, 1470, 105, 255, time);
  Text51 = textBox(this, QStringLiteral("Text51"), 675, 1485, 330, 255, time, false, kBack, kBlue);
  // Each font is fitted with the longest text its box has to show, so the size does not depend on
  // the current value.
  for (auto [box, widest] : {std::pair{Text52, "0000"}, {Text2, "12"}, {Text6, "31"}, {Text50, "23"}, {Text51, "59"}})
    platform::FitTextBoxFont(box, QLatin1String(widest));

  Command2 = platform::MakeButton(this, QStringLiteral("Command2"), QStringLiteral("先月"), 0, 1770, 645, 255, button, kBack);
  Command3 = platform::MakeButton(this, QStringLiteral("Command3"), QStringLiteral("来月"), 630, 1770, 630, 255, button, kBack);
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("今月"), 0, 2025, 1260, 465, button, kBack);
  const QColor face = platform::VbColor(platform::kButtonFace);
  Command7 = platform::MakeButton(this, QStringLiteral("Command7"), QStringLiteral("閉じる"), 0, 3060, 1260, 465, button, face);
  Command8 = platform::MakeButton(this, QStringLiteral("Command8"), QStringLiteral("MOON"), 0, 3645, 1260, 405,
                                  pgothic(9), face);
  Command8->setToolTip(QStringLiteral("大きさを自由に変えられる月を表示します"));

  // The live moon panel.
  label(this, QStringLiteral("現在の月"), 105, 4575, 1080, 255, gothic(11.25, true));
  const QFont row = pgothic(9, true);
  label(this, QStringLiteral("月齢"), 0, 4890, 420, 195, row, kBlue, QStringLiteral("精度は小数点以下１～２桁"));
  Text41 = textBox(this, QStringLiteral("Text41"), 435, 4860, 570, 225, row, true, Qt::white, Qt::black);
  label(this, QStringLiteral("日"), 1020, 4890, 225, 195, unit);
  label(this, QStringLiteral("輝面"), 15, 5130, 405, 195, row, kBlue, QStringLiteral("月面の光り輝いている面積の比率"));
  Text42 = textBox(this, QStringLiteral("Text42(0)"), 435, 5085, 570, 240, row, true, Qt::white, Qt::black);
  label(this, QStringLiteral("％"), 1020, 5115, 225, 195, unit);
  label(this, QStringLiteral("高度"), 30, 5370, 390, 195, row, kBlue,
        QStringLiteral("大気の影響を考慮した視高度、マイナス表示は真高度。"));
  Text43 = textBox(this, QStringLiteral("Text43(0)"), 435, 5325, 570, 240, row, true, Qt::white, Qt::black);
  label(this, QStringLiteral("度"), 1020, 5355, 225, 195, unit);
  label(this, QStringLiteral("方位"), 30, 5610, 390, 195, row, kBlue,
        QStringLiteral("正北を０度として東は９０度、南は１８０度、西は２７０度。"));
  Text44 = textBox(this, QStringLiteral("Text44(0)"), 435, 5565, 570, 255, row, true, Qt::white, Qt::black);
  label(this, QStringLiteral("度"), 1020, 5610, 225, 195, unit);
  // A black backdrop for the phase picture, not an input: it is read-only and takes no focus.
  // Picture119 lies inside its bounds and is created after it, which puts it on top; swapping the
  // two would cover the picture.
  Text53 = textBox(this, QStringLiteral("Text53"), 240, 5910, 810, 810, row, true, Qt::black, Qt::black);
  Text53->setReadOnly(true);
  Text53->setFocusPolicy(Qt::NoFocus);
  Picture119 = platform::MakePictureBox(this, QStringLiteral("Picture119"), 345, 5985, 675, 690, Qt::black);
  Picture119->setBorder(false);
}

void Form月相::buildBelowGrid() {
  const QFont legend = pgothic(11.25, true);
  const QString shownYears = QStringLiteral("１９９０年～２０１０年まで表示されます。");
  Label8_0 = swatch(this, QStringLiteral("Label8(0)"), 4155, 5970, kFullMoon);
  label(this, QStringLiteral("満月の日"), 4575, 5955, 1080, 255, legend, kBlue, shownYears);
  Label7 = swatch(this, QStringLiteral("Label7"), 4155, 6375, kNewMoon);
  label(this, QStringLiteral("新月の日"), 4590, 6345, 1080, 255, legend, kBlue, shownYears);
  label(this, QStringLiteral("現在地"), 6225, 5865, 660, 225, gothic(9.75, true), kBlue,
        QStringLiteral("経度・緯度によって高度・方位が変化する。"));
  Text45 = textBox(this, QStringLiteral("Text45"), 6885, 5850, 645, 240, gothic(9), true, Qt::white, Qt::black);
  // Command4 is the button whose click the constructor connects to Command設定_Click; the two names
  // do not match.
  Command4 = platform::MakeButton(this, QStringLiteral("Command4"), QStringLiteral("設　定"), 6300, 6195, 1245, 465,
                                  gothic(9), platform::VbColor(platform::kButtonFace));
  Command4->setToolTip(QStringLiteral("現在地の経度・緯度を設定します。"));

  // The full-moon and new-moon times of the shown month, kept out of sight.
  Text48 = textBox(this, QStringLiteral("Text48"), 4200, 6825, 1800, 225, pgothic(9), true, Qt::white, Qt::black);
  Text49 = textBox(this, QStringLiteral("Text49"), 4230, 7080, 1800, 225, pgothic(9), true, Qt::white, Qt::black);
  for (QLineEdit* hidden : {Text48, Text49}) {
    hidden->setToolTip(shownYears);
    // Position alone would not hide them: Text48 begins at 6825, above the window's lower edge at
    // 6885. A child hidden explicitly also stays hidden when its window is shown.
    hidden->setVisible(false);
  }

  // Below the window's opening size: the stored place and the day count's figures.
  const QFont small = pgothic(9);
  label(this, QStringLiteral("経度"), 60, 7395, 390, 225, small);
  Text46 = textBox(this, QStringLiteral("Text46"), 450, 7395, 900, 240, small, true, Qt::white, Qt::black);
  label(this, QStringLiteral("緯度"), 1440, 7395, 390, 225, small);
  Text47 = textBox(this, QStringLiteral("Text47"), 1830, 7395, 900, 240, small, true, Qt::white, Qt::black);
  label(this, QStringLiteral("WK"), 2880, 7395, 330, 225, small);
  Text54 = textBox(this, QStringLiteral("Text54"), 3210, 7395, 600, 240, small, true, Qt::white, Qt::black);
  label(this, QStringLiteral("D"), 3930, 7395, 210, 225, small);
  Text55 = textBox(this, QStringLiteral("Text55"), 4140, 7395, 600, 240, small, true, Qt::white, Qt::black);
  label(this, QStringLiteral("M"), 4860, 7395, 210, 225, small);
  Text56 = textBox(this, QStringLiteral("Text56"), 5070, 7395, 600, 240, small, true, Qt::white, Qt::black);

  // Boxes that show their own names until their first writer runs.
  for (QLineEdit* box : {Text6, Text41, Text42, Text43, Text44, Text45, Text46, Text47, Text50, Text51, Text54, Text55,
                         Text56})
    box->setText(box->objectName().section(QLatin1Char('('), 0, 0));
}

void Form月相::buildStoredPictures() {
  // Further down still, the stored pictures the grid and the panel copy from.
  std::vector<int> numbers(moonphase::StoredPhasePictures().begin(), moonphase::StoredPhasePictures().end());
  // The blank picture goes last, after the phase pictures, and so becomes Picture68 in the same
  // map; StoredBox finds it like the others.
  numbers.push_back(moonphase::kBlankPicture);
  constexpr int kPerRow = 11;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Index 0 to 10 fills the first row and index 11 starts the next, at left 60 and top 7800 +
    // 705 = 8505.
    const int left = 60 + 705 * static_cast<int>(i % kPerRow);
    const int top = 7800 + 705 * static_cast<int>(i / kPerRow);
    PictureBox* box = platform::MakePictureBox(this, QStringLiteral("Picture%1").arg(numbers[i]), left, top, 675, 690,
                                               Qt::black);
    box->setBorder(false);
    box->setPicture(StoredPicture(numbers[i], box->devicePixelRatioF()));
    // The map is keyed by picture number and only refers to the boxes, which belong to the window
    // as its children.
    stored_[numbers[i]] = box;
  }
}

QLineEdit* Form月相::DayBox(int cell) const {
  // Cells count from 1 and the array from 0. The range is tested first, because cell 0 would
  // otherwise turn into a huge unsigned index.
  return cell >= 1 && cell <= moonphase::kGridCells ? dayBoxes_[static_cast<std::size_t>(cell - 1)] : nullptr;
}

PictureBox* Form月相::CellPicture(int cell) const {
  return cell >= 1 && cell <= moonphase::kGridCells ? cellPictures_[static_cast<std::size_t>(cell - 1)] : nullptr;
}

PictureBox* Form月相::StoredBox(int number) const {
  // find leaves the map unchanged for an unknown number. 66 and 67 are unknown here although boxes
  // of those names exist, since they belong to grid cells; they are reached through CellPicture.
  const auto found = stored_.find(number);
  return found == stored_.end() ? nullptr : found->second;
}

// The search also goes down into the cell frames, so it finds day boxes and pictures that are not
// direct children of the window. An unknown name gives nullptr.
QWidget* Form月相::control(const QString& name) const { return findChild<QWidget*>(name); }

void Form月相::Form_Load() {
  placeName = platform::settings::Read(QStringLiteral("COMBO"));
  setWindowTitle(QStringLiteral(" tibbolt ver.2.00"));
  // The interval is also a state: Timer7_Timer takes an interval of 0 on Timer1 as a sign that
  // another month is being browsed. Setting 1000 here starts the window in the today view.
  Timer1.setInterval(1000);
  Timer1.setEnabled(true);
  // Timer4 is declared switched off with interval 0, so it needs both settings. Timer3 and Timer6
  // already run from their declarations, while Timer2 and Timer5 stay off here.
  Timer4.setInterval(1000);
  Timer4.setEnabled(true);
  Timer7.setEnabled(true);
  Timer7.setInterval(1000);
}

void Form月相::endProgram() {
  if (ending_) return;
  // Set before anything is closed, so that a further call made during the shutdown returns at
  // once.
  ending_ = true;
  // All seven timers stop first, so no tick writes to the controls while the windows are closing.
  for (platform::Timer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7}) t->setEnabled(false);
  Form100::Unload();
  // This window deletes itself on close, so nothing after this call may use its members.
  QApplication::closeAllWindows();
  platform::EndProgram();
}

void Form月相::Command7_Click() { endProgram(); }

// The resizable moon is a separate program, named without a folder; this window keeps running
// beside it.
void Form月相::Command8_Click() { platform::StartProgram(QStringLiteral("moon.EXE"), platform::WindowStyle::Normal); }

PictureBox* Form月相::gs(int year, int month, int day) const {
  // Picks the number for noon and returns the box itself, not a copy of the picture. The result is
  // nullptr if no stored box has that number.
  return StoredBox(moonphase::PhasePictureAtNoon(year, month, day));
}

PictureBox* Form月相::GSR(int year, int month, int day) const {
  // The clock is read once, so hour, minute and second belong to the same moment; separate
  // readings could fall on either side of a full minute. The date comes from the arguments alone:
  // for 25 January 2024 with the clock at 12:00:00 the result is Picture77, the same box that gs
  // returns.
  const platform::CivilTime now = platform::Clock::now();
  return StoredBox(moonphase::PhasePictureAt(year, month, day, now.hour, now.minute, now.second));
}

}  // namespace tibbolt
