/*
 * Builds a dial window and carries its ticks from a timer to the screen. The clock's timer and the
 * pad's timer each turn their moment into a ClockTick, and both end in RunTick, which draws the
 * hand, writes the branch and hands over to the derived window's ShowTick. The dial and the figure
 * at the right are kept as drawing functions that take a pixel ratio, so a picture can be drawn
 * again for another screen.
 */
#include "dialclock/dialwindow.h"

#include "meridianflow/hand.h"
#include "pictures/picturefiles.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/write.h"
#include "timepoints/meridianflow.h"

#include <QCloseEvent>

#include <utility>

namespace dialclock {

namespace {

QFont Gothic(double points) { return platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), points); }
QFont PGothic(double points) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points); }
QFont RowFont() { return platform::JapaneseFont(QStringLiteral("ＭＳ 明朝"), 12, true); }

}  // namespace

DialWindow::DialWindow(const DialWindowSetup& setup) : QWidget(nullptr), setup_(setup) {
  setObjectName(QString::fromUtf8(setup.carrier->ownerForm));
  // Closing the window also deletes it, so it has to be created with new, and a pointer kept
  // elsewhere dangles after the close unless it is guarded, as a QPointer is.
  setAttribute(Qt::WA_DeleteOnClose);
  build(setup);
  Pad = new charts::PadOwner(this, *setup.carrier, Timer1, Timer2);

  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer2, &platform::Timer::timeout, this, [this] { Timer2_Timer(); });
  const std::pair<QPushButton*, void (DialWindow::*)()> buttons[] = {
      {Command1, &DialWindow::Command1_Click}, {Command3, &DialWindow::Command3_Click},
      {Command4, &DialWindow::Command4_Click}, {Command5, &DialWindow::Command5_Click},
      {Command6, &DialWindow::Command6_Click}, {Command7, &DialWindow::Command7_Click},
      {Command8, &DialWindow::Command8_Click},
  };
  // The lambda copies the member pointer, because the table is a local that is gone once the
  // constructor returns.
  for (const auto& [button, handler] : buttons)
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  // Comes last because it recolours Command7, which build has to have created.
  Form_Load();
}

DialWindow::~DialWindow() = default;

void DialWindow::build(const DialWindowSetup& setup) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(setup.caption);
  platform::FixAndCentre(this, 9870, setup.clientHeight);
  platform::SetBackColor(this, Qt::black);

  Surface = new charts::ChartSurface(this);
  Surface->setObjectName(QStringLiteral("Picture"));
  platform::PlaceTwips(Surface, 0, 0, 9870, setup.clientHeight);
  // This dial shows first; a start file named in the setup replaces it in Form_Load.
  if (setup.ownDial) showDial(setup.ownDial);

  Text1 = AddRowField(QStringLiteral("Text1"), 195, 0, 390, QStringLiteral("子"));
  AddUnit(1, QStringLiteral("時"), 600, 45);

  const QColor face = platform::VbColor(platform::kButtonFace);
  const QFont gothic = Gothic(9);
  Command7 = platform::MakeButton(this, QStringLiteral("Command7"), QStringLiteral("ﾘｱﾙﾀｲﾑ"), 120, 360, 885, 300,
                                  gothic, face);
  Command8 = platform::MakeButton(this, QStringLiteral("Command8"), QStringLiteral("経  時"), 990, 360, 885, 300,
                                  gothic, face);
  // Each entry holds the address of a button member, so the loop can fill the member in. The order
  // ties three things together: entry 0 becomes Command3 and stands at dialButtons[0], entry 3
  // becomes Command6 at dialButtons[3].
  const std::array<std::pair<QPushButton**, const char*>, 4> dials{
      {{&Command3, "十二時辰"}, {&Command4, "子午流注"}, {&Command5, "後天易図"}, {&Command6, "dremmock"}}};
  for (std::size_t i = 0; i < dials.size(); ++i) {
    const QPoint at = setup.dialButtons[i];
    *dials[i].first = platform::MakeButton(this, QStringLiteral("Command%1").arg(i + 3), QString::fromUtf8(dials[i].second),
                                           at.x(), at.y(), 885, 300, gothic, face);
  }
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 4485, 75,
                                  setup.closeWidth, 300, gothic, face);

  // The box reaches to 5355 + 4650 = 10005 twips, 135 past the client width of 9870, so the window
  // cuts off its right edge.
  Picture1 = platform::MakePictureBox(this, QStringLiteral("Picture1"), 5355, -60, 4650, 8055,
                                      platform::VbColor(0x404040));
  Picture1->setBorder(false);
}

platform::Label* DialWindow::AddUnit(int index, const QString& caption, int left, int top) {
  return Label2.at(static_cast<std::size_t>(index)) =
             platform::MakeLabel(this, QStringLiteral("Label2(%1)").arg(index), caption, left, top, 315, 285,
                                 RowFont(), Qt::black, Qt::white);
}

QLineEdit* DialWindow::AddRowField(const QString& name, int left, int top, int width, const QString& widest) {
  QLineEdit* field = platform::MakeTextBox(this, name, left, top, width, 315, RowFont());
  platform::FitTextBoxFont(field, widest);
  return field;
}

platform::Label* DialWindow::AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                                      int height, double points) {
  return platform::MakeLabel(this, name, caption, left, top, width, height, PGothic(points), Qt::black, Qt::white,
                             Qt::AlignLeft | Qt::AlignTop);
}

QLineEdit* DialWindow::AddField(const QString& name, int left, int top, int width, int height, double points,
                                const QString& widest) {
  QLineEdit* field = platform::MakeTextBox(this, name, left, top, width, height, PGothic(points));
  platform::FitTextBoxFont(field, widest);
  return field;
}

void DialWindow::Form_Load() {
  if (setup_.startDialFile) loadDial(setup_.startDialFile);
  platform::SetBackColor(Command7, platform::kChosenModeColour);
}

// The source moves into the surface's callback and runs for the ratio it is given; dial_ keeps the
// image drawn last. A later call replaces the source.
void DialWindow::showDial(charts::ChartSurface::PictureSource draw) {
  Surface->setPicture([this, draw = std::move(draw)](qreal ratio) {
    dial_ = draw(ratio);
    return dial_;
  });
}

// The folder is looked up now and copied, but only the pointer to the name is captured. The text
// must therefore outlive the picture, as a string literal does; a temporary buffer would dangle at
// the next redraw.
void DialWindow::loadDial(const char* name) {
  showDial([folder = platform::ProgramFolder(), name](qreal ratio) {
    return pictures::LoadPictureFile(folder, QString::fromUtf8(name), ratio);
  });
}

void DialWindow::Command3_Click() { loadDial(kDoubleHoursDial); }
void DialWindow::Command4_Click() { loadDial(kMeridianFlowDial); }
void DialWindow::Command5_Click() { loadDial(kLaterHeavenDial); }
void DialWindow::Command6_Click() { loadDial(kOrganQiDial); }

void DialWindow::Command7_Click() { Pad->RealTimeClick(); }
void DialWindow::Command8_Click() { Pad->TimeLapseClick(); }

void DialWindow::Command1_Click() { close(); }

void DialWindow::Timer1_Timer() {
  RunTick(ComputeClockTick({charts::TickSource::kClock, platform::Clock::now(), setup_.title}));
}

// With no moment to show, the tick is skipped whole and the window keeps what the last one left.
void DialWindow::Timer2_Timer() {
  const auto moment = padMoment();
  if (!moment) return;
  RunTick(ComputeClockTick({charts::TickSource::kPad, *moment, setup_.title}));
}

// A reading that gives no whole moment leaves lastPadMoment_ as it was, so the last good moment
// goes on being shown. The result is empty only until a first reading succeeds.
std::optional<platform::CivilTime> DialWindow::padMoment() {
  // Reading the boxes creates the pad again, hidden and filled from the clock, when its
  // window frame closed it.
  if (const auto read = Pad->pad().fields->wholeMoment()) lastPadMoment_ = read;
  return lastPadMoment_;
}

// The old hand is cleared before the new one is drawn, or the strokes would pile up. Without a
// place the branch and the figure stay as they are, while the hand still moves. ShowTick runs
// last, so a derived window can write over what was set here.
void DialWindow::RunTick(const ClockTick& tick) {
  Surface->clearDrawing();
  setWindowTitle(QString::fromStdString(tick.caption));
  if (tick.place) platform::Write(Text1, timepoints::kFlow[static_cast<std::size_t>(*tick.place)].branch);
  Surface->drawLine(tick.hand, meridianflow::DoubleHourHandColour(), meridianflow::kDoubleHourHand.width);
  // A double hour lasts two hours: its figure is drawn when it changes, not at every tick
  // (it keeps following the window's screen by itself).
  if (const std::optional<int> place = tick.place; place && place != shownPlace_) {
    // shownPlace_ is empty at first, so the first place is drawn. After that 23:30 and 00:30 are
    // both place 10 and share one drawing, and 01:00, place 11, brings the next. The callback
    // copies the place because it can run again after this tick has ended.
    shownPlace_ = place;
    Picture1->drawRatioPicture([this, place](qreal ratio) { return FigurePicture(*place, ratio); });
  }
  ShowTick(tick);
}

// Deletion after a close waits for the event loop, so both timers stop first; otherwise a tick
// could still run on the closed window.
void DialWindow::closeEvent(QCloseEvent* event) {
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
  event->accept();
}

}  // namespace dialclock
