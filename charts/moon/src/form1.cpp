/*
 * Runs the moon window: it draws the moon and shows its phase angle, lit percentage and lamp for a
 * moment taken from the clock or from the time pad. Timers carry the control: Timer2 and Timer4
 * refresh the figures from the clock and the pad, Timer1 and Timer3 draw once and stop themselves,
 * and Timer5 and Timer7 step the pad. The methods that change the mode only start and stop these
 * timers. Drawings and figures share isokaku, the last phase angle, which each computation takes
 * in and replaces.
 */
#include "moon/form1.h"

#include "moon/form100.h"
#include "moon/form3.h"
#include "pictures/drawnmoon.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/look.h"
#include "platform/write.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

#include <algorithm>

namespace moon {

namespace {

// Holds the window that the other forms reach through Form1::current. It is null before
// construction and after destruction, so callers test it.
Form1*& currentForm() {
  static Form1* form = nullptr;
  return form;
}

const QColor kBack = platform::VbColor(0xE0E0E0);

void start(platform::Timer& timer, int interval) {
  timer.setInterval(interval);
  timer.setEnabled(true);
}

void stop(platform::Timer& timer) { timer.setEnabled(false); }

Moment ClockMoment(const platform::CivilTime& t) {
  return Moment{static_cast<double>(t.year), static_cast<double>(t.month), static_cast<double>(t.day),
                static_cast<double>(t.hour), static_cast<double>(t.minute), static_cast<double>(t.second)};
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  currentForm() = this;
  setObjectName(QStringLiteral("Form1"));
  // Closing deletes the window, which main creates with new and does not delete.
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  connect(&Timer1, &platform::Timer::timeout, this, &Form1::Timer1_Timer);
  connect(&Timer2, &platform::Timer::timeout, this, &Form1::Timer2_Timer);
  connect(&Timer3, &platform::Timer::timeout, this, &Form1::Timer3_Timer);
  connect(&Timer4, &platform::Timer::timeout, this, &Form1::Timer4_Timer);
  connect(&Timer5, &platform::Timer::timeout, this, &Form1::Timer5_Timer);
  connect(&Timer7, &platform::Timer::timeout, this, &Form1::Timer7_Timer);
  connect(Picture1, &platform::PictureBox::mousePressed, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint&) { Picture1_MouseDown(button); });
}

Form1::~Form1() {
  for (platform::Timer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer7}) stop(*t);
  // Cleared before the pad and the settings window go, so that code asking for current() meanwhile
  // finds null and not a window half destroyed.
  if (currentForm() == this) currentForm() = nullptr;
  // The program's other windows end with this one.
  Form3::Unload();
  Form100::Unload();
}

Form1* Form1::current() { return currentForm(); }

void Form1::build() {
  setWindowTitle(QStringLiteral("Moon"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  platform::SetBackColor(this, kBack);
  // The width is the window's own; the height follows the rule of Form_Resize from the start,
  // so that the first layout leaves room for the phase-angle box.
  move(platform::Twips(270), platform::Twips(555));
  // Picture1 does not exist yet, but a hidden widget gets its resize event only when it is about
  // to be shown, after build has finished.
  resize(platform::Twips(3105), platform::Twips(3105 + 150));

  Picture1 = platform::MakePictureBox(this, QStringLiteral("Picture1"), 30, 30, 3015, 2865, Qt::black);
  Picture1->setBorder(false);
  Picture1->setToolTip(QStringLiteral("右クリックで設定画面、フォームは拡大できます。画面クリックで終了。"));

  Shape1 = new QFrame(Picture1);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameShape(QFrame::NoFrame);
  platform::SetBackColor(Shape1, Qt::white);
  Shape1->setAutoFillBackground(true);
  platform::PlaceTwips(Shape1, 0, 0, 225, 225);

  const QFont labelFont = platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), 9);
  const auto label = [&](const QString& name, const QString& caption, int left, int width) {
    return platform::MakeLabel(Picture1, name, caption, left, 30, width, 195, labelFont, Qt::black, Qt::white);
  };
  const auto field = [&](const QString& name, int left, int width) {
    QLineEdit* box = platform::MakeTextBox(Picture1, name, left, 30, width, 225, QApplication::font());
    platform::SetBackColor(box, Qt::black);
    platform::SetForeColor(box, Qt::white);
    box->setFrame(false);
    // Not focused when the window opens, so that a number too long for its box shows its
    // leading digits.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
  };
  Label1_2 = label(QStringLiteral("Label1(2)"), QStringLiteral("輝面比"), 240, 570);
  Text4 = field(QStringLiteral("Text4"), 840, 660);
  Label1_0 = label(QStringLiteral("Label1(0)"), QStringLiteral("%"), 1560, 180);
  Label1_3 = label(QStringLiteral("Label1(3)"), QStringLiteral("位相角"), 1800, 570);
  Text5 = field(QStringLiteral("Text5"), 2340, 630);
}

// Keeps the outer width 150 twips below the outer height, the client height deciding. With
// Twips(150) at 10 pixels, a client 300 high and a frame adding 16 by 39, the outer height is 339,
// the outer width 329 and the client width 313.
QSize Form1::FittedClientSize(const QSize& client, const QSize& frame) {
  const int outerHeight = client.height() + frame.height();
  const int outerWidth = outerHeight - platform::Twips(150);
  return QSize(std::max(1, outerWidth - frame.width()), client.height());
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void Form1::Form_Resize() {
  const QSize client = size();
  // A window of 50 twips or less keeps the picture's last geometry, since the subtraction would
  // leave no positive size.
  if (client.width() > platform::Twips(50) && client.height() > platform::Twips(50))
    Picture1->setGeometry(platform::Twips(20), platform::Twips(30), client.width() - platform::Twips(50),
                          client.height() - platform::Twips(50));
  // Comes after the layout: the fit can re-enter this method with the new size, and laying out
  // afterwards from the old `client` would undo that.
  fitWidthToHeight();
  Form_Paint();
}

void Form1::fitWidthToHeight() {
  // A size set from inside the resize handler comes back as a resize of its own: the guard
  // keeps that from setting it again, and a size the window manager did not grant is not
  // asked for a second time.
  if (fitting_) return;
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // The size asked for has arrived, so a later resize may ask for the same one again.
  if (pendingFit_ && *pendingFit_ == size()) pendingFit_.reset();
  const QSize want = FittedClientSize(size(), frameGeometry().size() - size());
  if (want == size() || pendingFit_ == want) return;
  pendingFit_ = want;
  fitting_ = true;
  resize(want);
  fitting_ = false;
  if (size() == want) pendingFit_.reset();
}

// Draws the pad's moment, not the clock's; Get loads the pad, filled from the clock, when it is
// not there. With a field that does not read, nothing new is drawn.
void Form1::Form_Paint() {
  if (const auto m = Form3::Get().moment()) DrawMoonPhase(*m);
}

void Form1::DrawMoonPhase(const Moment& m) {
  isokaku = NextPhaseAngle(isokaku, PhaseDifference(MomentCenturies(m)));
  const QSize size = Picture1->size();
  const double angle = isokaku;
  const bool outline = OutlineWanted();
  // The lambda holds copies, so it depends neither on this window nor on later changes of isokaku.
  Picture1->drawRatioPicture(
      [size, angle, outline](qreal ratio) { return pictures::MoonPhaseImage(size, ratio, angle, outline); });
}

void Form1::readout(const Moment& m, const QString& yearText, ReadoutSource source) {
  // The settings are read anew for each readout, so a saved change shows at the next tick. isokaku
  // goes in as the previous angle and stands when the new difference is exactly 0.
  const Readout r = ComputeReadout(m, yearText, isokaku, ReadReadoutSettings(), source);
  setWindowTitle(r.caption);
  isokaku = r.phaseAngle;
  platform::Write(Text5, r.phaseText);
  platform::Write(Text4, r.percentText);
  if (r.lamp) platform::SetBackColor(Shape1, platform::VbColor(*r.lamp));
  platform::WriteToolTip(Picture1, r.tooltip);
}

void Form1::Timer1_Timer() {
  DrawMoonPhase(ClockMoment(platform::Clock::now()));
  stop(Timer1);
}

void Form1::Timer2_Timer() {
  // One reading of the clock serves both the test and the readout, so the two cannot fall in
  // different seconds.
  const platform::CivilTime now = platform::Clock::now();
  // The present moment is drawn again about a second after each whole minute.
  if (now.second == 0) start(Timer1, 1000);
  readout(ClockMoment(now), QString::number(now.year), ReadoutSource::kClock);
}

// Draws the pad's moment once, for the minute's redraw and after a ▲/▼ press. The timer stops even
// when the fields do not read.
void Form1::Timer3_Timer() {
  if (const auto m = Form3::Get().moment()) DrawMoonPhase(*m);
  stop(Timer3);
}

void Form1::Timer4_Timer() {
  // The real clock's second paces the redraw, because the pad's moment has second 0 throughout.
  if (platform::Clock::now().second == 0) start(Timer3, 1000);
  const Form3& pad = Form3::Get();
  if (const auto m = pad.moment()) readout(*m, pad.Text2->text(), ReadoutSource::kPad);
}

void Form1::Timer5_Timer() { stepPad(false); }
void Form1::Timer7_Timer() { stepPad(true); }

// Reads the pad, steps the date, writes it back and draws it. From 31 December 2024, 23 h, an
// hour's step gives 1 January 2025, 0 h. When the fields do not read or the step has no result,
// nothing is written, but the timer runs on, so stepping resumes once they do.
void Form1::stepPad(bool byHour) {
  Form3& pad = Form3::Get();
  const auto date = pad.date();
  if (!date) return;
  // A day's step lands on 00:00 of the next day, an hour's on the next whole hour.
  const auto next = byHour ? NextHour(date->year, date->month, date->day, date->hour)
                           : NextDay(date->year, date->month, date->day);
  if (!next) return;
  pad.writeDate(*next, byHour);
  DrawMoonPhase(Moment{static_cast<double>(next->year), static_cast<double>(next->month),
                       static_cast<double>(next->day), static_cast<double>(next->hour), 0, 0});
}

// The clock's timers stop first; Timer2 would otherwise keep writing the clock's figures over the
// pad's.
void Form1::EnterPadMode() {
  stop(Timer1);
  stop(Timer2);
  start(Timer3, 1000);
  start(Timer4, 1000);
}

void Form1::RedrawPadDate() { start(Timer3, 1000); }

void Form1::StartAutomaticStepping(bool byDay, bool byHour) {
  // Every timer stops before the chosen ones start, so with neither box ticked nothing runs.
  for (platform::Timer* t : {&Timer1, &Timer3, &Timer2, &Timer4, &Timer5, &Timer7}) stop(*t);
  if (byDay) start(Timer5, 100);
  if (byHour) start(Timer7, 100);
}

// Starts no other timer: the last stepped moon stays until something else asks for a drawing.
void Form1::StopAutomaticStepping() {
  stop(Timer5);
  stop(Timer7);
}

void Form1::ReturnToRealTime() {
  stop(Timer5);
  stop(Timer7);
  stop(Timer4);
  start(Timer2, 1000);
  start(Timer1, 1000);
}

void Form1::Picture1_MouseDown(Qt::MouseButton button) {
  if (button == Qt::LeftButton) Form_Paint();
  if (button == Qt::RightButton) Form100::ShowSettings();
}

void Form1::Form_Click() { EndProgram(); }

void Form1::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // A release outside the window does not count as a click, so dragging off before letting go
  // keeps the program running.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Form_Click();
}

void Form1::EndProgram() {
  // close() below comes back through closeEvent, and this flag keeps the ending from running
  // twice.
  if (ending_) return;
  ending_ = true;
  for (platform::Timer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer7}) stop(*t);
  Form3::Unload();
  Form100::Unload();
  close();
  platform::EndProgram();
}

void Form1::closeEvent(QCloseEvent* event) {
  event->accept();
  // A close from the window frame has not been through EndProgram yet; one made by EndProgram
  // needs only the accept.
  if (!ending_) EndProgram();
}

}  // namespace moon
