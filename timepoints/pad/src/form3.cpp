#include "pointpad/form3.h"

#include "platform/look.h"

#include <QCloseEvent>

#include <utility>

namespace pointpad {

namespace {

using platform::TimeField;

Form3*& loaded() {
  static Form3* pad = nullptr;
  return pad;
}

std::function<void()>& closeAction() {
  static std::function<void()> action;
  return action;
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

Form3& Form3::Show() {
  Form3& pad = Get();
  pad.show();
  pad.raise();
  pad.activateWindow();
  return pad;
}

void Form3::Unload() {
  if (Form3* pad = loaded()) {
    loaded() = nullptr;
    pad->hide();
    pad->deleteLater();
  }
}

void Form3::SetCloseAction(std::function<void()> action) { closeAction() = std::move(action); }

Form3::Form3() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Form3"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("タイムパッド"));
  build();
}

Form3::~Form3() {
  if (loaded() == this) loaded() = nullptr;
}

void Form3::build() {
  const QSize size(platform::Twips(6165), platform::Twips(660));
  setFixedSize(size);
  setGeometry(QRect(QPoint(platform::Twips(255), platform::Twips(540)), size));

  const QColor face = platform::VbColor(platform::kButtonFace);
  const QFont box = pgothic(14.25, true);
  Text2 = platform::MakeTextBox(this, QStringLiteral("Text2"), 825, 120, 765, 345, box);
  Text4 = platform::MakeTextBox(this, QStringLiteral("Text4"), 2055, 120, 435, 345, box);
  Text5 = platform::MakeTextBox(this, QStringLiteral("Text5"), 2880, 120, 450, 345, box);
  Text6 = platform::MakeTextBox(this, QStringLiteral("Text6"), 3705, 120, 435, 345, box);
  Text7 = platform::MakeTextBox(this, QStringLiteral("Text7"), 4530, 120, 435, 345, box);
  // The IPA face is wider than the one the pad was laid out for. A year longer than four
  // digits (-32768 at most) gets a smaller size while it stands, so it shows whole.
  for (QLineEdit* b : {Text4, Text5, Text6, Text7}) platform::FitTextBoxFont(b, QStringLiteral("00"));
  platform::FitTextBoxFont(Text2, QStringLiteral("0000"));
  platform::FitTextBoxFontToText(Text2);

  Label2 = platform::MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("西暦"), 75, 210, 615, 255, pgothic(12),
                               face);
  const struct {
    const char* caption;
    int left;
    int top;
  } units[] = {{"年", 1770, 240}, {"月", 2640, 240}, {"日", 3495, 255}, {"時", 4305, 240}, {"分", 5130, 255}};
  for (std::size_t i = 0; i < Label3.size(); ++i)
    Label3[i] = platform::MakeLabel(this, QStringLiteral("Label3(%1)").arg(i), QString::fromUtf8(units[i].caption),
                                    units[i].left, units[i].top, 255, 255, pgothic(11.25), face, Qt::black,
                                    Qt::AlignCenter);

  using Direction = platform::SpinButton::Direction;
  fields = new platform::TimeFields({Text2, Text4, Text5, Text6, Text7}, this);
  const struct {
    platform::SpinButton* Form3::*member;
    const char* name;
    Direction direction;
    int left;
    TimeField field;
    int step;
    void (Form3::*handler)();
  } spins[] = {
      {&Form3::Command15, "Command15", Direction::Up, 645, TimeField::Year, 100, &Form3::Command15_Click},
      {&Form3::Command16, "Command16", Direction::Down, 645, TimeField::Year, -100, &Form3::Command16_Click},
      {&Form3::Command13, "Command13", Direction::Up, 1590, TimeField::Year, 1, &Form3::Command13_Click},
      {&Form3::Command14, "Command14", Direction::Down, 1590, TimeField::Year, -1, &Form3::Command14_Click},
      {&Form3::Command17, "Command17", Direction::Up, 2475, TimeField::Month, 1, &Form3::Command17_Click},
      {&Form3::Command18, "Command18", Direction::Down, 2475, TimeField::Month, -1, &Form3::Command18_Click},
      {&Form3::Command19, "Command19", Direction::Up, 3315, TimeField::Day, 1, &Form3::Command19_Click},
      {&Form3::Command20, "Command20", Direction::Down, 3315, TimeField::Day, -1, &Form3::Command20_Click},
      {&Form3::Command21, "Command21", Direction::Up, 4125, TimeField::Hour, 1, &Form3::Command21_Click},
      {&Form3::Command22, "Command22", Direction::Down, 4125, TimeField::Hour, -1, &Form3::Command22_Click},
      {&Form3::Command23, "Command23", Direction::Up, 4950, TimeField::Minute, 1, &Form3::Command23_Click},
      {&Form3::Command24, "Command24", Direction::Down, 4950, TimeField::Minute, -1, &Form3::Command24_Click},
  };
  for (const auto& s : spins) {
    auto* button = new platform::SpinButton(s.direction, this);
    button->setObjectName(QString::fromLatin1(s.name));
    button->placeTwips(s.left, s.direction == Direction::Up ? 120 : 300);
    this->*s.member = button;
    connect(button, &QAbstractButton::clicked, this, s.handler);
  }

  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 5445, 150, 630, 345,
                                  font(), face);
  connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);

  // After the carry rules, which the fields connected first: the moment is taken once a
  // change and all its carries have ended.
  for (QLineEdit* b : {Text2, Text4, Text5, Text6, Text7})
    connect(b, &QLineEdit::textChanged, this, &Form3::keepMoment);
}

void Form3::Form_Load() {
  const platform::CivilTime now = platform::Clock::now();
  moment_ = {now.year, now.month, now.day, now.hour, now.minute, 0, 0};
  fields->fill(moment_);
}

void Form3::keepMoment() {
  if (const auto read = fields->wholeMoment()) moment_ = *read;
}

void Form3::Command13_Click() { fields->step(TimeField::Year, 1); }
void Form3::Command14_Click() { fields->step(TimeField::Year, -1); }
void Form3::Command15_Click() { fields->step(TimeField::Year, 100); }
void Form3::Command16_Click() { fields->step(TimeField::Year, -100); }
void Form3::Command17_Click() { fields->step(TimeField::Month, 1); }
void Form3::Command18_Click() { fields->step(TimeField::Month, -1); }
void Form3::Command19_Click() { fields->step(TimeField::Day, 1); }
void Form3::Command20_Click() { fields->step(TimeField::Day, -1); }
void Form3::Command21_Click() { fields->step(TimeField::Hour, 1); }
void Form3::Command22_Click() { fields->step(TimeField::Hour, -1); }
void Form3::Command23_Click() { fields->step(TimeField::Minute, 1); }
void Form3::Command24_Click() { fields->step(TimeField::Minute, -1); }

void Form3::Command1_Click() {
  Unload();
  // A copy: the action may set another one.
  if (const std::function<void()> action = closeAction()) action();
}

void Form3::closeEvent(QCloseEvent* event) {
  event->accept();
  if (loaded() == this) Unload();
}

}  // namespace pointpad
