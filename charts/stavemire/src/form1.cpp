/*
 * Builds the window and keeps it current from two timers. Either tick turns a moment into an
 * OverviewView, and both end in showView, which fills the term boxes and slides the tall table up
 * or down under a line that stays still. The mode buttons decide which timer runs, while the
 * arrows only change the month and day boxes that Timer2 reads. The widgets have to exist before
 * the box rules and the connections can take them, and Form_Load needs all of these in place
 * because it runs a tick itself.
 */
#include "stavemire/form1.h"

#include "chartcommon/charttick.h"
#include "chartcommon/modebuttons.h"
#include "pictures/picturefiles.h"
#include "pictures/weatheroverview.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/loadonuse.h"
#include "platform/look.h"
#include "platform/write.h"
#include "stavemire/overviewtick.h"

#include <QPainter>

namespace stavemire {

namespace {

// The window is laid out in pixels; the control builders take twips.
constexpr int kTwips = 15;

QFont face(const char* name, double points, bool bold = false) {
  return platform::JapaneseFont(QString::fromUtf8(name), points, bold);
}

// A label at (x, y) pixels of the window, placed in the frame that holds it.
void label(platform::Frame* frame, const QString& name, const QString& caption, int x, int y, const QFont& font) {
  const QFontMetrics m(font);
  platform::Label* l = platform::MakeLabel(frame, name, caption, (x - frame->x()) * kTwips, (y - frame->y()) * kTwips,
                                           (m.horizontalAdvance(caption) + 4) * kTwips, (m.height() + 1) * kTwips, font,
                                           Qt::transparent);
  l->setTransparent(true);
}

// widest is a sample of the longest text the box has to hold, and the font is fitted to it once,
// here. A longer text written later does not fit the font again, so the sample must change along
// with the texts.
QLineEdit* box(platform::Frame* frame, const QString& name, int x, int y, int w, int h, const QFont& font,
               const QString& widest = QString()) {
  QLineEdit* b = platform::MakeTextBox(frame, name, (x - frame->x()) * kTwips, (y - frame->y()) * kTwips, w * kTwips,
                                       h * kTwips, font, Qt::AlignCenter);
  if (!widest.isEmpty()) platform::FitTextBoxFont(b, widest);
  return b;
}

// Unlike the other builders this one sets the geometry in pixels itself, so nothing is multiplied
// by kTwips. An Up arrow at y = 14 is 16 rows high and ends on row 29, where its Down partner
// starts, so the pair share one row.
platform::SpinButton* arrow(platform::Frame* frame, const QString& name, platform::SpinButton::Direction direction,
                            int x, int y) {
  auto* b = new platform::SpinButton(direction, frame);
  b->setObjectName(name);
  b->setFont(face("ＭＳ Ｐゴシック", 6));
  b->setGeometry(x - frame->x(), y - frame->y(), 16, 16);
  return b;
}

QPushButton* button(platform::Frame* frame, const QString& name, const QString& caption, int x, int y, int w, int h) {
  return platform::MakeButton(frame, name, caption, (x - frame->x()) * kTwips, (y - frame->y()) * kTwips, w * kTwips,
                              h * kTwips, face("ＭＳ Ｐゴシック", 9), platform::VbColor(platform::kButtonFace));
}

// Line1: &H000000FF& at y = 254 from x = 3 to 701 of the window.
class RedLine : public QWidget {
 public:
  explicit RedLine(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Line1"));
    // The line lies over the table, and without this it would take the mouse events meant for what
    // is under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(3, 254, 699, 1);
  }

 protected:
  // A VB colour holds red in its lowest byte, so 0x0000FF is red here and not blue as it would be
  // in an RGB value.
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), platform::VbColor(0x0000FF)); }
};

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  // close() then also deletes the window. Qt defers that deletion to the event loop, so the 閉じる
  // button is not destroyed while its own click is still being handled.
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  // Needs the two edits that build() has just made; before that call both pointers are null.
  Boxes = new charts::MonthDayBoxes(Text6, Text8, this);

  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer2, &platform::Timer::timeout, this, [this] { Timer2_Timer(); });
  const std::pair<QAbstractButton*, void (Form1::*)()> buttons[] = {
      {Command1, &Form1::Command1_Click}, {Command3, &Form1::Command3_Click}, {Command4, &Form1::Command4_Click},
      {Command5, &Form1::Command5_Click}, {Command6, &Form1::Command6_Click}, {Command7, &Form1::Command7_Click},
      {Command8, &Form1::Command8_Click},
  };
  // handler is captured by copy, as the array is local and gone once the constructor returns. With
  // this as context, the connections end with the window.
  for (const auto& [b, handler] : buttons)
    connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
}

// Without this, current() could go on returning a window that no longer exists, and the next Open
// would not start a new one.
Form1::~Form1() { platform::LoadOnUse<Form1>::Forget(this); }

Form1* Form1::current() { return platform::LoadOnUse<Form1>::IfLoaded(); }

Form1& Form1::Open() { return platform::LoadOnUse<Form1>::OpenStart(); }

void Form1::build() {
  setWindowTitle(QStringLiteral("sorvandi概況"));
  // With CustomizeWindowHint just the listed parts appear, so there is no maximise button: the
  // layout is in fixed pixels and has nothing to fill a larger window with.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  platform::FixAndCentre(this, 702 * kTwips, 471 * kTwips);
  const QColor face3d = platform::VbColor(platform::kButtonFace);
  platform::SetBackColor(this, face3d);

  // The table first, so that the red line and the frames lie over it.
  Image1 = platform::MakePictureBox(this, QStringLiteral("Image1"), 4 * kTwips, 0,
                                    pictures::kWeatherOverviewSize.width() * kTwips,
                                    pictures::kWeatherOverviewSize.height() * kTwips, Qt::white);
  Image1->setBorder(false);
  Line1 = new RedLine(this);

  const QFont gothic9 = face("ＭＳ ゴシック", 9);
  HeadingFrame = platform::MakeFrame(this, QStringLiteral("Frame2"), QString(), 2 * kTwips, 38 * kTwips, 705 * kTwips,
                                     31 * kTwips, gothic9, Qt::black, face3d);
  Image3 = platform::MakePictureBox(HeadingFrame, QStringLiteral("Image3"), 5 * kTwips, 12 * kTwips,
                                    pictures::kOverviewHeadingSize.width() * kTwips,
                                    pictures::kOverviewHeadingSize.height() * kTwips, face3d);
  Image3->setBorder(false);

  // Made after HeadingFrame, so it lies on top where the two overlap: this frame covers rows -4 to
  // 49 and the heading starts at row 38. The negative y puts the frame's top edge outside the
  // window.
  TopFrame = platform::MakeFrame(this, QStringLiteral("Frame1"), QString(), 2 * kTwips, -4 * kTwips, 705 * kTwips,
                                 54 * kTwips, gothic9, Qt::black, face3d);
  platform::Frame* bar = TopFrame;
  const QFont boxFont = face("ＭＳ Ｐゴシック", 11.25);
  using Direction = platform::SpinButton::Direction;
  Text2 = box(bar, QStringLiteral("Text2"), 12, 18, 38, 21, boxFont, QStringLiteral("白露"));
  label(bar, QStringLiteral("Label1"), QStringLiteral("の"), 53, 23, gothic9);
  Text3 = box(bar, QStringLiteral("Text3"), 66, 18, 25, 21, boxFont, QStringLiteral("16"));
  label(bar, QStringLiteral("Label2"), QStringLiteral("日目"), 93, 23, gothic9);
  label(bar, QStringLiteral("Label3"), QStringLiteral("斗綱建月"), 122, 22, gothic9);
  Text4 = box(bar, QStringLiteral("Text4"), 172, 18, 82, 21, boxFont, QStringLiteral("十一月仲冬"));
  Text5 = box(bar, QStringLiteral("Text5"), 258, 18, 25, 21, boxFont, QStringLiteral("30"));
  label(bar, QStringLiteral("Label4"), QStringLiteral("日"), 286, 23, gothic9);
  label(bar, QStringLiteral("Label5"), QStringLiteral("太陽暦"), 302, 23, gothic9);
  Command3 = arrow(bar, QStringLiteral("Command3"), Direction::Up, 341, 14);
  Command4 = arrow(bar, QStringLiteral("Command4"), Direction::Down, 341, 29);
  Text6 = box(bar, QStringLiteral("Text6"), 361, 18, 25, 21, boxFont, QStringLiteral("12"));
  label(bar, QStringLiteral("Label6"), QStringLiteral("月"), 390, 23, gothic9);
  Command5 = arrow(bar, QStringLiteral("Command5"), Direction::Up, 406, 14);
  Command6 = arrow(bar, QStringLiteral("Command6"), Direction::Down, 406, 29);
  Text8 = box(bar, QStringLiteral("Text8"), 427, 18, 25, 21, boxFont, QStringLiteral("31"));
  label(bar, QStringLiteral("Label7"), QStringLiteral("日"), 456, 24, gothic9);
  Command7 = button(bar, QStringLiteral("Command7"), QStringLiteral("ﾘｱﾙﾀｲﾑ"), 475, 21, 57, 20);
  Command8 = button(bar, QStringLiteral("Command8"), QStringLiteral("経時変化"), 531, 21, 57, 20);
  Command1 = button(bar, QStringLiteral("Command1"), QStringLiteral("閉じる"), 647, 19, 49, 23);
}

void Form1::Form_Load() {
  // The folder is looked up once and kept in the lambda, so the picture can be loaded again for
  // another screen ratio from the same place.
  Image1->drawRatioPicture([folder = platform::ProgramFolder()](qreal ratio) {
    return pictures::LoadPictureFile(folder, QStringLiteral("0stavemire.bmp"), ratio);
  });
  // Has to follow the load, since the size comes from the picture. The device-independent size
  // counts window pixels: a double-size picture at ratio 2 takes the same room as the plain one,
  // and a picture of other dimensions keeps its own.
  Image1->resize(Image1->picture().deviceIndependentSize().toSize());
  Image3->drawRatioPicture(pictures::OverviewHeadingPicture);
  platform::SetBackColor(Command7, platform::kChosenModeColour);
  // The term boxes stay empty until a term method fills them: a year, a month or a day
  // number would read there as a term or a count.
  Timer1_Timer();
  const platform::CivilTime now = platform::Clock::now();
  Boxes->write(now.month, now.day);
}

void Form1::showView(const OverviewView& v) {
  // With no terms the boxes keep their last texts, but the table below still moves.
  if (v.terms) {
    platform::Write(Text2, v.terms->term);
    platform::WriteToolTip(Text2, v.terms->toolTip);
    platform::Write(Text3, v.terms->termDay);
    platform::Write(Text4, v.terms->month);
    platform::Write(Text5, v.terms->monthDay);
  }
  // Only y changes. For a longitude of 180 the top edge is -(168 + 600) = -768, and the table's
  // row 422 + 600 = 1022 then lands on y = 254, under the red line.
  Image1->move(Image1->x(), v.stripTop);
}

// The term method is read again on each tick, so a changed setting shows at the next one without
// reopening the window.
void Form1::Timer1_Timer() { showView(ComputeClockTick(platform::Clock::now(), charts::ReadTermMethodOrDefault())); }

void Form1::Timer2_Timer() {
  // Boxes that do not read as numbers leave the window as it is.
  const auto date = Boxes->date();
  if (!date) return;
  // The boxes hold no year, so it is taken from the clock at each tick, and a year's end passed
  // during time lapse changes the result.
  showView(ComputeBoxTick(platform::Clock::now().year, *date, charts::ReadTermMethodOrDefault()));
}

void Form1::Command1_Click() { close(); }
void Form1::Command3_Click() { Boxes->stepMonth(1); }
void Form1::Command4_Click() { Boxes->stepMonth(-1); }
void Form1::Command5_Click() { Boxes->stepDay(1); }
void Form1::Command6_Click() { Boxes->stepDay(-1); }

// Writes the boxes at once but not the table, which returns to the present with the next Timer1
// tick.
void Form1::Command7_Click() {
  charts::ChooseRealTime(Timer1, Timer2, Command7, Command8);
  const platform::CivilTime now = platform::Clock::now();
  Boxes->write(now.month, now.day);
}

void Form1::Command8_Click() { charts::ChooseTimeLapse(Timer1, Timer2, Command7, Command8); }
void Form1::Text6_Change() { Boxes->MonthChange(); }
void Form1::Text8_Change() { Boxes->DayChange(); }

}  // namespace stavemire
