/*
 * Builds a chart window from a layout record and keeps a hand and a longitude current on it. Both
 * timers end in one shared tick, which computes a view for a moment and applies it to the targets
 * the constructor stored; one timer passes the clock's moment, the other the pad's when there is
 * one. The constructor leaves the picture unset, so Form_Load has to follow it. Closing deletes
 * the window, so it must be created on the heap.
 */
#include "picturechart/picturechart.h"

#include "pictures/picturefiles.h"
#include "platform/desktop.h"
#include "platform/look.h"

#include <QPixmap>

namespace charts {

namespace {

QFont gothic(double points) { return platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), points); }

}  // namespace

PictureChart::PictureChart(const PictureChartLayout& layout, QWidget* parent) : QWidget(parent), layout_(layout) {
  setObjectName(QString::fromUtf8(layout.carrier.ownerForm));
  setWindowTitle(QString::fromUtf8(layout.caption));
  setAttribute(Qt::WA_DeleteOnClose);
  // A fixed single border with a minimise box and no maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  platform::FixAndCentre(this, layout.width, layout.height);
  const QColor back = platform::VbColor(layout.backColour);
  platform::SetBackColor(this, back);

  Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("リアルタイム"), 165, 60);
  Command2 = makeButton(QStringLiteral("Command2"), QStringLiteral("経時変化"), 1785, 60);
  Label1 = platform::MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("黄経"), 3480, 105, 405, 240, gothic(9),
                               back, Qt::white);
  Label1->setToolTip(QStringLiteral("春分が０度，夏至が９０度，秋分が１８０度，冬至が２７０度。"));
  Text6 = platform::MakeTextBox(this, QStringLiteral("Text6"), 3855, 60, 840, 225, font());
  Label4_3 = platform::MakeLabel(this, QStringLiteral("Label4(3)"), QStringLiteral("度"), 4785, 105, 330, 240,
                                 gothic(9), back, Qt::white);
  Label10 = platform::MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("閉じる"), layout.closeLeft,
                                layout.closeTop, 855, 360, gothic(12), back, platform::VbColor(0x00FFFF));

  Picture1 = new ChartSurface(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->move(platform::Twips(layout.pictureLeft), platform::Twips(layout.pictureTop));
  // Picture1 is created after the buttons and labels and would lie over them; lowering it keeps
  // them visible and clickable where they overlap.
  Picture1->lower();

  Pad = new PadOwner(this, layout.carrier, Timer1, Timer2);
  // Filled only here because it takes Picture1 and Text6, which must already exist.
  targets_ = ChartTickTargets{this, Picture1, layout.hand, Text6, nullptr, nullptr};

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Label10, &platform::Label::clicked, this, [this] { Label10_Click(); });
  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer2, &platform::Timer::timeout, this, [this] { Timer2_Timer(); });
}

PictureChart::~PictureChart() {
  // Stops the ticks while the widgets they draw on still exist; the children go later, in
  // QWidget's destructor.
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
}

QPushButton* PictureChart::makeButton(const QString& name, const QString& caption, int left, int top) {
  return platform::MakeButton(this, name, caption, left, top, 1635, 255, gothic(9),
                              platform::VbColor(platform::kButtonFace));
}

void PictureChart::Form_Load() {
  loadPicture(QString::fromUtf8(layout_.pictureFile));
  platform::SetBackColor(Command1, platform::kChosenModeColour);
}

void PictureChart::loadPicture(const QString& file) {
  // Folder and file are captured by value because the loader can be called again, with another
  // pixel ratio, after this method has returned.
  Picture1->setPicture([folder = platform::ProgramFolder(), file](qreal ratio) {
    return pictures::LoadPictureFile(folder, file, ratio);
  });
  // Sized in window pixels, not picture pixels: a 976 × 958 picture at ratio 2 gives a 488 × 479
  // widget.
  Picture1->resize(Picture1->picture().deviceIndependentSize().toSize());
}

void PictureChart::Command1_Click() { Pad->RealTimeClick(); }
void PictureChart::Command2_Click() { Pad->TimeLapseClick(); }

void PictureChart::Timer1_Timer() { tick(TickSource::kClock, platform::Clock::now()); }

void PictureChart::Timer2_Timer() {
  // Without a moment from the pad no tick runs, and the hand, longitude and caption stay as they
  // are.
  if (const auto moment = Pad->padMoment()) tick(TickSource::kPad, *moment);
}

void PictureChart::tick(TickSource source, const platform::CivilTime& moment) {
  // No term method: the chart shows the longitude and the hand only.
  ChartTickView view = ComputeChartTick({source, moment, std::nullopt, layout_.tickTitle});
  // Set for either source, so that the new hand replaces the last one instead of being added to
  // it.
  view.clear = true;
  ApplyChartTick(view, targets_);
}

void PictureChart::Label10_Click() {
  // Closing the window closes the pad with it, and the program ends with its main window.
  close();
}

}  // namespace charts
