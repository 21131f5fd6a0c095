#include "chartcommon/timepad.h"

#include "platform/basic.h"
#include "platform/look.h"

#include <QGuiApplication>

#include <utility>

namespace charts {

namespace {

using platform::SpinButton;
using platform::TimeField;

const QString kFont = QStringLiteral("ＭＳ Ｐゴシック");
const QColor kChosen = platform::VbColor(0xC0FFFF);

SpinButton* Spin(QWidget* parent, const QString& name, SpinButton::Direction direction, int left, int top) {
  auto* b = new SpinButton(direction, parent);
  b->setObjectName(name);
  b->placeTwips(left, top);
  return b;
}

}  // namespace

TimePad::TimePad(const PadCarrier& carrier, QWidget* parent) : QWidget(parent, Qt::Window), carrier_(carrier) {
  setObjectName(QString::fromUtf8(carrier.padForm));
  setWindowTitle(QString::fromUtf8(carrier.caption));
  setAttribute(Qt::WA_DeleteOnClose);
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (!carrier.fixedBorder) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  // The client area's top left at (270, 555) twips of the screen.
  setGeometry(QRect(QPoint(platform::Twips(270), platform::Twips(555)), QSize(platform::Twips(6165), platform::Twips(660))));
  setFixedSize(platform::Twips(6165), platform::Twips(660));

  const QColor face = platform::VbColor(platform::kButtonFace);
  platform::SetBackColor(this, face);
  const QFont label = platform::JapaneseFont(kFont, 11.25);
  const QFont box = platform::JapaneseFont(kFont, 14.25, true);
  const auto unit = [&](const QString& name, const QString& caption, int left, int top) {
    platform::MakeLabel(this, name, caption, left, top, 255, 255, label, face, Qt::black, Qt::AlignHCenter | Qt::AlignTop);
  };
  const auto textBox = [&](const QString& name, int left, int width, const QString& widest) {
    QLineEdit* b = platform::MakeTextBox(this, name, left, 120, width, 345, box);
    platform::FitTextBoxFont(b, widest);
    return b;
  };

  Label2 = platform::MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("西暦"), 75, 210, 615, 255,
                               platform::JapaneseFont(kFont, 12), face);
  Command15 = Spin(this, QStringLiteral("Command15"), SpinButton::Direction::Up, 645, 120);
  Command16 = Spin(this, QStringLiteral("Command16"), SpinButton::Direction::Down, 645, 300);
  Text2 = textBox(QStringLiteral("Text2"), 825, 765, QStringLiteral("0000"));
  // A year of five digits and a sign (-32768) gets a smaller size while it stands.
  platform::FitTextBoxFontToText(Text2);
  Command13 = Spin(this, QStringLiteral("Command13"), SpinButton::Direction::Up, 1590, 120);
  Command14 = Spin(this, QStringLiteral("Command14"), SpinButton::Direction::Down, 1590, 300);
  unit(QStringLiteral("Label3(0)"), QStringLiteral("年"), 1770, 240);
  Text4 = textBox(QStringLiteral("Text4"), 2055, 435, QStringLiteral("12"));
  Command17 = Spin(this, QStringLiteral("Command17"), SpinButton::Direction::Up, 2475, 120);
  Command18 = Spin(this, QStringLiteral("Command18"), SpinButton::Direction::Down, 2475, 300);
  unit(QStringLiteral("Label3(6)"), QStringLiteral("月"), 2640, 240);
  Text5 = textBox(QStringLiteral("Text5"), 2880, 450, QStringLiteral("30"));
  Command19 = Spin(this, QStringLiteral("Command19"), SpinButton::Direction::Up, 3315, 120);
  Command20 = Spin(this, QStringLiteral("Command20"), SpinButton::Direction::Down, 3315, 300);
  unit(QStringLiteral("Label3(2)"), QStringLiteral("日"), 3495, 255);
  Text6 = textBox(QStringLiteral("Text6"), 3705, 435, QStringLiteral("23"));
  Command21 = Spin(this, QStringLiteral("Command21"), SpinButton::Direction::Up, 4125, 120);
  Command22 = Spin(this, QStringLiteral("Command22"), SpinButton::Direction::Down, 4125, 300);
  unit(QStringLiteral("Label3(3)"), QStringLiteral("時"), 4305, 240);
  Text7 = textBox(QStringLiteral("Text7"), 4530, 435, QStringLiteral("59"));
  Command23 = Spin(this, QStringLiteral("Command23"), SpinButton::Direction::Up, 4950, 120);
  Command24 = Spin(this, QStringLiteral("Command24"), SpinButton::Direction::Down, 4950, 300);
  unit(QStringLiteral("Label3(7)"), QStringLiteral("分"), 5130, 255);
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 5445, 150, 630, 345,
                                  QGuiApplication::font(), face);

  fields_ = new platform::TimeFields({Text2, Text4, Text5, Text6, Text7, nullptr}, this);

  const std::pair<QAbstractButton*, void (TimePad::*)()> buttons[] = {
      {Command1, &TimePad::Command1_Click},   {Command13, &TimePad::Command13_Click},
      {Command14, &TimePad::Command14_Click}, {Command15, &TimePad::Command15_Click},
      {Command16, &TimePad::Command16_Click}, {Command17, &TimePad::Command17_Click},
      {Command18, &TimePad::Command18_Click}, {Command19, &TimePad::Command19_Click},
      {Command20, &TimePad::Command20_Click}, {Command21, &TimePad::Command21_Click},
      {Command22, &TimePad::Command22_Click}, {Command23, &TimePad::Command23_Click},
      {Command24, &TimePad::Command24_Click},
  };
  for (const auto& [button, handler] : buttons)
    connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
}

void TimePad::Form_Load() {
  fields_->fill(platform::Clock::now());
  if (carrier_.paintsCloseButton) closeButtonColour_ = kChosen;
}

void TimePad::Command1_Click() {
  if (closeAction_) closeAction_();
  else close();
}

void TimePad::Command13_Click() { fields_->step(TimeField::Year, 1); }
void TimePad::Command14_Click() { fields_->step(TimeField::Year, -1); }
void TimePad::Command15_Click() { fields_->step(TimeField::Year, 100); }
void TimePad::Command16_Click() { fields_->step(TimeField::Year, -100); }
void TimePad::Command17_Click() { fields_->step(TimeField::Month, 1); }
void TimePad::Command18_Click() { fields_->step(TimeField::Month, -1); }
void TimePad::Command19_Click() { fields_->step(TimeField::Day, 1); }
void TimePad::Command20_Click() { fields_->step(TimeField::Day, -1); }
void TimePad::Command21_Click() { fields_->step(TimeField::Hour, 1); }
void TimePad::Command22_Click() { fields_->step(TimeField::Hour, -1); }
void TimePad::Command23_Click() { fields_->step(TimeField::Minute, 1); }
void TimePad::Command24_Click() { fields_->step(TimeField::Minute, -1); }

void TimePad::Text2_Change() { fields_->change(TimeField::Year); }
void TimePad::Text4_Change() { fields_->change(TimeField::Month); }
void TimePad::Text5_Change() { fields_->change(TimeField::Day); }
void TimePad::Text6_Change() { fields_->change(TimeField::Hour); }
void TimePad::Text7_Change() { fields_->change(TimeField::Minute); }

std::optional<platform::CivilTime> TimePad::moment() const {
  const auto year = platform::ReadInt32(Text2->text());
  const auto month = fields_->read(TimeField::Month);
  const auto day = fields_->read(TimeField::Day);
  const auto hour = fields_->read(TimeField::Hour);
  const auto minute = fields_->read(TimeField::Minute);
  if (!year || !month || !day || !hour || !minute) return std::nullopt;
  return platform::CivilTime{*year, *month, *day, *hour, *minute, 0, 0};
}

}  // namespace charts
