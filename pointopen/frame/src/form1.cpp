/*
 * Runs one window on two timers: Timer1 ticks from the clock, Timer3 from the time pad, and
 * switching mode gives one the interval 1000 and the other 0. Either tick goes through RunTick,
 * which erases if asked, writes the clock row and then calls the two hooks where a derived program
 * does its own display. Lines drawn there stay in lines_ and are painted over the background until
 * a tick erases them.
 */
#include "pointframe/form1.h"

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/look.h"
#include "platform/write.h"
#include "pointpad/form3.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

namespace pointframe {

namespace {

// The window constructed last, not owned; null before the first one and after that window is
// destroyed.
Form1*& currentForm() {
  static Form1* form = nullptr;
  return form;
}

const QColor kFace = platform::VbColor(platform::kButtonFace);

QFont mincho(double points, bool bold) { return platform::JapaneseFont(QStringLiteral("ＭＳ 明朝"), points, bold); }

// The clock row and the mode buttons of each layout; "閉じる" and Picture1 stand alike.
struct Place {
  int left;
  int top;
};
struct Layout {
  Place text16;
  Place label21;
  Place text14;
  Place label22;
  Place text13;
  Place label23;
  int modeTop;
};
// Left and top in twips. The stem row is the eight-method row moved 90 left and 30 up (150, 30
// becomes 60, 0), with its mode buttons 105 higher.
constexpr Layout kEightMethod{{150, 30}, {555, 75}, {1950, 45}, {2445, 75}, {2790, 45}, {3285, 75}, 450};
constexpr Layout kStemMethod{{60, 0}, {465, 45}, {1860, 15}, {2355, 45}, {2700, 15}, {3195, 45}, 345};

}  // namespace

Form1::Form1(const FrameSetup& setup) : QWidget(nullptr) {
  currentForm() = this;
  setObjectName(QStringLiteral("Form1"));
  // A closed window deletes itself, so one that may be closed must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  // Must come before the connects, which need the buttons created here.
  build(setup);
  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(&Timer3, &platform::Timer::timeout, this, [this] { Timer3_Timer(); });
  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
  // The pad's close action can outlive this window; the QPointer then turns null and the action
  // does nothing.
  pointpad::Form3::SetCloseAction([window = QPointer<Form1>(this)] {
    if (window) window->PadClosed();
  });
}

Form1::~Form1() {
  // A newer window may have taken the place already, and its entry must stay.
  if (currentForm() == this) currentForm() = nullptr;
}

Form1* Form1::current() { return currentForm(); }

void Form1::build(const FrameSetup& setup) {
  // CustomizeWindowHint drops Qt's default title bar buttons, so with these flags the window has a
  // close box but no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(setup.caption);
  platform::FixAndCentre(this, 9870, setup.clientHeight);
  platform::SetBackColor(this, Qt::black);

  const Layout& l = setup.layout == FrameLayout::StemMethod ? kStemMethod : kEightMethod;
  const QFont row = mincho(12, true);
  // The font is fitted to the widest text the field has to show, such as "23" for the hour.
  const auto box = [this, &row](const char* name, Place at, int width, const QString& widest) {
    QLineEdit* b = platform::MakeTextBox(this, QString::fromLatin1(name), at.left, at.top, width, 315, row);
    platform::FitTextBoxFont(b, widest);
    return b;
  };
  // The index counts from 1 and serves both as the slot in Label2 and as the number in the object
  // name.
  const auto unit = [this, &row](int index, const char* caption, Place at) {
    Label2[static_cast<std::size_t>(index)] =
        platform::MakeLabel(this, QStringLiteral("Label2(%1)").arg(index), QString::fromUtf8(caption), at.left,
                            at.top, 315, 285, row, Qt::black, Qt::white);
  };
  Text16 = box("Text16", l.text16, 390, QStringLiteral("子"));
  unit(1, "時", l.label21);
  Text14 = box("Text14", l.text14, 435, QStringLiteral("23"));
  unit(2, "時", l.label22);
  Text13 = box("Text13", l.text13, 435, QStringLiteral("59"));
  unit(3, "分", l.label23);

  Command5 = platform::MakeButton(this, QStringLiteral("Command5"), QStringLiteral("閉じる"), 4500, 75, 690, 285,
                                  font(), kFace);
  const QFont mode = platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), 9);
  Command3 = platform::MakeButton(this, QStringLiteral("Command3"), QStringLiteral("経時"), 150, l.modeTop, 825, 300,
                                  mode, kFace);
  Command4 = platform::MakeButton(this, QStringLiteral("Command4"), QStringLiteral("リアル"), 975, l.modeTop, 825,
                                  300, mode, kFace);

  // Overlaps the window's edges: it starts 60 twips above the top, and its right edge at 5355 +
  // 4650 = 10005 lies 135 beyond the width of 9870.
  Picture1 = platform::MakePictureBox(this, QStringLiteral("Picture1"), 5355, -60, 4650, 8055,
                                      platform::VbColor(0x404040));
  Picture1->setBorder(false);
}

platform::Label* Form1::AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                                 int height, const QString& font, double points) {
  return platform::MakeLabel(this, name, caption, left, top, width, height, platform::JapaneseFont(font, points),
                             Qt::black, Qt::white, Qt::AlignLeft | Qt::AlignTop);
}

QLineEdit* Form1::AddField(const QString& name, int left, int top, int width, int height, double points, bool bold,
                           const QString& widest) {
  QLineEdit* field = platform::MakeTextBox(this, name, left, top, width, height,
                                           platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold));
  platform::FitTextBoxFont(field, widest);
  return field;
}

void Form1::Timer1_Timer() { RunTick(RealTimeTick(platform::Clock::now())); }

// Get loads the pad again, hidden, if its close box has closed it, so entered time goes on.
void Form1::Timer3_Timer() { RunTick(EnteredTimeTick(pointpad::Form3::Get().moment())); }

// Erasing comes first, so that what the hooks draw in this tick survives until the next erase. The
// row is written before both hooks, which may read its fields.
void Form1::RunTick(const Tick& tick) {
  if (tick.erasesDrawing) eraseDrawing();
  platform::Write(Text14, tick.hourText);
  platform::Write(Text13, tick.minuteText);
  if (!tick.branch.empty()) platform::Write(Text16, tick.branch);
  ClockRowWritten(tick);
  DisplayStep(tick);
}

void Form1::ClockRowWritten(const Tick&) {}

void Form1::Command3_Click() {
  Timer3.setInterval(1000);
  Timer1.setInterval(0);
  pointpad::Form3::Show();
}

// Calls PadClosed itself, so the intervals are right even when no pad was loaded.
void Form1::Command4_Click() {
  pointpad::Form3::Unload();
  PadClosed();
}

// Also run by the pad's close action. The fields are left alone and show the entered moment until
// the next Timer1 tick.
void Form1::PadClosed() {
  Timer1.setInterval(1000);
  Timer3.setInterval(0);
}

void Form1::Command5_Click() {
  stopTimers();
  pointpad::Form3::Unload();
  // The close that follows reaches closeEvent, which stops the timers and unloads the pad once
  // more.
  platform::EndProgram();
  close();
}

void Form1::setBackgroundPicture(PictureSource source) {
  backgroundDrawing_.set(std::move(source));
  followRatio();
  update();
}

bool Form1::event(QEvent* event) {
  // Moving to another screen can change the pixel ratio; a repaint is asked for only when
  // followRatio returns true.
  if (event->type() == QEvent::ScreenChangeInternal && followRatio()) update();
  return QWidget::event(event);
}

// The end points are in twips but the width is in pixels.
void Form1::drawLine(const QLineF& twips, const QColor& colour, double widthPixels) {
  lines_.draw({twips, colour, widthPixels});
}

void Form1::eraseDrawing() { lines_.clear(); }

// Null if no child widget has this object name.
QWidget* Form1::control(const QString& name) const { return findChild<QWidget*>(name); }

void Form1::paintEvent(QPaintEvent* event) {
  followRatio();
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  platform::DrawPicture(painter, event->region(), background_);
  lines_.paint(painter);
}

// Callers run this before unloading the pad, since a later Timer3 tick would load it again through
// Form3::Get.
void Form1::stopTimers() {
  Timer1.setEnabled(false);
  Timer3.setEnabled(false);
}

// The close box ends the program as "閉じる" does: the pad goes with the window.
void Form1::closeEvent(QCloseEvent* event) {
  stopTimers();
  pointpad::Form3::Unload();
  event->accept();
}

}  // namespace pointframe
