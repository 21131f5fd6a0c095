/*
 * Builds a row for entering a date and time on a pad: a caption with its own ▲/▼ pair, then boxes
 * for year, month, day, hour and minute, each with a pair and a unit label. buildTimePadRow
 * creates the widgets as children of pad and stores them in the object's members. It then hands
 * the boxes to a TimeFields and ties the buttons to the CommandNN_Click methods. Those last steps
 * read the members, so they have to come after the widgets are made.
 */
#include "platform/timepadrow.h"

#include "platform/look.h"

#include <QAbstractButton>
#include <QWidget>

#include <iterator>
#include <utility>

namespace platform {

namespace {

QFont PGothic(double points, bool bold = false) { return JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold); }

}  // namespace

void TimePadRow::buildTimePadRow(QWidget* pad, int top, const QColor& back) {
  const QFont boxFont = PGothic(14.25, true);
  const QFont unitFont = PGothic(11.25);
  // Takes the pointer by reference so that the member itself is set. The ▼ button sits 180 twips
  // below its ▲: with top at 100 they lie at 100 and 280.
  const auto spin = [&](SpinButton*& button, const char* name, SpinButton::Direction direction, int left) {
    button = new SpinButton(direction, pad);
    button->setObjectName(QLatin1String(name));
    button->placeTwips(left, direction == SpinButton::Direction::Up ? top : top + 180);
  };

  Label2 = MakeLabel(pad, QStringLiteral("Label2"), QStringLiteral("西暦"), 75, top + 90, 615, 255, PGothic(12), back);
  spin(Command15, "Command15", SpinButton::Direction::Up, 645);
  spin(Command16, "Command16", SpinButton::Direction::Down, 645);

  // Each box with its ▲/▼ pair to its right and its unit after them; the unit's name is
  // its index in the pads' caption array.
  struct Group {
    // Pointers to members let the table stay constexpr; they are bound to this object only in the
    // loop below.
    QLineEdit* TimePadRow::*box;
    const char* name;
    int left, width;
    const char* widest;
    SpinButton* TimePadRow::*up;
    const char* upName;
    SpinButton* TimePadRow::*down;
    const char* downName;
    int spinLeft;
    const char* unit;
    const char* unitName;
    int unitLeft, unitDrop;
  };
  static constexpr Group kGroups[] = {
      {&TimePadRow::Text2, "Text2", 825, 765, "0000", &TimePadRow::Command13, "Command13", &TimePadRow::Command14,
       "Command14", 1590, "年", "Label3(0)", 1770, 120},
      {&TimePadRow::Text4, "Text4", 2055, 435, "12", &TimePadRow::Command17, "Command17", &TimePadRow::Command18,
       "Command18", 2475, "月", "Label3(6)", 2640, 120},
      {&TimePadRow::Text5, "Text5", 2880, 450, "30", &TimePadRow::Command19, "Command19", &TimePadRow::Command20,
       "Command20", 3315, "日", "Label3(2)", 3495, 135},
      {&TimePadRow::Text6, "Text6", 3705, 435, "23", &TimePadRow::Command21, "Command21", &TimePadRow::Command22,
       "Command22", 4125, "時", "Label3(3)", 4305, 120},
      {&TimePadRow::Text7, "Text7", 4530, 435, "59", &TimePadRow::Command23, "Command23", &TimePadRow::Command24,
       "Command24", 4950, "分", "Label3(7)", 5130, 135},
  };
  for (std::size_t i = 0; i < std::size(kGroups); ++i) {
    const Group& g = kGroups[i];
    QLineEdit* box = MakeTextBox(pad, QLatin1String(g.name), g.left, top, g.width, 345, boxFont);
    // The IPA face is wider than the one the pads were laid out for.
    FitTextBoxFont(box, QLatin1String(g.widest));
    this->*g.box = box;
    spin(this->*g.up, g.upName, SpinButton::Direction::Up, g.spinLeft);
    spin(this->*g.down, g.downName, SpinButton::Direction::Down, g.spinLeft);
    // Label3 is filled in table order, not by the number in the name: the 月 label, named
    // Label3(6), becomes Label3[1].
    Label3[i] = MakeLabel(pad, QLatin1String(g.unitName), QString::fromUtf8(g.unit), g.unitLeft, top + g.unitDrop, 255,
                          255, unitFont, back, Qt::black, Qt::AlignCenter);
  }
  // A year of five digits and a sign (-32768) gets a smaller size while it stands.
  FitTextBoxFontToText(Text2);

  // The last slot is null because the row ends at the minutes.
  fields = new TimeFields({Text2, Text4, Text5, Text6, Text7, nullptr}, pad);
  fields->setWideYear();
  // Copies the button pointers as they stand now, so a button created later than this would be
  // missed.
  const std::pair<SpinButton*, void (TimePadRow::*)()> buttons[] = {
      {Command13, &TimePadRow::Command13_Click}, {Command14, &TimePadRow::Command14_Click},
      {Command15, &TimePadRow::Command15_Click}, {Command16, &TimePadRow::Command16_Click},
      {Command17, &TimePadRow::Command17_Click}, {Command18, &TimePadRow::Command18_Click},
      {Command19, &TimePadRow::Command19_Click}, {Command20, &TimePadRow::Command20_Click},
      {Command21, &TimePadRow::Command21_Click}, {Command22, &TimePadRow::Command22_Click},
      {Command23, &TimePadRow::Command23_Click}, {Command24, &TimePadRow::Command24_Click},
  };
  // The handler is captured by value because the array ends with this function. With pad as the
  // context object the connections end when pad is destroyed; until then this object must stay
  // alive.
  for (const auto& [button, handler] : buttons)
    QObject::connect(button, &QAbstractButton::clicked, pad, [this, handler] { (this->*handler)(); });
}

}  // namespace platform
