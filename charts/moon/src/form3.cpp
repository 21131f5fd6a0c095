#include "moon/form3.h"

#include "moon/form1.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/look.h"

#include <QApplication>
#include <QCloseEvent>

namespace moon {

namespace {

using platform::SpinButton;
using platform::TimeField;

Form3*& loaded() {
  static Form3* f = nullptr;
  return f;
}

QFont pgothic(double points, bool bold = false) {
  return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold);
}

}  // namespace

Form3& Form3::Get() {
  if (!loaded()) {
    loaded() = new Form3;
    loaded()->Form_Load();
  }
  return *loaded();
}

Form3* Form3::IfLoaded() { return loaded(); }

void Form3::ShowPad() {
  Form3& f = Get();
  f.show();
  f.raise();
  f.activateWindow();
}

void Form3::Unload() {
  if (Form3* f = loaded()) {
    loaded() = nullptr;
    f->hide();
    f->deleteLater();
  }
}

Form3::Form3() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("vuzタイムパッド"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  build();
}

Form3::~Form3() {
  if (loaded() == this) loaded() = nullptr;
}

void Form3::build() {
  platform::FixAndCentre(this, 5535, 1035);

  const QFont fieldFont = pgothic(14.25, true);
  const QFont unitFont = pgothic(11.25);
  const QColor back = palette().color(QPalette::Window);
  const auto box = [&](const QString& name, int left, int width, const QString& widest) {
    QLineEdit* b = platform::MakeTextBox(this, name, left, 75, width, 345, fieldFont);
    platform::FitTextBoxFont(b, widest);
    return b;
  };
  const auto unit = [&](const QString& name, const QString& caption, int left, int top) {
    return platform::MakeLabel(this, name, caption, left, top, 255, 255, unitFont, back, Qt::black, Qt::AlignCenter);
  };
  const auto spin = [&](const QString& name, SpinButton::Direction direction, int left, int top) {
    auto* b = new SpinButton(direction, this);
    b->setObjectName(name);
    b->placeTwips(left, top);
    return b;
  };
  const SpinButton::Direction up = SpinButton::Direction::Up, down = SpinButton::Direction::Down;

  Label2 = platform::MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("西暦"), 75, 165, 615, 255, pgothic(12),
                               back);
  Command15 = spin(QStringLiteral("Command15"), up, 645, 75);
  Command16 = spin(QStringLiteral("Command16"), down, 645, 255);
  Text2 = box(QStringLiteral("Text2"), 825, 765, QStringLiteral("2024"));
  Command13 = spin(QStringLiteral("Command13"), up, 1590, 75);
  Command14 = spin(QStringLiteral("Command14"), down, 1590, 255);
  unit(QStringLiteral("Label3(0)"), QStringLiteral("年"), 1770, 195);
  Text4 = box(QStringLiteral("Text4"), 2055, 435, QStringLiteral("12"));
  Command17 = spin(QStringLiteral("Command17"), up, 2475, 75);
  Command18 = spin(QStringLiteral("Command18"), down, 2475, 255);
  unit(QStringLiteral("Label3(6)"), QStringLiteral("月"), 2640, 195);
  Text5 = box(QStringLiteral("Text5"), 2880, 450, QStringLiteral("30"));
  Command19 = spin(QStringLiteral("Command19"), up, 3315, 75);
  Command20 = spin(QStringLiteral("Command20"), down, 3315, 255);
  unit(QStringLiteral("Label3(2)"), QStringLiteral("日"), 3495, 210);
  Text6 = box(QStringLiteral("Text6"), 3705, 435, QStringLiteral("23"));
  Command21 = spin(QStringLiteral("Command21"), up, 4125, 75);
  Command22 = spin(QStringLiteral("Command22"), down, 4125, 255);
  unit(QStringLiteral("Label3(3)"), QStringLiteral("時"), 4305, 195);
  Text7 = box(QStringLiteral("Text7"), 4530, 435, QStringLiteral("59"));
  Command23 = spin(QStringLiteral("Command23"), up, 4950, 75);
  Command24 = spin(QStringLiteral("Command24"), down, 4950, 255);
  unit(QStringLiteral("Label3(7)"), QStringLiteral("分"), 5130, 210);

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

  fields = new platform::TimeFields({Text2, Text4, Text5, Text6, Text7, nullptr}, this);

  connect(Check1, &QCheckBox::clicked, this, &Form3::Check1_Click);
  connect(Check2, &QCheckBox::clicked, this, &Form3::Check2_Click);
  connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
  const std::pair<SpinButton*, void (Form3::*)()> buttons[] = {
      {Command13, &Form3::Command13_Click}, {Command14, &Form3::Command14_Click}, {Command15, &Form3::Command15_Click},
      {Command16, &Form3::Command16_Click}, {Command17, &Form3::Command17_Click}, {Command18, &Form3::Command18_Click},
      {Command19, &Form3::Command19_Click}, {Command20, &Form3::Command20_Click}, {Command21, &Form3::Command21_Click},
      {Command22, &Form3::Command22_Click}, {Command23, &Form3::Command23_Click}, {Command24, &Form3::Command24_Click}};
  for (const auto& [button, handler] : buttons) connect(button, &QAbstractButton::clicked, this, handler);
}

void Form3::Form_Load() { fields->fill(platform::Clock::now()); }

void Form3::Check1_Click() { Check2->setChecked(false); }
void Form3::Check2_Click() { Check1->setChecked(false); }

void Form3::Command1_Click() {
  if (Form1* w = Form1::current()) w->ReturnToRealTime();
  Unload();
}

void Form3::Command2_Click() {
  if (Form1* w = Form1::current()) w->StartAutomaticStepping(Check1->isChecked(), Check2->isChecked());
}

void Form3::Command3_Click() {
  if (Form1* w = Form1::current()) w->StopAutomaticStepping();
}

void Form3::stepAndRedraw(TimeField field, int n) {
  fields->step(field, n);
  if (Form1* w = Form1::current()) w->RedrawPadDate();
}

void Form3::Command13_Click() { stepAndRedraw(TimeField::Year, 1); }
void Form3::Command14_Click() { stepAndRedraw(TimeField::Year, -1); }
void Form3::Command15_Click() { stepAndRedraw(TimeField::Year, 100); }
void Form3::Command16_Click() { stepAndRedraw(TimeField::Year, -100); }
void Form3::Command17_Click() { stepAndRedraw(TimeField::Month, 1); }
void Form3::Command18_Click() { stepAndRedraw(TimeField::Month, -1); }
void Form3::Command19_Click() { stepAndRedraw(TimeField::Day, 1); }
void Form3::Command20_Click() { stepAndRedraw(TimeField::Day, -1); }
void Form3::Command21_Click() { stepAndRedraw(TimeField::Hour, 1); }
void Form3::Command22_Click() { stepAndRedraw(TimeField::Hour, -1); }
void Form3::Command23_Click() { stepAndRedraw(TimeField::Minute, 1); }
void Form3::Command24_Click() { stepAndRedraw(TimeField::Minute, -1); }

std::optional<Moment> Form3::moment() const {
  const auto year = platform::ReadNumber(Text2->text());
  const auto month = fields->read(TimeField::Month);
  const auto day = fields->read(TimeField::Day);
  const auto hour = fields->read(TimeField::Hour);
  const auto minute = fields->read(TimeField::Minute);
  if (!year || !month || !day || !hour || !minute) return std::nullopt;
  return Moment{*year, static_cast<double>(*month), static_cast<double>(*day), static_cast<double>(*hour),
                static_cast<double>(*minute), 0};
}

std::optional<PadStep> Form3::date() const {
  const auto year = platform::ReadInt32(Text2->text());
  const auto month = fields->read(TimeField::Month);
  const auto day = fields->read(TimeField::Day);
  const auto hour = fields->read(TimeField::Hour);
  if (!year || !month || !day || !hour) return std::nullopt;
  return PadStep{*year, *month, *day, *hour};
}

void Form3::writeDate(const PadStep& step, bool withHour) {
  // Each value exists on the calendar, so no rule carries; the month goes before the day,
  // whose rule reads the month.
  const auto text = [](int v) { return QString::fromStdString(platform::IntText(v)); };
  Text2->setText(text(step.year));
  Text4->setText(text(step.month));
  Text5->setText(text(step.day));
  if (withHour) Text6->setText(text(step.hour));
}

void Form3::closeEvent(QCloseEvent* event) {
  // The frame's close runs none of the pad's handlers: the moon window keeps its mode.
  event->accept();
  Unload();
}

}  // namespace moon
