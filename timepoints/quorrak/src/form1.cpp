/*
 * Builds the window from fixed coordinates and a row table, then refills it from whichever timer
 * is running. A tick takes a moment from the clock or the pad, FillAt turns it into a finished
 * PointTableView, and ApplyPointTable copies that view into the controls, so no point is worked
 * out here. The mode is held in the two timer intervals, and Command2_Click and PadClosed swap
 * them together with the button colours. Row order is shared by kRows, rows and the view's rows,
 * so one index means the same double hour in all three. The vessel cells take their pictures from
 * hidden sources that build() must have made before the first fill.
 */
#include "quorrak/form1.h"

#include "pictures/vessels.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/loadonuse.h"
#include "platform/look.h"
#include "platform/write.h"
#include "pointpad/form3.h"
#include "timepoints/meridianflow.h"

#include <QCloseEvent>
#include <QPointer>

namespace quorrak {

namespace {

using platform::Label;
using platform::PictureBox;

const QColor kFace = platform::VbColor(platform::kButtonFace);
// The colour number has its bytes in the order blue, green, red, so 0xFF00 is pure green: the mark
// of the current double hour.
const QColor kMarked = platform::VbColor(0xFF00);

QFont pgothic(double points, bool bold = false) {
  return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold);
}
QFont gothic(double points) { return platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), points); }

// The twelve rows as the window lays them out, 子 at the top: the branch label with its
// readings, the clock hours, and the names of the cells: the branch method's meridian, which
// the window writes once from the flow of the meridians, and the ones the fill writes.
struct RowLayout {
  // In twips, like the other positions here. The rows are 465 apart except 寅 to 卯, which is 435
  // (2145 to 2580), so the top is listed and not computed from the index.
  int top;
  const char* branch;
  const char* readings;
  // The control names do not follow the row number in every column: the branch labels go Label14,
  // 15, 16, then Label1 to Label8, then Label13. They are therefore spelled out per row, and
  // control() finds the cells by exactly these names.
  const char* branchLabel;
  const char* hours;
  const char* hoursLabel;
  const char* branchMeridian;
  const char* stemMeridian;
  const char* stemPoint;
  const char* numbersVessel;
  const char* numbersPoint;
  const char* hourStemVessel;
  const char* hourStemPoint;
  const char* mainPoint;
  const char* partnerPoint;
};

// The order is fixed: entry i lays out rows[i], receives view.rows[i] and is the row meant by
// markedRow == i. Moving an entry would put one double hour's points beside another's label.
constexpr RowLayout kRows[timepoints::kDoubleHourCount] = {
    {1215, "子", "し、ね", "Label14", "23-1", "Label24", "Text10", "Text15", "Text27", "Picture1", "Text51",
     "Picture21", "Text75", "Text93", "Text105"},
    {1680, "丑", "ちゅう、うし", "Label15", "1-3", "Label25", "Text11", "Text14", "Text26", "Picture2",
     "Text50", "Picture22", "Text74", "Text94", "Text106"},
    {2145, "寅", "いん、とら", "Label16", "3-5", "Label26", "Text12", "Text13", "Text25", "Picture3",
     "Text49", "Picture23", "Text73", "Text95", "Text107"},
    {2580, "卯", "ぼう、う", "Label1", "5-7", "Label27", "Text1", "Text24", "Text36", "Picture4", "Text60",
     "Picture24", "Text84", "Text96", "Text108"},
    {3045, "辰", "しん、たつ", "Label2", "7-9", "Label28", "Text2", "Text23", "Text35", "Picture5", "Text59",
     "Picture25", "Text83", "Text97", "Text109"},
    {3510, "巳", "し、み", "Label3", "9-11", "Label29", "Text3", "Text22", "Text34", "Picture6", "Text58",
     "Picture26", "Text82", "Text98", "Text110"},
    {3975, "午", "ご、うま", "Label4", "11-13", "Label30", "Text4", "Text21", "Text33", "Picture7", "Text57",
     "Picture27", "Text81", "Text99", "Text111"},
    {4440, "未", "び、ひつじ", "Label5", "13-15", "Label31", "Text5", "Text20", "Text32", "Picture8",
     "Text56", "Picture28", "Text80", "Text100", "Text112"},
    {4905, "申", "しん、さる", "Label6", "15-17", "Label32", "Text6", "Text19", "Text31", "Picture9",
     "Text55", "Picture29", "Text79", "Text101", "Text113"},
    {5370, "酉", "ゆう、とり", "Label7", "17-19", "Label33", "Text7", "Text18", "Text30", "Picture10",
     "Text54", "Picture30", "Text78", "Text102", "Text114"},
    {5835, "戌", "じゅつ、いぬ", "Label8", "19-21", "Label34", "Text8", "Text17", "Text29", "Picture11",
     "Text53", "Picture31", "Text77", "Text103", "Text115"},
    {6300, "亥", "がい、い", "Label13", "21-23", "Label35", "Text9", "Text16", "Text28", "Picture12",
     "Text52", "Picture32", "Text76", "Text104", "Text116"},
};

QString text(const std::string& s) { return QString::fromStdString(s); }

// The table for a moment of the clock or of the pad; it reads the moment to the minute.
timepoints::PointTableView FillAt(const platform::CivilTime& t) {
  // Seconds are dropped here, so ticks within the same minute ask for the same table.
  return timepoints::PointTableFill({t.year, t.month, t.day, t.hour, t.minute});
}

}  // namespace

// build() has to run before the connections, because the button pointers are null until it has
// made the controls. The timers are members and exist already.
Form1::Form1() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Form1"));
  // Closing destroys the window and does not just hide it; the destructor then takes it out of the
  // LoadOnUse record that current() reads.
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer3, &platform::Timer::timeout, this, [this] { Timer3_Timer(); });
  // Pairs each button with its handler so that one loop connects them all. A new button needs an
  // entry here as well as its creation in buildHeader.
  const std::pair<QPushButton*, void (Form1::*)()> buttons[] = {
      {Command1, &Form1::Command1_Click}, {Command2, &Form1::Command2_Click}, {Command3, &Form1::Command3_Click},
      {Command4, &Form1::Command4_Click}, {Command5, &Form1::Command5_Click}, {Command6, &Form1::Command6_Click},
      {Command7, &Form1::Command7_Click},
  };
  for (const auto& [button, handler] : buttons) connect(button, &QPushButton::clicked, this, handler);
  // The action is set on the pad's class, not on one pad, so it can outlast this window. The
  // QPointer turns null when the window is destroyed, and the action then does nothing instead of
  // calling into a deleted object.
  pointpad::Form3::SetCloseAction([window = QPointer<Form1>(this)] {
    if (window) window->PadClosed();
  });
}

Form1::~Form1() { platform::LoadOnUse<Form1>::Forget(this); }

Form1* Form1::current() { return platform::LoadOnUse<Form1>::IfLoaded(); }

Form1& Form1::Open() { return platform::LoadOnUse<Form1>::OpenStart(platform::ProgramEnd::WithLastWindow); }

void Form1::build() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Twips again: at 15 twips to the pixel, 10635 by 7200 is 709 by 480 pixels. Whatever lies below
  // 7200 is out of view, which buildTable relies on for the name pictures.
  platform::FixAndCentre(this, 10635, 7200);
  platform::SetBackColor(this, kFace);
  buildHeader();
  buildTable();
}

void Form1::buildHeader() {
  const QFont field = pgothic(12, true);
  const QFont unit = pgothic(12);
  const QFont small = gothic(9);
  auto label = [this](const QString& name, const QString& caption, int l, int t, int w, int h, const QFont& font) {
    return platform::MakeLabel(this, name, caption, l, t, w, h, font, kFace);
  };
  // The header boxes share top, height and font and differ in place and width. The last argument
  // is the widest text the box is expected to hold, such as "59" for minutes, and the font is
  // fitted to it.
  auto box = [this, &field](const QString& name, int l, int w, const QString& widest) {
    QLineEdit* b = platform::MakeTextBox(this, name, l, 165, w, 345, field);
    platform::FitTextBoxFont(b, widest);
    return b;
  };

  Text85 = box(QStringLiteral("Text85"), 255, 390, QStringLiteral("12"));
  label(QStringLiteral("Label20"), QStringLiteral("月"), 660, 240, 285, 360, unit);
  Text86 = box(QStringLiteral("Text86"), 930, 390, QStringLiteral("31"));
  label(QStringLiteral("Label21"), QStringLiteral("日"), 1350, 225, 285, 360, unit);
  Text87 = box(QStringLiteral("Text87"), 1725, 390, QStringLiteral("23"));
  label(QStringLiteral("Label22"), QStringLiteral("時"), 2145, 240, 285, 360, unit);
  Text88 = box(QStringLiteral("Text88"), 2445, 390, QStringLiteral("59"));
  label(QStringLiteral("Label23"), QStringLiteral("分"), 2880, 240, 285, 360, unit);
  Command2 = platform::MakeButton(this, QStringLiteral("Command2"), QStringLiteral("経時"), 3240, 180, 690, 330, small,
                                  kFace);
  Command3 = platform::MakeButton(this, QStringLiteral("Command3"), QStringLiteral("リアル"), 3915, 180, 660, 330,
                                  small, kFace);
  label(QStringLiteral("Label17"), QStringLiteral("日干支"), 4785, 240, 540, 270, small);
  Text89 = box(QStringLiteral("Text89"), 5370, 630, QStringLiteral("甲子"));
  label(QStringLiteral("Label18"), QStringLiteral("時辰干支"), 6090, 240, 795, 345, small);
  Text90 = box(QStringLiteral("Text90"), 6840, 630, QStringLiteral("甲子"));
  label(QStringLiteral("Label19"), QStringLiteral("時辰"), 7530, 240, 420, 225, small);
  Text91 = box(QStringLiteral("Text91"), 7920, 420, QStringLiteral("子"));
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 9705, 180, 765, 315,
                                  font(), kFace);

  const QFont head = pgothic(9.75);
  Command4 = platform::MakeButton(this, QStringLiteral("Command4"), QStringLiteral("子午流注納支"), 945, 810, 1530, 345,
                                  head, kFace);
  Command5 = platform::MakeButton(this, QStringLiteral("Command5"), QStringLiteral("子午流注納干"), 2655, 810, 1530, 345,
                                  head, kFace);
  Command6 = platform::MakeButton(this, QStringLiteral("Command6"), QStringLiteral("velmora"), 5985, 810, 1470, 345,
                                  head, kFace);
  Command7 = platform::MakeButton(this, QStringLiteral("Command7"), QStringLiteral("tasquin"), 7620, 810, 1470, 345,
                                  head, kFace);
  // The blanks in the caption break it into two lines, 穴法 on the second.
  label(QStringLiteral("Label9"), QStringLiteral("王国瑞時日配合　 　穴法"), 9240, 615, 1425, 375, small)
      ->setWordWrap(true);
  label(QStringLiteral("Label10"), QStringLiteral("主穴"), 9375, 1005, 480, 210, small);
  label(QStringLiteral("Label11"), QStringLiteral("従穴"), 9960, 1005, 435, 255, small);
}

void Form1::buildTable() {
  const QFont cell = pgothic(11.25);
  auto textCell = [this, &cell](const char* name, int left, int top, int width) {
    return platform::MakeTextBox(this, QString::fromLatin1(name), left, top, width, 300, cell);
  };
  auto pictureCell = [this](const char* name, int left, int top) {
    return platform::MakePictureBox(this, QString::fromLatin1(name), left, top, 810, 300, Qt::white);
  };
  // The clock hours run from the branch label to the meridian; the IPA face is wider than
  // the one they were laid out for, so the widest, "11-13", gets the size that fits.
  const QFont hoursFont = platform::FittedFont(pgothic(9), QStringLiteral("11-13"), platform::Twips(480));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Control names and clock hours are plain ASCII and go through fromLatin1; the branch and its
    // readings are Japanese and need fromUtf8, or they would show as garbage.
    const RowLayout& l = kRows[i];
    Row& r = rows[i];
    r.branch = platform::MakeLabel(this, QString::fromLatin1(l.branchLabel), QString::fromUtf8(l.branch), 105, l.top,
                                   360, 345, pgothic(15.75, true), kFace, Qt::black, Qt::AlignCenter);
    r.branch->setToolTip(QString::fromUtf8(l.readings));
    r.hours = platform::MakeLabel(this, QString::fromLatin1(l.hoursLabel), QString::fromLatin1(l.hours), 465, l.top + 45,
                                  480, 225, hoursFont, kFace);
    r.branchMeridian = textCell(l.branchMeridian, 945, l.top, 1530);
    // The flow of the meridians has its own order, so the row index cannot be used on kFlow
    // directly: the row gives an hour, and the hour gives a place in the flow. For row 0 this ends
    // at 足少陽胆経. The result is dereferenced unchecked, which requires RowHour to yield an hour that
    // has a place for all twelve rows.
    const int place = *timepoints::FlowPlaceOfHour(timepoints::RowHour(static_cast<int>(i)));
    // Written once, here: this column depends on the double hour alone, so ApplyPointTable leaves
    // it out and it is filled even before the first tick.
    r.branchMeridian->setText(QString::fromUtf8(timepoints::kFlow[static_cast<std::size_t>(place)].meridian));
    r.stemMeridian = textCell(l.stemMeridian, 2670, l.top, 1530);
    r.stemPoint = textCell(l.stemPoint, 4290, l.top, 1530);
    // The widest text of the stem method's points; the IPA face is wider than the one the
    // column was laid out for.
    platform::FitTextBoxFont(r.stemPoint, QStringLiteral("(神門,太谿,大陵)"));
    // The 子 row's cell sits 15 twips further left than the eleven below it.
    r.numbersVessel = pictureCell(l.numbersVessel, i == 0 ? 5985 : 6000, l.top);
    r.numbersPoint = textCell(l.numbersPoint, 6855, l.top, 585);
    r.hourStemVessel = pictureCell(l.hourStemVessel, 7620, l.top);
    r.hourStemPoint = textCell(l.hourStemPoint, 8460, l.top, 585);
    r.mainPoint = textCell(l.mainPoint, 9240, l.top, 585);
    r.partnerPoint = textCell(l.partnerPoint, 9855, l.top, 585);
  }

  // The name pictures, drawn for this window's screen density, out of sight below the table.
  for (int v = 0; v < timepoints::kEightVesselCount; ++v) {
    // For v = 4 this makes Picture17 at left 105 + 3600 = 3705 and top 7785 + 15 = 7800. Even the
    // smallest top, 7785, is below the window's height of 7200.
    PictureBox* source = platform::MakePictureBox(this, QStringLiteral("Picture%1").arg(13 + v), 105 + 900 * (v % 8),
                                                  7785 + 15 * (v % 3), 825, 300, Qt::white);
    const QString name = text(timepoints::VesselName(static_cast<timepoints::EightVessel>(v)));
    // The name is captured by value because the function is kept and called again after this loop,
    // when the window moves to a screen with another pixel ratio.
    source->drawRatioPicture([name](qreal ratio) { return pictures::VesselNamePicture(name, ratio); });
    // Stored at the vessel's enum value, which is how showVessel looks it up.
    vesselPictures[static_cast<std::size_t>(v)] = source;
  }
}

void Form1::Form_Load() {
  // Command2 is not painted here; it keeps the plain button face until the first change of mode.
  platform::SetBackColor(Command3, platform::kChosenModeColour);
  setWindowTitle(QStringLiteral("quorrak    "));
}

void Form1::Timer1_Timer() { ApplyPointTable(FillAt(platform::Clock::now())); }

// Get() loads a pad if none is there, so a tick in this mode can bring a closed pad back. That is
// why the timers are stopped before the pad is unloaded for good.
void Form1::Timer3_Timer() { ApplyPointTable(FillAt(pointpad::Form3::Get().moment())); }

void Form1::ApplyPointTable(const timepoints::PointTableView& view) {
  using platform::Write;
  // Same order as view.dateFields: month, day, hour, minute. The year is not shown.
  const std::array dateFields{Text85, Text86, Text87, Text88};
  for (std::size_t i = 0; i < dateFields.size(); ++i) Write(dateFields[i], view.dateFields[i]);
  Write(Text89, view.dayName);
  Write(Text90, view.hourName);

  // Each label takes its colour once, so that the marked one is not painted plain between ticks.
  for (std::size_t i = 0; i < rows.size(); ++i)
    platform::SetBackColor(rows[i].branch, view.markedRow == static_cast<int>(i) ? kMarked : kFace);
  // This tests whether a row is marked, not its number, so row 0 (子) counts. With no marked row
  // Text91 keeps its previous text.
  if (view.markedRow) Write(Text91, view.markedBranch);

  const auto showVessel = [this](PictureBox* box, const std::optional<timepoints::EightVessel>& vessel) {
    // The enum value picks the hidden source, and the cell gets a copy of its picture.
    if (vessel) Write(box, *vesselPictures[static_cast<std::size_t>(*vessel)]);
    else Write(box, QPixmap());
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const timepoints::PointTableRow& v = view.rows[i];
    Write(r.stemMeridian, v.stemMeridian);
    Write(r.stemPoint, v.stemPoint);
    showVessel(r.numbersVessel, v.numbersVessel);
    Write(r.numbersPoint, v.numbersPoint);
    showVessel(r.hourStemVessel, v.hourStemVessel);
    Write(r.hourStemPoint, v.hourStemPoint);
    Write(r.mainPoint, v.mainPoint);
    Write(r.partnerPoint, v.partnerPoint);
  }
}

void Form1::Command2_Click() {
  // An interval of 0 stops a timer although it stays enabled, so these two lines hand the ticking
  // from the clock to the pad. The table itself changes only at the next tick.
  Timer3.setInterval(1000);
  Timer1.setInterval(0);
  // A pad that is already open keeps its entries, so a second click on the button does not reset
  // the entered moment.
  pointpad::Form3::Show();
  platform::SetBackColor(Command2, platform::kChosenModeColour);
  platform::SetBackColor(Command3, platform::kNotChosenModeColour);
}

void Form1::PadClosed() {
  // The reverse of Command2_Click. Nothing is refilled here: the entered moment stays in the table
  // until Timer1 next fires, up to a second later.
  Timer1.setInterval(1000);
  Timer3.setInterval(0);
  platform::SetBackColor(Command3, platform::kChosenModeColour);
  platform::SetBackColor(Command2, platform::kNotChosenModeColour);
}

// Each program starts from this program's folder as a new instance; one that is not there
// is reported by the platform.
void Form1::Command4_Click() { platform::StartProgram(QStringLiteral("quillane")); }
void Form1::Command5_Click() { platform::StartProgram(QStringLiteral("sarnovek")); }
void Form1::Command6_Click() { platform::StartProgram(QStringLiteral("velmora")); }
void Form1::Command7_Click() { platform::StartProgram(QStringLiteral("tasquin")); }

void Form1::Command1_Click() {
  // Must come first: a Timer3 tick after the unload would load the pad again through Get().
  stopTimers();
  pointpad::Form3::Unload();
  platform::EndProgram();
  // Closing runs closeEvent and, through WA_DeleteOnClose, schedules the deletion of this object,
  // so no member should be used after it.
  close();
}

// Searches the children by object name, at any depth, and returns nullptr when no widget has that
// name.
QWidget* Form1::control(const QString& name) const { return findChild<QWidget*>(name); }

void Form1::stopTimers() {
  // Disabling leaves the intervals as they are; a timer runs only when it is enabled and its
  // interval is not 0.
  Timer1.setEnabled(false);
  Timer3.setEnabled(false);
}

// The close box closes this window only; the program ends with its last window.
void Form1::closeEvent(QCloseEvent* event) {
  // The window is deleted only once control returns to the event loop, so without this a tick
  // could still arrive for a window that has been closed.
  stopTimers();
  event->accept();
}

}  // namespace quorrak
