/*
 * Builds a fixed-size window in which five picture strips slide up and down behind two fixed
 * lines, so that the wanted day lies between them. Both timers end in placeStrips with a day
 * number: Timer1 takes it from the clock and also writes the month and day boxes, Timer2 takes it
 * from the boxes. The arrow buttons change only the boxes; the strips follow at Timer2's next
 * tick, while a tick of Timer1 writes the clock's date over the change. The widgets must be built
 * before the boxes' rules are attached and before Form_Load fills the strips.
 */
#include "roze/form2.h"

#include "chartcommon/modebuttons.h"
#include "pictures/phenology.h"
#include "pictures/picturefiles.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/loadonuse.h"
#include "platform/look.h"
#include "roze/strips.h"

#include <QPainter>

namespace roze {

namespace {

// The window is laid out in pixels; the control builders take twips.
constexpr int kTwips = 15;

QFont face(const char* name, double points, bool bold = false) {
  return platform::JapaneseFont(QString::fromUtf8(name), points, bold);
}

// Takes its position in pixels relative to the parent and sizes itself to the caption in the given
// font, with 4 pixels to spare in width and 1 in height. A changed caption or font therefore
// changes the label's size.
platform::Label* label(QWidget* parent, const QString& name, const QString& caption, int x, int y, const QFont& font,
                       const QColor& back, const QColor& fore, bool transparent) {
  const int width = QFontMetrics(font).horizontalAdvance(caption) + 4;
  const int height = QFontMetrics(font).height() + 1;
  platform::Label* l = platform::MakeLabel(parent, name, caption, x * kTwips, y * kTwips, width * kTwips,
                                           height * kTwips, font, back, fore);
  l->setTransparent(transparent);
  return l;
}

platform::SpinButton* arrow(QWidget* parent, const QString& name, platform::SpinButton::Direction direction, int x,
                            int y) {
  auto* b = new platform::SpinButton(direction, parent);
  b->setObjectName(name);
  b->setFont(face("ＭＳ Ｐゴシック", 7));
  // Plain pixels, unlike the builders in label and strip, which expect twips.
  b->setGeometry(x, y, 18, 18);
  return b;
}

// The size is final for the legend and the date scale; Form_Load resizes the strips that come from
// files to their pictures.
platform::PictureBox* strip(QWidget* parent, const QString& name, int x, int y, const QSize& size) {
  auto* box = platform::MakePictureBox(parent, name, x * kTwips, y * kTwips, size.width() * kTwips,
                                       size.height() * kTwips, Qt::white);
  box->setBorder(false);
  return box;
}

// The today band's two lines: Line1 at y = 237 from x = 82 to 650, Line2 at y = 249 from
// x = 81 to 650, in window pixels.
class TodayBand : public QWidget {
 public:
  explicit TodayBand(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TodayLines"));
    // Clicks pass through the band to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Just covers both lines: 570 pixels from x = 81 to 650 and 13 rows from y = 237 to 249.
    // Moving a line means changing this rectangle too, or the line is cut off.
    setGeometry(81, 237, 570, 13);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // Painting uses the widget's own coordinates, so its position is taken off the window's: this
    // line runs from (1, 0) to (569, 0), the next from (0, 12) to (569, 12).
    p.drawLine(82 - x(), 237 - y(), 650 - x(), 237 - y());
    p.drawLine(81 - x(), 249 - y(), 650 - x(), 249 - y());
  }
};

}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form2"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Must come first: it creates Text3 and Text4, which MonthDayBoxes takes, and the buttons
  // connected below.
  build();
  Boxes = new charts::MonthDayBoxes(Text3, Text4, this);

  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer2, &platform::Timer::timeout, this, [this] { Timer2_Timer(); });
  const std::pair<QAbstractButton*, void (Form2::*)()> buttons[] = {
      {Command1, &Form2::Command1_Click}, {Command3, &Form2::Command3_Click}, {Command4, &Form2::Command4_Click},
      {Command5, &Form2::Command5_Click}, {Command6, &Form2::Command6_Click}, {Command7, &Form2::Command7_Click},
      {Command8, &Form2::Command8_Click},
  };
  // The handler is captured by value because the table is local to the constructor, while the
  // connections last as long as the window.
  for (const auto& [button, handler] : buttons)
    connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
}

// Takes the window out of the holder, so that current() gives nullptr afterwards and not a pointer
// to a deleted window.
Form2::~Form2() { platform::LoadOnUse<Form2>::Forget(this); }

Form2* Form2::current() { return platform::LoadOnUse<Form2>::IfLoaded(); }

Form2& Form2::Open() { return platform::LoadOnUse<Form2>::OpenStart(); }

void Form2::build() {
  setWindowTitle(QStringLiteral("fennowick"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // 680 × 484 pixels, passed as 10200 × 7260 twips.
  platform::FixAndCentre(this, 680 * kTwips, 484 * kTwips);
  const QColor face3d = platform::VbColor(platform::kButtonFace);
  platform::SetBackColor(this, face3d);

  // The strips first, so that the lines and the frames lie over them.
  using pictures::PhenologyStrip;
  Image4 = strip(this, QStringLiteral("Image4"), 20, 84, pictures::kPhenologyLegendSize);
  // The moving strips start at y = 0 and differ only in their column; the first tick gives them
  // their common top.
  Image1 = strip(this, QStringLiteral("Image1"), 81, 0, pictures::PhenologyStripSize(PhenologyStrip::Plants));
  Image2 = strip(this, QStringLiteral("Image2"), 268, 0, pictures::PhenologyStripSize(PhenologyStrip::Animals));
  Image5 = strip(this, QStringLiteral("Image5"), 453, 0, pictures::kDateScaleSize);
  Image3 = strip(this, QStringLiteral("Image3"), 481, 0, pictures::PhenologyStripSize(PhenologyStrip::Climate));
  Image6 = strip(this, QStringLiteral("Image6"), 622, 0, pictures::PhenologyStripSize(PhenologyStrip::Terms));
  TodayLines = new TodayBand(this);

  const QFont gothic9 = face("ＭＳ Ｐゴシック", 9);
  // The frames are created after the strips and so hide what runs past the chart area. The top one
  // ends at y = 65 and the bottom one starts at y = 439, which leaves the strips visible between
  // them.
  TopFrame = platform::MakeFrame(this, QStringLiteral("Frame1"), QString(), 2 * kTwips, -3 * kTwips, 678 * kTwips,
                                 68 * kTwips, gothic9, Qt::black, face3d);
  BottomFrame = platform::MakeFrame(this, QStringLiteral("Frame2"), QString(), 5 * kTwips, 439 * kTwips,
                                    674 * kTwips, 66 * kTwips, gothic9, Qt::black, face3d);
  // The top bar's controls, placed in window pixels.
  QWidget* bar = TopFrame;
  // Turns window pixels into the frame's own coordinates. The frame stands at (2, -3), so window
  // point (21, 12) becomes (19, 15); if the frame is moved, these two numbers must change with it.
  const auto at = [](int x, int y) { return QPoint(x - 2, y + 3); };
  const auto place = [&](QWidget* w, int x, int y, int width, int height) {
    // Replaces the position 0, 0 that the text boxes and push buttons are given when they are
    // made.
    w->setGeometry(QRect(at(x, y), QSize(width, height)));
  };
  Command3 = arrow(bar, QStringLiteral("Command3"), platform::SpinButton::Direction::Up, at(21, 12).x(), at(21, 12).y());
  Command4 = arrow(bar, QStringLiteral("Command4"), platform::SpinButton::Direction::Down, at(21, 34).x(), at(21, 34).y());
  Text3 = platform::MakeTextBox(bar, QStringLiteral("Text3"), 0, 0, 25 * kTwips, 23 * kTwips, face("ＭＳ ゴシック", 12, true),
                                Qt::AlignCenter);
  place(Text3, 42, 21, 25, 23);
  MonthLabel = label(bar, QStringLiteral("Label1"), QStringLiteral("月"), at(67, 25).x(), at(67, 25).y(), gothic9, face3d,
                     Qt::black, true);
  Command5 = arrow(bar, QStringLiteral("Command5"), platform::SpinButton::Direction::Up, at(84, 13).x(), at(84, 13).y());
  Command6 = arrow(bar, QStringLiteral("Command6"), platform::SpinButton::Direction::Down, at(84, 34).x(), at(84, 34).y());
  Text4 = platform::MakeTextBox(bar, QStringLiteral("Text4"), 0, 0, 25 * kTwips, 23 * kTwips, face("ＭＳ ゴシック", 12, true),
                                Qt::AlignCenter);
  place(Text4, 104, 21, 25, 23);
  DayLabel = label(bar, QStringLiteral("Label2"), QStringLiteral("日"), at(132, 24).x(), at(132, 24).y(), gothic9, face3d,
                   Qt::black, true);
  Command7 = platform::MakeButton(bar, QStringLiteral("Command7"), QStringLiteral("ﾘｱﾙﾀｲﾑ"), 0, 0, 57 * kTwips,
                                  23 * kTwips, gothic9, face3d);
  place(Command7, 156, 23, 57, 23);
  Command8 = platform::MakeButton(bar, QStringLiteral("Command8"), QStringLiteral("経時変化"), 0, 0, 57 * kTwips,
                                  23 * kTwips, gothic9, face3d);
  place(Command8, 212, 23, 57, 23);
  Command1 = platform::MakeButton(bar, QStringLiteral("Command1"), QStringLiteral("閉じる"), 0, 0, 50 * kTwips,
                                  23 * kTwips, gothic9, face3d);
  place(Command1, 615, 23, 50, 23);
  const QFont heading = face("ＭＳ Ｐゴシック", 9, true);
  PlantsHeading = label(bar, QStringLiteral("Label3"), QStringLiteral("植　物"), at(149, 50).x(), at(149, 50).y(), heading,
                        face3d, platform::VbColor(0x008000), true);
  AnimalsHeading = label(bar, QStringLiteral("Label4"), QStringLiteral("動　物"), at(329, 50).x(), at(329, 50).y(),
                         heading, face3d, platform::VbColor(0x0000FF), true);
  ClimateHeading = label(bar, QStringLiteral("Label5"), QStringLiteral("気候推移"), at(517, 50).x(), at(517, 50).y(),
                         heading, face3d, platform::VbColor(0xFF0000), true);
  // The three legends are not transparent, because their background is the sample of the colour
  // they explain: green, yellow and light red, given as blue, green, red.
  NormalLegend = label(bar, QStringLiteral("Label6"), QStringLiteral(" 平年並"), at(455, 18).x(), at(455, 18).y(), gothic9,
                       platform::VbColor(0x00FF00), Qt::black, false);
  SlightLegend = label(bar, QStringLiteral("Label7"), QStringLiteral(" やや早遅"), at(503, 18).x(), at(503, 18).y(),
                       gothic9, platform::VbColor(0x00FFFF), Qt::black, false);
  FarLegend = label(bar, QStringLiteral("Label8"), QStringLiteral("やや早遅"), at(480, 32).x(), at(480, 32).y(), gothic9,
                    platform::VbColor(0x8080FF), Qt::black, false);

  // Written before MonthDayBoxes exists, so its rules do not run on these starting texts. They
  // stand until the first tick of Timer1 writes the clock's date.
  Text3->setText(QStringLiteral("12"));
  Text4->setText(QStringLiteral("30"));
}

void Form2::Form_Load() {
  const QString folder = platform::ProgramFolder();
  const auto load = [&](platform::PictureBox* box, const char* name) {
    // The loader may run again for another pixel ratio, so it keeps its own copy of the folder.
    // The name can stay a bare pointer because the calls below pass string literals.
    box->drawRatioPicture(
        [folder, name](qreal ratio) { return pictures::LoadPictureFile(folder, QString::fromUtf8(name), ratio); });
    // The strips are placed by counting twelve window rows a day, so the box takes the picture's
    // size in window pixels even when the picture itself holds more.
    box->resize(box->picture().deviceIndependentSize().toSize());
  };
  load(Image1, "0植物季節.bmp");
  load(Image2, "0動物季節.bmp");
  load(Image3, "0気候推移.bmp");
  load(Image6, "0２４節気.BMP");
  // The legend and the date scale are the program's own, drawn for the screen's pixels.
  Image4->drawRatioPicture(pictures::PhenologyLegendPicture);
  // Neither box is resized here, as build() already gave both the fixed sizes of their pictures.
  Image5->drawRatioPicture(pictures::DateScalePicture);
  Image1->move(Image1->x(), 0);
  platform::SetBackColor(Command7, platform::kChosenModeColour);
}

// Gives the strips one common top, which keeps their days level with each other; Image4 is left
// out because the legend stays put. Day 126 gives -12 × 126 - 253 + 24 = -1741, and that day's
// first row, 466 + 1512 = 1978, then lands on y = 237, the upper line.
void Form2::placeStrips(int dayNumber) {
  const int top = StripTopForDay(dayNumber);
  for (platform::PictureBox* box : {Image1, Image2, Image3, Image5, Image6}) box->move(box->x(), top);
}

// Image1 can stand for the others because placeStrips moves them together; before the first tick
// this is 0.
int Form2::stripTop() const { return Image1->y(); }

void Form2::Timer1_Timer() {
  // Read once, so that the boxes and the strips show the same date even when the tick falls at
  // midnight.
  const platform::CivilTime now = platform::Clock::now();
  // The boxes take the date as their rules leave it (29 February as 1 March), so that a tick
  // does not write 2/29 to have the rules carry it to 3/1 again every second.
  const charts::MonthDay shown = charts::SettleMonthDay(now.month, now.day);
  Boxes->write(shown.month, shown.day);
  // The clock's day, not the boxes': 29 February lies on the band of 1 March.
  placeStrips(charts::CommonYearDayNumber(now.month, now.day));
}

// Reads the boxes afresh at each tick, so typed text and arrow steps take effect in the same way,
// without any signal from the boxes.
void Form2::Timer2_Timer() {
  // Boxes that do not read as numbers leave the strips where they are.
  if (const auto date = Boxes->date()) placeStrips(charts::CommonYearDayNumber(date->month, date->day));
}

// Closing also deletes the window, through the attribute set in the constructor.
void Form2::Command1_Click() { close(); }
void Form2::Command3_Click() { Boxes->stepMonth(1); }
void Form2::Command4_Click() { Boxes->stepMonth(-1); }
void Form2::Command5_Click() { Boxes->stepDay(1); }
void Form2::Command6_Click() { Boxes->stepDay(-1); }
// Both mode calls take the timers and buttons in the same order, real time first, whichever mode
// is chosen.
void Form2::Command7_Click() { charts::ChooseRealTime(Timer1, Timer2, Command7, Command8); }
void Form2::Command8_Click() { charts::ChooseTimeLapse(Timer1, Timer2, Command7, Command8); }
void Form2::Text3_Change() { Boxes->MonthChange(); }
void Form2::Text4_Change() { Boxes->DayChange(); }

}  // namespace roze
