#include "platform/timepadrow.h"

#include "platform/look.h"

#include <QSignalBlocker>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

// A pad that does more after each step, as the moon's pad has its window redraw.
class CountingPad : public QWidget, public TimePadRow {
 public:
  explicit CountingPad(int top) { buildTimePadRow(this, top, Qt::white); }
  std::vector<std::pair<TimeField, int>> steps;

 protected:
  void stepField(TimeField field, int n) override {
    TimePadRow::stepField(field, n);
    steps.emplace_back(field, n);
  }
};

// The texts as they stood before a click, without running any rule.
void Start(CountingPad& pad, const QStringList& texts) {
  QLineEdit* const boxes[] = {pad.Text2, pad.Text4, pad.Text5, pad.Text6, pad.Text7};
  for (int i = 0; i < 5; ++i) {
    const QSignalBlocker block(boxes[i]);
    boxes[i]->setText(texts[i]);
  }
}

QStringList Texts(const CountingPad& pad) {
  return {pad.Text2->text(), pad.Text4->text(), pad.Text5->text(), pad.Text6->text(), pad.Text7->text()};
}

// The whole row moves with its top: the moon's pad stands 45 twips higher than the others.
TEST(TimePadRow, StandsAtTheTopItIsGiven) {
  for (int top : {120, 75}) {
    CountingPad pad(top);
    const struct {
      QWidget* control;
      const char* name;
      int left, topBelowBoxes;
    } cases[] = {
        {pad.Label2, "Label2", 75, 90},        {pad.Command15, "Command15", 645, 0},
        {pad.Command16, "Command16", 645, 180}, {pad.Text2, "Text2", 825, 0},
        {pad.Command14, "Command14", 1590, 180}, {pad.Label3[0], "Label3(0)", 1770, 120},
        {pad.Text5, "Text5", 2880, 0},          {pad.Label3[2], "Label3(2)", 3495, 135},
        {pad.Command24, "Command24", 4950, 180}, {pad.Label3[4], "Label3(7)", 5130, 135},
    };
    for (const auto& c : cases) {
      EXPECT_EQ(c.control->objectName(), QLatin1String(c.name)) << top;
      EXPECT_EQ(c.control->pos(), QPoint(Twips(c.left), Twips(top + c.topBelowBoxes))) << c.name << " at " << top;
    }
  }
}

// Every ▲/▼ goes through the pad's step, so a pad that overrides it sees each click, and the
// box carries as its rule says.
TEST(TimePadRow, ButtonsStepThroughThePad) {
  CountingPad pad(120);
  Start(pad, {"2024", "12", "31", "23", "59"});
  pad.Command23->click();
  EXPECT_EQ(Texts(pad), (QStringList{"2025", "1", "1", "0", "0"}));
  pad.Command16->click();
  EXPECT_EQ(Texts(pad), (QStringList{"1925", "1", "1", "0", "0"}));
  pad.Command18->click();
  EXPECT_EQ(Texts(pad), (QStringList{"1924", "12", "1", "0", "0"}));
  EXPECT_EQ(pad.steps, (std::vector<std::pair<TimeField, int>>{
                           {TimeField::Minute, 1}, {TimeField::Year, -100}, {TimeField::Month, -1}}));
}

}  // namespace
}  // namespace platform
