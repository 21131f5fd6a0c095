#include "platform/timefields.h"

#include "platform/basic.h"
#include "platform/look.h"
#include "platform/write.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <cstdlib>

namespace platform {

namespace {

int index(TimeField f) { return static_cast<int>(f); }

// What the rules see of the six boxes. write() runs the written box's rule at once and to
// its end before it returns (through textChanged for real boxes).
class Texts {
 public:
  virtual ~Texts() = default;
  virtual bool has(TimeField f) const = 0;
  virtual QString text(TimeField f) const = 0;
  virtual void write(TimeField f, const QString& text) = 0;
};

void RunRule(Texts& t, TimeField f);

// Six texts held in memory with the same rules: a button tries its whole carry chain here
// before it writes a real box.
class TrialTexts final : public Texts {
 public:
  TrialTexts(const std::array<std::optional<QString>, kTimeFieldCount>& texts,
             const std::array<bool, kTimeFieldCount>& ruled)
      : texts_(texts), ruled_(ruled) {}
  bool has(TimeField f) const override { return texts_[index(f)].has_value(); }
  QString text(TimeField f) const override { return texts_[index(f)].value_or(QString()); }
  void write(TimeField f, const QString& text) override {
    auto& slot = texts_[index(f)];
    if (!slot || *slot == text) return;  // a box whose text stays the same runs no rule
    slot = text;
    if (ruled_[index(f)]) RunRule(*this, f);
  }

 private:
  std::array<std::optional<QString>, kTimeFieldCount> texts_;
  std::array<bool, kTimeFieldCount> ruled_;
};

class BoxTexts final : public Texts {
 public:
  explicit BoxTexts(const std::array<QPointer<QLineEdit>, kTimeFieldCount>& boxes) : boxes_(boxes) {}
  bool has(TimeField f) const override { return !boxes_[index(f)].isNull(); }
  QString text(TimeField f) const override { return has(f) ? boxes_[index(f)]->text() : QString(); }
  void write(TimeField f, const QString& text) override {
    if (has(f)) Write(boxes_[index(f)], text);
  }

 private:
  const std::array<QPointer<QLineEdit>, kTimeFieldCount>& boxes_;
};

struct Unit {
  const char* emptyText;
  int wrap;        // W; 0 for the year, which has no range; the day's comes from the month
  bool fromOne;    // month and day run 1..W, the others 0..W-1
};

constexpr Unit kUnits[kTimeFieldCount] = {
    {"0", 0, false},   // year
    {"1", 12, true},   // month
    {"1", 0, true},    // day
    {"0", 24, false},  // hour
    {"0", 60, false},  // minute
    {"0", 60, false},  // second
};

// The day's wrap by the month box's text, compared as text: February is counted with the
// 30-day months; any other text (a leading zero, a blank, a fraction) gives no wrap.
int DayWrap(const QString& month) {
  static const QStringList thirty = {"2", "4", "6", "9", "11"};
  static const QStringList thirtyOne = {"1", "3", "5", "7", "8", "10", "12"};
  if (thirty.contains(month)) return 30;
  if (thirtyOne.contains(month)) return 31;
  return 0;
}

// One carry: the box's own text first (whole mod W, or W - |whole mod W|), then the
// neighbour's value + or - 1, each read when it is used. A box whose text has no 32-bit
// whole number, or a neighbour that does not read as a number, stops the carry before
// anything is written.
void Carry(Texts& t, TimeField f, int wrap, int direction) {  // f is never the year
  const auto whole = ReadInt32(t.text(f));
  if (!whole) return;
  // The next larger unit; the year, which is never carried from, has none.
  const TimeField neighbour = static_cast<TimeField>(index(f) - 1);
  const bool hasNeighbour = t.has(neighbour);
  if (hasNeighbour && !ReadNumber(t.text(neighbour))) return;
  const std::int64_t rest = *Mod(*whole, wrap);
  t.write(f, QString::fromStdString(IntText(direction > 0 ? rest : wrap - std::llabs(rest))));
  if (!hasNeighbour) return;
  const auto value = ReadNumber(t.text(neighbour));
  if (!value) return;
  t.write(neighbour, DoubleQText(*value + direction));
}

// Every rule ends after a bounded chain (the own box is always written inside its range,
// and a carry climbs one box); the bound only guards against a fault in that reasoning.
int gDepth = 0;
constexpr int kMaxDepth = 64;

void RunRule(Texts& t, TimeField f) {
  if (!t.has(f) || gDepth >= kMaxDepth) return;
  ++gDepth;
  struct Leave { ~Leave() { --gDepth; } } leave;

  const Unit& unit = kUnits[index(f)];
  if (t.text(f).isEmpty()) t.write(f, QString::fromLatin1(unit.emptyText));
  if (f == TimeField::Year) return;

  int wrap = unit.wrap;
  if (f == TimeField::Day) {
    if (!t.has(TimeField::Month)) return;
    wrap = DayWrap(t.text(TimeField::Month));  // read once: the month before any carry
    if (wrap == 0) return;
  }

  if (const auto v = ReadNumber(t.text(f)); v && (unit.fromOne ? *v > wrap : *v >= wrap))
    Carry(t, f, wrap, +1);
  if (const auto v = ReadNumber(t.text(f)); v && (unit.fromOne ? *v <= 0 : *v < 0))
    Carry(t, f, wrap, -1);
}

}  // namespace

TimeFields::TimeFields(const TimeFieldBoxes& boxes, QObject* parent)
    : TimeFields(boxes,
                 {TimeField::Year, TimeField::Month, TimeField::Day, TimeField::Hour, TimeField::Minute,
                  TimeField::Second},
                 parent) {}

TimeFields::TimeFields(const TimeFieldBoxes& boxes, std::initializer_list<TimeField> ruled, QObject* parent)
    : QObject(parent) {
  boxes_ = {boxes.year, boxes.month, boxes.day, boxes.hour, boxes.minute, boxes.second};
  for (TimeField f : ruled) ruled_[index(f)] = true;
  for (int i = 0; i < kTimeFieldCount; ++i) {
    if (!boxes_[i] || !ruled_[i]) continue;
    const auto field = static_cast<TimeField>(i);
    connect(boxes_[i], &QLineEdit::textChanged, this, [this, field] { change(field); });
  }
}

QLineEdit* TimeFields::box(TimeField field) const { return boxes_[index(field)]; }

void TimeFields::change(TimeField field) {
  if (!ruled_[index(field)]) return;
  BoxTexts texts(boxes_);
  RunRule(texts, field);
}

bool TimeFields::step(TimeField field, int n) {
  const auto current = read(field);
  if (!current) return false;
  const auto next = ToInt16(static_cast<double>(*current) + n);
  if (!next) return false;
  const QString written = QString::fromStdString(IntText(*next));

  // Try the carry chain first: no field it changes may end past 16 bits.
  std::array<std::optional<QString>, kTimeFieldCount> before;
  for (int i = 0; i < kTimeFieldCount; ++i)
    if (boxes_[i]) before[i] = boxes_[i]->text();
  TrialTexts trial(before, ruled_);
  trial.write(field, written);
  for (int i = 0; i < kTimeFieldCount; ++i) {
    const auto f = static_cast<TimeField>(i);
    if (trial.has(f) && trial.text(f) != before[i] && !ReadInt16(trial.text(f))) return false;
  }

  Write(boxes_[index(field)], written);
  return true;
}

void TimeFields::connectStep(QAbstractButton* button, TimeField field, int n) {
  connect(button, &QAbstractButton::clicked, this, [this, field, n] { step(field, n); });
}

void TimeFields::fill(const CivilTime& t) {
  const auto two = [](int v) { return QString::fromStdString(FormatMask(v, "00")); };
  const std::array<QString, kTimeFieldCount> texts = {
      QString::number(t.year), QString::number(t.month), two(t.day),
      two(t.hour),             two(t.minute),            two(t.second)};
  for (int i = 0; i < kTimeFieldCount; ++i)
    if (boxes_[i]) Write(boxes_[i], texts[i]);
}

std::optional<std::int16_t> TimeFields::read(TimeField field) const {
  const QLineEdit* b = boxes_[index(field)];
  if (!b) return std::nullopt;
  return ReadInt16(b->text());
}

std::optional<CivilTime> TimeFields::moment() const { return readMoment(false); }

std::optional<CivilTime> TimeFields::wholeMoment() const { return readMoment(true); }

std::optional<CivilTime> TimeFields::readMoment(bool whole) const {
  std::array<int, kTimeFieldCount> v{};
  for (int i = 0; i < kTimeFieldCount; ++i) {
    const auto f = static_cast<TimeField>(i);
    if (f == TimeField::Second && !boxes_[i]) continue;
    if (!boxes_[i]) return std::nullopt;
    const QString text = boxes_[i]->text();
    const std::optional<std::int32_t> value =
        f == TimeField::Year && wideYear_ ? ReadInt32(text) : std::optional<std::int32_t>(ReadInt16(text));
    if (!value) return std::nullopt;
    if (whole && ReadNumber(text) != static_cast<double>(*value)) return std::nullopt;
    v[i] = *value;
  }
  return CivilTime{v[0], v[1], v[2], v[3], v[4], v[5], 0};
}

SpinButton::SpinButton(Direction direction, QWidget* parent) : QAbstractButton(parent), direction_(direction) {
  setText(direction == Direction::Up ? QStringLiteral("▲") : QStringLiteral("▼"));
  setFont(JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 3.75));
  setFocusPolicy(Qt::TabFocus);
  resize(sizeHint());
}

void SpinButton::placeTwips(int left, int top) { PlaceTwips(this, left, top, 195, 195); }

QSize SpinButton::sizeHint() const { return {Twips(195), Twips(195)}; }

void SpinButton::paintEvent(QPaintEvent*) {
  // A push-button style leaves no room for a caption at this size, so the bevel and the
  // caption are drawn apart.
  QPainter painter(this);
  QStyleOptionButton option;
  option.initFrom(this);
  option.features = QStyleOptionButton::None;
  if (isDown()) option.state |= QStyle::State_Sunken;
  else option.state |= QStyle::State_Raised;
  painter.fillRect(rect(), palette().color(QPalette::Button));
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace platform
