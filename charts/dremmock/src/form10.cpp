/*
 * Lays out the chart window and turns timer ticks into what it shows. Both ticks take the same
 * route: a moment from the clock or the pad goes into ComputeChartTick, and ApplyChartTick writes
 * the result to the caption, boxes and surface named by targets(). The mode buttons hand over to
 * PadOwner, which switches the two timers, while the region buttons replace the picture under the
 * hand. The controls must be built before the signals are connected and before Form_Load paints
 * them.
 */
#include "dremmock/form10.h"

#include "chartcommon/charttick.h"
#include "platform/clock.h"
#include "platform/loadonuse.h"
#include "platform/look.h"

namespace dremmock {

namespace {

// Ends in a full-width space, since the ticks append the date straight after it. The text is UTF-8
// and has to be decoded as such.
constexpr const char* kTitle = "dremmock　";

QFont gothic(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), points, bold); }
QFont pgothic(double points) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points); }

platform::Label* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h,
                       const QFont& font, const QColor& fore) {
  platform::Label* label = platform::MakeLabel(parent, name, caption, l, t, w, h, font, Qt::black, fore);
  // Lets the chart picture show through around the letters.
  label->setTransparent(true);
  return label;
}

}  // namespace

Form10::Form10(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form10"));
  // Closing the window also deletes it once events run, so a pointer to it must not be kept past
  // close().
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  Pad = new charts::PadOwner(this, charts::carriers::kDremmock, Timer1, Timer2);

  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer2, &platform::Timer::timeout, this, [this] { Timer2_Timer(); });
  // Pairs each button with its member function, so that one loop can connect them all.
  const std::pair<QPushButton*, void (Form10::*)()> buttons[] = {
      {Command1, &Form10::Command1_Click}, {Command2, &Form10::Command2_Click}, {Command4, &Form10::Command4_Click},
      {Command5, &Form10::Command5_Click}, {Command6, &Form10::Command6_Click},
  };
  // The handler is captured by value because the table disappears when the constructor returns,
  // long before a click.
  for (const auto& [button, handler] : buttons)
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  connect(Label10, &platform::Label::clicked, this, [this] { Label10_Click(); });
}

// Withdraws the window from the load-on-use record, so that current() gives nullptr afterwards and
// not a dead pointer.
Form10::~Form10() { platform::LoadOnUse<Form10>::Forget(this); }

Form10* Form10::current() { return platform::LoadOnUse<Form10>::IfLoaded(); }

Form10& Form10::Open() { return platform::LoadOnUse<Form10>::OpenStart(); }

void Form10::build() {
  setWindowTitle(QString::fromUtf8(kTitle));
  // CustomizeWindowHint drops the default decorations, so the title bar gets just the parts listed
  // and has no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // Sizes are in twips, 15 to the pixel: 10500 by 8280 is 700 by 552 pixels.
  platform::FixAndCentre(this, 10500, 8280);
  platform::SetBackColor(this, Qt::black);

  // The picture fills the client area under every control.
  Surface = new charts::ChartSurface(this);
  // Qt stacks later siblings above earlier ones, so the surface has to be made before the boxes,
  // labels and buttons or it would hide them.
  Surface->setObjectName(QStringLiteral("Picture"));
  platform::PlaceTwips(Surface, 0, 0, 10500, 8280);
  platform::SetBackColor(Surface, Qt::black);

  Text4 = platform::MakeTextBox(this, QStringLiteral("Text4"), 300, 100, 650, 360, gothic(12, true));
  // The sample ends in a space because one of the term methods writes the name with a trailing
  // space.
  platform::FitTextBoxFont(Text4, QStringLiteral("白露 "));
  Label4_1 = label(this, QStringLiteral("Label4(1)"), QStringLiteral("の"), 945, 195, 285, 270, pgothic(8.25), Qt::black);
  Text5 = platform::MakeTextBox(this, QStringLiteral("Text5"), 1170, 100, 345, 350, gothic(12, true));
  platform::FitTextBoxFont(Text5, QStringLiteral("16"));
  Label4_2 = label(this, QStringLiteral("Label4(2)"), QStringLiteral("日目"), 1560, 180, 375, 285, pgothic(8.25),
                   Qt::black);
  const QColor face = platform::VbColor(platform::kButtonFace);
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("ﾘｱﾙﾀｲﾑ"), 1985, 75, 1100, 360,
                                  pgothic(9.75), face);
  Command2 = platform::MakeButton(this, QStringLiteral("Command2"), QStringLiteral("経時"), 3070, 75, 1100, 360,
                                  gothic(9.75), face);
  const QColor red = platform::VbColor(0x0000C0);
  Label2_0 = label(this, QStringLiteral("Label2(0)"), QStringLiteral("太陽黄経"), 210, 525, 900, 255, gothic(9.75), red);
  Text1 = platform::MakeTextBox(this, QStringLiteral("Text1"), 1050, 495, 1080, 240, pgothic(9.75));
  Label10 = label(this, QStringLiteral("Label10"), QStringLiteral("閉じる"), 9510, 135, 780, 360, pgothic(12), red);
  Command4 = platform::MakeButton(this, QStringLiteral("Command4"), QStringLiteral("本州九州四国"), 6100, 7665, 1600, 450,
                                  gothic(9), face);
  Command5 = platform::MakeButton(this, QStringLiteral("Command5"), QStringLiteral("沖縄奄美"), 7700, 7665, 1300, 450,
                                  gothic(9), face);
  Command6 = platform::MakeButton(this, QStringLiteral("Command6"), QStringLiteral("北海道"), 9000, 7665, 1300, 450,
                                  gothic(9), face);
}

void Form10::Form_Load() {
  // Just the two chosen buttons are painted; the others keep the system colour until a click
  // repaints them.
  platform::SetBackColor(Command1, platform::kChosenModeColour);
  platform::SetBackColor(Command4, platform::kChosenModeColour);
  region_ = pictures::OrganQiRegion::kHonshu;
  Surface->setPicture([](qreal ratio) { return pictures::OrganQiChartPicture(pictures::OrganQiRegion::kHonshu, ratio); });
}

// The last three are the boxes for longitude, term and day, in that order. They share a type, so a
// swap would compile and fill the wrong boxes.
charts::ChartTickTargets Form10::targets() { return {this, Surface, charts::kDremmockHand, Text1, Text4, Text5}; }

void Form10::Timer1_Timer() {
  // The term method is read again on each tick, so a changed setting shows at the next one without
  // reopening the window.
  const charts::ChartTickInput in{charts::TickSource::kClock, platform::Clock::now(), charts::ReadTermMethod(), kTitle};
  charts::ApplyChartTick(charts::ComputeChartTick(in), targets());
}

void Form10::Timer2_Timer() {
  // A pad that has never held a readable moment leaves the window as it is.
  const auto moment = Pad->padMoment();
  // padMoment() reads the boxes, falls back to the last readable moment, and loads a hidden pad if
  // the old one was closed.
  if (!moment) return;
  // The source matters beyond the moment: a pad tick writes a caption such as 2039年5月5日 with no
  // time, and clears the old hand first.
  const charts::ChartTickInput in{charts::TickSource::kPad, *moment, charts::ReadTermMethod(), kTitle};
  charts::ApplyChartTick(charts::ComputeChartTick(in), targets());
}

void Form10::Command1_Click() { Pad->RealTimeClick(); }
void Form10::Command2_Click() { Pad->TimeLapseClick(); }

void Form10::chooseRegion(pictures::OrganQiRegion region, QPushButton* chosen) {
  region_ = region;
  // Setting a picture also removes the hand, which returns with the next tick. The region is
  // captured by value because the function may run after this call has ended.
  Surface->setPicture([region](qreal ratio) { return pictures::OrganQiChartPicture(region, ratio); });
  for (QPushButton* b : {Command4, Command5, Command6}) platform::SetBackColor(b, b == chosen ? platform::kChosenModeColour : platform::kNotChosenModeColour);
}

void Form10::Command4_Click() { chooseRegion(pictures::OrganQiRegion::kHonshu, Command4); }
void Form10::Command5_Click() { chooseRegion(pictures::OrganQiRegion::kOkinawa, Command5); }
void Form10::Command6_Click() { chooseRegion(pictures::OrganQiRegion::kHokkaido, Command6); }

// The pad goes with the window, as PadOwner closes it when its owner closes.
void Form10::Label10_Click() { close(); }

}  // namespace dremmock
