/*
 * Builds the chart's window and keeps it current. The constructor lays out the diagram, the top
 * row and the side panels at fixed places in twips, then joins the timers and buttons to their
 * handlers. A tick of Timer1 or Timer2 has one FiveMovementsView computed, from the clock or from
 * the pad, and ShowView writes it into the controls and draws the hand. The pad owner moves the
 * window between the two timers. Closing by the frame or by 閉じる leads to endProgram, whose steps
 * run once.
 */
#include "fivephase/form105.h"

#include "chartcommon/charttick.h"
#include "chartcommon/modebuttons.h"
#include "hubpages/fivephasepage.h"
#include "realtime/weblinks.h"
#include "pictures/fivemovements.h"
#include "pictures/indicators.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/write.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

namespace fivephase {

namespace {

using platform::Label;

const QColor kBlack = Qt::black;
const QColor kWhite = Qt::white;
const QColor kCyan(0, 255, 255);
const QColor kLightCyan(128, 255, 255);
const QColor kHeading = kLightCyan;

QFont pgothic(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold); }
QFont gothic(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), points, bold); }
QFont pmincho(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐ明朝"), points, bold); }

// The boxes' face unless a row says otherwise.
QFont boxFont() { return pgothic(11.25); }

// A label at its place, as wide and high as its caption.
Label* label(QWidget* parent, const QString& caption, int left, int top, const QFont& font,
             const QColor& fore = kWhite) {
  // The 15 by 15 twips are only a starting size; adjustSize replaces them with the size of the
  // caption in its font.
  Label* l = platform::MakeLabel(parent, QString(), caption, left, top, 15, 15, font, kBlack, fore);
  l->adjustSize();
  return l;
}

QLineEdit* box(QWidget* parent, const QString& name, int left, int top, int width, int height, const QFont& font,
               const QColor& back = kWhite, const QColor& fore = kBlack, bool border = true,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  QLineEdit* b = platform::MakeTextBox(parent, name, left, top, width, height, font, align);
  b->setFrame(border);
  platform::SetBackColor(b, back);
  platform::SetForeColor(b, fore);
  return b;
}

using platform::Write;
using platform::WriteToolTip;

// The host qi of the six steps, for the guest-qi boxes' tooltips.
constexpr std::array<const char*, 6> kHostQi{"厥陰風木", "少陰君火", "少陽相火", "太陰湿土", "陽明燥金", "太陽寒水"};

// The guest-qi boxes are wider than their 585 twips, about the same centre, so that the four
// characters of a qi read in the boxes' own face.
constexpr int kGuestBoxWidth = 810;

// A surface that hands its clicks to the window's Picture1_Click.
class DiagramSurface : public charts::ChartSurface {
 public:
  // The callback is called without a test, so it must not be empty: calling an empty std::function
  // throws.
  DiagramSurface(QWidget* parent, std::function<void()> clicked)
      : charts::ChartSurface(parent), clicked_(std::move(clicked)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    // Qt sends the release to the widget that took the press, even when the pointer has left it,
    // so a press dragged off the diagram does not count as a click.
    if (rect().contains(event->position().toPoint())) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

// A picture shown at its place, drawn for the screen.
void arrow(QWidget* parent, int left, int top, int width, int height, QImage (*draw)(const QSize&)) {
  platform::PictureBox* p = platform::MakePictureBox(parent, QString(), left, top, width, height, kBlack);
  p->setBorder(false);
  p->drawPicture(draw);
}

// Fixes the trend, so that the picture function fits the plain one-argument function pointer that
// arrow takes.
QImage downArrow(const QSize& size) { return pictures::TrendArrowPicture(pictures::MoonTrend::Waning, size); }

}  // namespace

// The edition is kept by reference and read while building and on each tick, so it must outlive
// the window; the two constant editions do.
Form105::Form105(const Edition& edition, QWidget* parent) : QWidget(parent), edition_(edition) {
  setObjectName(QStringLiteral("Form105"));
  // Closing deletes the window, so it has to be created with new, as Open does, and nobody may
  // delete it again after a close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  platform::FixAndCentre(this, 9480, 7830);
  platform::SetBackColor(this, kBlack);
  // The diagram comes first: buildTop puts a caption inside Picture1, and Text16, created later as
  // its sibling, stacks above the diagram it overlaps.
  buildDiagram();
  buildTop();
  buildPanels();
  Pad = new charts::PadOwner(this, charts::carriers::kHalvostrand, Timer1, Timer2);

  // The window is the context object of these connections, so Qt drops them with it and no lambda
  // runs on a destroyed window.
  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer2, &platform::Timer::timeout, this, [this] { Timer2_Timer(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Label10, &Label::clicked, this, [this] { Label10_Click(); });
}

// The returned reference holds only until the window closes, because closing deletes it.
Form105& Form105::Open(const Edition& edition) {
  auto* form = new Form105(edition);
  form->Form_Load();
  platform::ShowStartWindow(form);
  return *form;
}

// Needs Picture1 to exist already, as the parent of the relation's caption.
void Form105::buildTop() {
  const QColor face = platform::VbColor(platform::kButtonFace);
  const QFont button = pgothic(9.75);
  Command3 = platform::MakeButton(this, QStringLiteral("Command3"), QStringLiteral("リアルタイム"), 120, 75, 1245, 375,
                                  button, face);
  Command4 = platform::MakeButton(this, QStringLiteral("Command4"), QStringLiteral("経時変化"), 1350, 75, 1245, 375,
                                  button, face);
  Label2_1 = platform::MakeLabel(this, QStringLiteral("Label2(1)"), QString::fromUtf8(edition_.editionLabel), 2715,
                                 150, 1020, 270, gothic(12), kBlack, kCyan);

  Text14 = box(this, QStringLiteral("Text14"), 3795, 120, 645, 315, pmincho(12));
  // The string is a sample of what the box must hold and is not put into it; a box that should
  // open with a text gets it through setText.
  platform::FitTextBoxFont(Text14, QStringLiteral("白露 "));
  label(this, QStringLiteral("の"), 4500, 180, pgothic(12));
  Text15 = box(this, QStringLiteral("Text15"), 4710, 105, 435, 315, pgothic(12), kWhite, kBlack, true, Qt::AlignCenter);
  platform::FitTextBoxFont(Text15, QStringLiteral("16"));
  label(this, QStringLiteral("日目"), 5190, 195, pgothic(12));

  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("解説"), 5655, 75, 675, 375, button,
                                  face);
  Command2 = platform::MakeButton(this, QStringLiteral("Command2"), QStringLiteral("五行図"), 6315, 75,
                                  edition_.command2Width, 375, button, face);

  label(this, QStringLiteral("太陽黄経"), 7695, 75, gothic(9.75), kCyan);
  // Wider than its 1320 twips, into the free room to its right, so that fifteen digits read.
  Text1 = box(this, QStringLiteral("Text1"), 7680, 360, 1740, 315, pgothic(12));
  platform::FitTextBoxFont(Text1, QStringLiteral("359.999999999999"));

  // The relation lies over the diagram's upper right corner, captioned inside the diagram.
  Text16 = box(this, QStringLiteral("Text16"), 5280, 570, 2220, 345, boxFont());
  platform::FitTextBoxFont(Text16, QStringLiteral("相生・六気中心　順化　"));
  // Places inside Picture1 count from its corner at 60, 420. The caption's 5220, 510 is therefore
  // 5280, 930 in the window: the same left edge as Text16 and just under its bottom at 570 + 345 =
  // 915.
  Label* caption = platform::MakeLabel(Picture1, QStringLiteral("運と気の関係"), QStringLiteral("運と気の関係"), 5220,
                                       510, 1935, 255, pgothic(9.75), kBlack, kWhite,
                                       Qt::AlignRight | Qt::AlignVCenter);
  caption->setToolTip(QStringLiteral("歳運と司天の関係を示す。すなわち、気候への影響の度合い。"));
  caption->setTransparent(true);
}

// All of this belongs to the window itself, to the right of the diagram, which ends at 60 + 7170 =
// 7230 twips.
void Form105::buildPanels() {
  label(this, QStringLiteral("五運勝復"), 7680, 885, pmincho(12), kHeading);
  label(this, QStringLiteral("勝気"), 7650, 1275, pgothic(14.25));
  Text17 = box(this, QStringLiteral("Text17"), 8175, 1185, 750, 390, pgothic(14.25));
  label(this, QStringLiteral("時位"), 8055, 1635, boxFont());
  Text18 = box(this, QStringLiteral("Text18"), 7740, 1845, 1140, 345, boxFont());
  platform::FitTextBoxFont(Text18, QStringLiteral("夏,長夏,秋"));
  label(this, QStringLiteral("鬱気"), 7695, 2670, pmincho(12));
  Text19 = box(this, QStringLiteral("Text19"), 8205, 2640, 615, 345, pmincho(12));
  label(this, QStringLiteral("復気"), 7680, 3540, pmincho(12));
  Text20 = box(this, QStringLiteral("Text20"), 8205, 3480, 615, 345, pmincho(12));
  label(this, QStringLiteral("時位"), 8085, 3885, boxFont());
  Text21 = box(this, QStringLiteral("Text21"), 7710, 4110, 1185, 345, boxFont());
  platform::FitTextBoxFont(Text21, QStringLiteral("四維,長夏 "));
  label(this, QStringLiteral("発気"), 7710, 4485, boxFont());
  Text22 = box(this, QStringLiteral("Text22"), 7710, 4740, 1170, 330, boxFont());
  for (QLineEdit* b : {Text17, Text19, Text20}) platform::FitTextBoxFont(b, QStringLiteral("木運"));

  // The arrows fill the gaps between the boxes, so they move with them: the first runs from 2235
  // to 2625, between Text18 (ends at 2190) and Text19 (starts at 2640), the second from 3060 to
  // 3465, between Text19 and Text20. The bracket stands to their right and spans the rows from 鬱気
  // to 発気.
  arrow(this, 8130, 2235, 300, 390, downArrow);
  arrow(this, 8130, 3060, 300, 405, downArrow);
  arrow(this, 8925, 2760, 450, 2160, pictures::BracketArrowPicture);

  label(this, QStringLiteral("六気勝復"), 7575, 5355, pmincho(12), kHeading);
  label(this, QStringLiteral("司天淫勝"), 7575, 5685, boxFont());
  label(this, QStringLiteral("⇒"), 7470, 5985, boxFont());
  Text23 = box(this, QStringLiteral("Text23"), 7725, 5955, 1020, 315, boxFont());
  label(this, QStringLiteral("之復"), 8775, 6000, boxFont());
  label(this, QStringLiteral("在泉淫勝"), 7590, 6330, boxFont());
  label(this, QStringLiteral("⇒"), 7440, 6645, boxFont());
  Text24 = box(this, QStringLiteral("Text24"), 7710, 6615, 1020, 315, boxFont());
  label(this, QStringLiteral("之復"), 8775, 6645, boxFont());
  for (QLineEdit* b : {Text23, Text24}) platform::FitTextBoxFont(b, QStringLiteral("少陰少陽"));

  Label10 = platform::MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("閉じる"), 8535, 7335, 855, 225,
                                pgothic(12), kBlack, QColor(255, 255, 0), Qt::AlignCenter);
  Label10->setCursor(Qt::PointingHandCursor);
}

void Form105::buildDiagram() {
  Picture1 = new DiagramSurface(this, [this] { Picture1_Click(); });
  Picture1->setObjectName(QStringLiteral("Picture1"));
  platform::PlaceTwips(Picture1, 60, 420, 7170, 7305);
  const pictures::FiveMovementsLook look = edition_.diagram;
  const QSize size = Picture1->size();
  // The lambda holds copies of the look and the size, so a later repaint needs neither the window
  // nor the edition. The image is drawn in device pixels and then marked with the ratio: at a
  // ratio of 2 it has 956 by 974 pixels and still covers 478 by 487. Without the mark it would
  // count as twice that size.
  Picture1->setPicture([look, size](qreal dpr) {
    QImage image = pictures::FiveMovementsDiagramPicture(size * dpr, look);
    image.setDevicePixelRatio(dpr);
    return image;
  });

  label(Picture1, QStringLiteral("斗綱建月"), 375, 135, pgothic(11.25, true));
  Text2 = box(Picture1, QStringLiteral("Text2"), 240, 405, 1305, 315, pgothic(11.25, true), kBlack, kWhite, false);
  // Shown until a tick brings a term; with a term method other than 1 and 2 it stays.
  Text2->setText(QStringLiteral("月孟仲季"));
  Text3 = box(Picture1, QStringLiteral("Text3"), 420, 735, 420, 375, pgothic(14.25, true), kBlack, kWhite, false,
              Qt::AlignRight | Qt::AlignVCenter);
  platform::FitTextBoxFont(Text3, QStringLiteral("30"));
  label(Picture1, QStringLiteral("日"), 870, 765, pgothic(11.25, true));

  Text4 = box(Picture1, QStringLiteral("Text4"), 3030, 1785, 1125, 330, pgothic(12, true), QColor(255, 224, 192),
              kBlack, true, Qt::AlignCenter);
  Text4->setToolTip(QStringLiteral("司天の気：司天は、一年（の気候）を司り、上半年（の気候）を司り、三の気（の気候）を司る。"));
  const QColor darkBlue(0, 0, 192);
  Text13 = box(Picture1, QStringLiteral("Text13"), 3240, 3390, 525, 270, pmincho(12, true), kWhite, darkBlue, false,
               Qt::AlignCenter);
  Text13->setText(QStringLiteral("甲子"));
  platform::FitTextBoxFont(Text13, QStringLiteral("甲子"));
  // Starts where Text13 ends, 3240 + 525 = 3765, in the same font and colours, so that the name
  // and 年 read as one.
  Label* year = platform::MakeLabel(Picture1, QString(), QStringLiteral("年"), 3765, 3390, 270, 270,
                                    pmincho(12, true), kWhite, darkBlue);
  year->adjustSize();
  Text6 = box(Picture1, QStringLiteral("Text6"), 3120, 3660, 960, 255, pgothic(11.25, true), kWhite, kBlack, false,
              Qt::AlignCenter);
  Text6->setText(QStringLiteral("歳運"));
  Text6->setToolTip(QStringLiteral("歳運（大運，中運）"));
  platform::FitTextBoxFont(Text6, QStringLiteral("火運太過"));
  Text5 = box(Picture1, QStringLiteral("Text5"), 3075, 5370, 1095, 315, pgothic(12, true), QColor(192, 255, 255),
              kBlack, true, Qt::AlignCenter);
  Text5->setToolTip(QStringLiteral("在泉の気：在泉は、下半年（の気候）を司り、終の気（の気候）を司る。"));
  for (QLineEdit* b : {Text4, Text5}) platform::FitTextBoxFont(b, QStringLiteral("厥陰風木"));

  for (std::size_t s = 0; s < GuestQi.size(); ++s) {
    // The edition gives the places for boxes 585 twips wide; the left edge is corrected for the
    // real width below.
    const auto [left, top] = edition_.guestBoxPlaces[s];
    const int height = s == 2 ? 300 : 330;
    // Half the extra width, (810 - 585) / 2 = 112 in whole twips, goes to the left, so
    // halvostrand's first box moves from 2250 to 2138 and keeps its centre. The index counts from
    // 0: s = 2 is Text9, the third step.
    QLineEdit* b = box(Picture1, QStringLiteral("Text%1").arg(7 + s), left - (kGuestBoxWidth - 585) / 2, top,
                       kGuestBoxWidth, height, pgothic(11.25, true), kWhite, kBlack, true, Qt::AlignCenter);
    b->setToolTip(QStringLiteral("客気。主気の%1に客気が加臨する。").arg(QString::fromUtf8(kHostQi[s])));
    platform::FitTextBoxFont(b, QStringLiteral("厥陰風木"));
    GuestQi[s] = b;
  }
}

void Form105::Form_Load() {
  platform::SetBackColor(Command3, platform::kChosenModeColour);
  // The first tick comes one second after this, so until then the window keeps its design texts
  // and an empty title.
  Timer1.setInterval(1000);
  Timer1.setEnabled(true);
}

void Form105::Timer1_Timer() {
  // The term method is asked for on every tick and not kept, so a changed setting shows at the
  // next tick.
  ShowView(ComputeFiveMovementsTick(edition_, charts::TickSource::kClock, platform::Clock::now(),
                                    charts::ReadTermMethod()));
}

void Form105::Timer2_Timer() {
  const auto moment = Pad->padMoment();
  // Without a moment from the pad the whole view, hand included, stays as the last tick left it.
  if (!moment) return;
  ShowView(ComputeFiveMovementsTick(edition_, charts::TickSource::kPad, *moment, charts::ReadTermMethod()));
}

void Form105::ShowView(const FiveMovementsView& v) {
  // Clearing has to come before drawHand at the end, or it would remove the new hand too. When the
  // view does not ask for it, the new hand joins those already drawn.
  if (v.clear) Picture1->clearDrawing();
  const QString caption = QString::fromStdString(v.caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  Write(Text1, v.longitudeText);
  // Without a term these five boxes keep their texts, while everything below is still written.
  if (v.term) {
    Write(Text14, v.term->name);
    WriteToolTip(Text14, v.term->toolTip);
    Write(Text15, v.term->day);
    Write(Text2, v.term->monthName);
    Write(Text3, v.term->monthDay);
  }
  const YearValues& y = v.year;
  Write(Text6, y.annualMovement);
  // The heaven qi is also the guest qi of step 3, and the earth qi that of step 6, so each goes
  // into two boxes.
  Write(Text4, y.heavenQi);
  Write(GuestQi[2], y.heavenQi);
  Write(Text5, y.earthQi);
  Write(GuestQi[5], y.earthQi);
  if (y.intervalSteps) {
    // Places of the four values among the six boxes, leaving out 2 and 5, which were written
    // above: the third value goes to index 3, which is step 4.
    const std::array<std::size_t, 4> steps{0, 1, 3, 4};
    for (std::size_t i = 0; i < steps.size(); ++i) Write(GuestQi[steps[i]], (*y.intervalSteps)[i]);
  }
  // The order must be that of the movement effects: victory, its season, the suppressed movement,
  // the revenge, its season and the outbreak.
  const std::array<QLineEdit*, 6> effects{Text17, Text18, Text19, Text20, Text21, Text22};
  for (std::size_t i = 0; i < effects.size(); ++i) Write(effects[i], y.effects[i]);
  Write(Text23, y.heavenRevenge);
  Write(Text24, y.earthRevenge);
  Write(Text16, y.relation);
  Write(Text13, y.yearName);
  WriteToolTip(Text13, y.yearReading);
  Picture1->drawHand(kHand, v.longitude);
}

// The pad owner was given both timers and makes the change of mode itself, so these handlers do
// not start or stop a timer.
void Form105::Command3_Click() { Pad->RealTimeClick(); }
void Form105::Command4_Click() { Pad->TimeLapseClick(); }
void Form105::Command1_Click() { orrindel::OpenWebPageOf(orrindel::WebPage::Bookshop); }
void Form105::Command2_Click() { orrindel::ShowInFront(orrindel::Form6::Get()); }
void Form105::Label10_Click() { endProgram(); }

void Form105::closeEvent(QCloseEvent* event) {
  // Closed by its frame, the chart ends the program as its 閉じる does, pad and page included.
  QWidget::closeEvent(event);
  // When 閉じる started the ending, closeAllWindows brings control here a second time, and the guard
  // in endProgram makes this call return at once.
  endProgram();
}

void Form105::endProgram() {
  if (ending_) return;
  // Set before anything is closed, because closing the windows below re-enters this method through
  // closeEvent.
  ending_ = true;
  // Both timers stop first, so that no tick writes into the window or asks the pad while they are
  // being closed.
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
  Pad->closePad();
  orrindel::Form6::EndRun();
  // The window survives this call although it deletes itself on close: Qt defers that deletion to
  // the event loop, so the rest of the method still runs on a live object.
  QApplication::closeAllWindows();
  platform::EndProgram();
}

}  // namespace fivephase
