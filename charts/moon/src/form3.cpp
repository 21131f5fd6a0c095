/*
 * Turns the pad's text fields into a moment or a date for the moon window, and writes stepped
 * dates back into them. The pad owns no timer and draws no moon: its buttons ask Form1 to change
 * mode or redraw, and Form1 then reads the fields through moment() and date(). Since Form1 may be
 * gone, each handler tests current() first.
 */
#include "moon/form3.h"

#include "moon/form1.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/look.h"
#include "platform/write.h"

#include <QApplication>
#include <QCloseEvent>

namespace moon {

namespace {

using platform::TimeField;

}  // namespace

// One shared instance is kept by the loader, so Form1's timers and the settings window work on the
// same fields.
Form3& Form3::Get() { return Loaded::Get(); }
Form3* Form3::IfLoaded() { return Loaded::IfLoaded(); }
void Form3::ShowPad() { Loaded::Show(); }
void Form3::Unload() { Loaded::Unload(); }

// Has no parent, so it is a window of its own and does not go with the moon window by itself;
// Form1 unloads it.
Form3::Form3() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("vuzタイムパッド"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  build();
}

Form3::~Form3() { Loaded::Forget(this); }

void Form3::build() {
  platform::FixAndCentre(this, 5535, 1035);

  const QColor back = palette().color(QPalette::Window);
  // Text2, Text4 to Text6 and `fields` are not declared in this class; they come from TimePadRow.
  buildTimePadRow(this, 75, back);

  const QFont buttonFont = QApplication::font();
  Command2 = platform::MakeButton(this, QStringLiteral("Command2"), QStringLiteral("自動"), 210, 615, 1215, 300,
                                  buttonFont, back);
  Command3 = platform::MakeButton(this, QStringLiteral("Command3"), QStringLiteral("STOP"), 1410, 615, 825, 300,
                                  buttonFont, back);
  Frame1 = platform::MakeFrame(this, QStringLiteral("Frame1"), QString(), 2430, 465, 1815, 495, buttonFont, Qt::black,
                               back);
  Check1 = new QCheckBox(QStringLiteral("１日"), Frame1);
  Check1->setObjectName(QStringLiteral("Check1"));
  // Narrowed to end where "１時間" begins, so that each box takes its own clicks.
  platform::PlaceTwips(Check1, 180, 165, 870 - 180, 240);
  Check1->setChecked(true);
  Check2 = new QCheckBox(QStringLiteral("１時間"), Frame1);
  Check2->setObjectName(QStringLiteral("Check2"));
  platform::PlaceTwips(Check2, 870, 135, 855, 285);
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 4425, 615, 840, 300,
                                  buttonFont, back);

  // clicked is not emitted by setChecked, so a handler that clears the other box does not set off
  // that box's handler in turn.
  connect(Check1, &QCheckBox::clicked, this, &Form3::Check1_Click);
  connect(Check2, &QCheckBox::clicked, this, &Form3::Check2_Click);
  connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
}

void Form3::Form_Load() { fields->fill(platform::Clock::now()); }

// At most one box stays ticked after a click. Clicking the ticked one clears it too, and Command2
// then stops the timers and starts none.
void Form3::Check1_Click() { Check2->setChecked(false); }
void Form3::Check2_Click() { Check1->setChecked(false); }

void Form3::Command1_Click() {
  // Stops Timer4 as well, whose next tick would otherwise load the pad again through Get.
  if (Form1* w = Form1::current()) w->ReturnToRealTime();
  Unload();
}

void Form3::Command2_Click() {
  if (Form1* w = Form1::current()) w->StartAutomaticStepping(Check1->isChecked(), Check2->isChecked());
}

void Form3::Command3_Click() {
  if (Form1* w = Form1::current()) w->StopAutomaticStepping();
}

void Form3::stepField(TimeField field, int n) {
  fields->step(field, n);
  // The field is stepped first, as the redraw reads the pad when Timer3 fires a second later.
  if (Form1* w = Form1::current()) w->RedrawPadDate();
}

std::optional<Moment> Form3::moment() const {
  const auto year = platform::ReadNumber(Text2->text());
  const auto month = fields->read(TimeField::Month);
  const auto day = fields->read(TimeField::Day);
  const auto hour = fields->read(TimeField::Hour);
  const auto minute = fields->read(TimeField::Minute);
  // One unreadable field voids the whole moment, so a half-typed pad changes neither the drawing
  // nor the figures.
  if (!year || !month || !day || !hour || !minute) return std::nullopt;
  return Moment{*year, static_cast<double>(*month), static_cast<double>(*day), static_cast<double>(*hour),
                static_cast<double>(*minute), 0};
}

// Goes through moment(), so an unreadable minute also prevents a step, though the result carries
// no minute. Only the year can fail to fit here; the other fields were read as 16-bit numbers.
std::optional<PadStep> Form3::date() const {
  const auto m = moment();
  const auto year = m ? platform::ToInt32(m->year) : std::nullopt;
  if (!year) return std::nullopt;
  return PadStep{*year, static_cast<int>(m->month), static_cast<int>(m->day), static_cast<int>(m->hour)};
}

void Form3::writeDate(const PadStep& step, bool withHour) {
  // Each value exists on the calendar, so no rule carries; the month goes before the day,
  // whose rule reads the month.
  const auto text = [](int v) { return QString::fromStdString(platform::IntText(v)); };
  platform::Write(Text2, text(step.year));
  platform::Write(Text4, text(step.month));
  platform::Write(Text5, text(step.day));
  // A day's step leaves the hour field as it stands.
  if (withHour) platform::Write(Text6, text(step.hour));
}

void Form3::closeEvent(QCloseEvent* event) {
  // The frame's close runs none of the pad's handlers: the moon window keeps its mode.
  event->accept();
  Unload();
}

}  // namespace moon
