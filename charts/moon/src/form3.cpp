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

QFont pgothic(double points, bool bold = false) {
  return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold);
}

}  // namespace

Form3& Form3::Get() { return Loaded::Get(); }
Form3* Form3::IfLoaded() { return Loaded::IfLoaded(); }
void Form3::ShowPad() { Loaded::Show(); }
void Form3::Unload() { Loaded::Unload(); }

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

  // Each field with its ▲/▼ pair to its right and its unit after them.
  struct Group {
    QLineEdit* Form3::*box;
    const char* name;
    int left, width;
    const char* widest;
    platform::SpinButton* Form3::*up;
    const char* upName;
    platform::SpinButton* Form3::*down;
    const char* downName;
    int spinLeft;
    const char* unit;
    const char* unitName;
    int unitLeft, unitTop;
  };
  const Group groups[] = {
      {&Form3::Text2, "Text2", 825, 765, "2024",
        &Form3::Command13, "Command13", &Form3::Command14, "Command14", 1590, "年", "Label3(0)", 1770, 195},
      {&Form3::Text4, "Text4", 2055, 435, "12",
        &Form3::Command17, "Command17", &Form3::Command18, "Command18", 2475, "月", "Label3(6)", 2640, 195},
      {&Form3::Text5, "Text5", 2880, 450, "30",
        &Form3::Command19, "Command19", &Form3::Command20, "Command20", 3315, "日", "Label3(2)", 3495, 210},
      {&Form3::Text6, "Text6", 3705, 435, "23",
        &Form3::Command21, "Command21", &Form3::Command22, "Command22", 4125, "時", "Label3(3)", 4305, 195},
      {&Form3::Text7, "Text7", 4530, 435, "59",
        &Form3::Command23, "Command23", &Form3::Command24, "Command24", 4950, "分", "Label3(7)", 5130, 210},
  };
  for (const Group& g : groups) {
    this->*g.box = box(QLatin1String(g.name), g.left, g.width, QLatin1String(g.widest));
    this->*g.up = spin(QLatin1String(g.upName), up, g.spinLeft, 75);
    this->*g.down = spin(QLatin1String(g.downName), down, g.spinLeft, 255);
    unit(QLatin1String(g.unitName), QString::fromUtf8(g.unit), g.unitLeft, g.unitTop);
  }
  // A year of five digits and a sign (-32768) gets a smaller size while it stands.
  platform::FitTextBoxFontToText(Text2);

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
  const auto m = moment();
  const auto year = m ? platform::ToInt32(m->year) : std::nullopt;
  if (!year) return std::nullopt;
  return PadStep{*year, static_cast<int>(m->month), static_cast<int>(m->day), static_cast<int>(m->hour)};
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
