/*
 * Builds the brenthaw chart window on the shared PictureChart, which takes its measures, names and
 * hand from the constant layout. The constructor adds three design buttons, and a press runs
 * choose(), which loads that design's picture and repaints the three buttons. One index, 0 to 2,
 * stands for a design throughout.
 */
#include "brenthaw/form1.h"

#include "platform/look.h"

#include <array>

namespace brenthaw {

const charts::PictureChartLayout kLayout{
    "brenthaw", "brenthaw　", 6720, 7365, 0x000000, 5880, 90, 15, 660, "024節気.bmp", charts::kBrenthawHand,
    charts::carriers::kBrenthaw};

Form1::Form1(QWidget* parent) : charts::PictureChart(kLayout, parent) {
  const std::array<QPushButton**, 3> buttons{&Command3, &Command4, &Command6};
  const std::array<int, 3> lefts{165, 1785, 3405};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const PictureChoice& c = kPictureChoices[i];
    *buttons[i] = makeButton(QString::fromUtf8(c.button), QString::fromUtf8(c.caption), lefts[i], 360);
    connect(*buttons[i], &QPushButton::clicked, this, [this, i] { choose(static_cast<int>(i)); });
  }
  Command4->setToolTip(QStringLiteral("五気を日本の気候に合わせてアレンジしている。"));
}

void Form1::Form_Load() {
  charts::PictureChart::Form_Load();
  // Paints only the first button; the other two keep the standard face until a design is pressed.
  platform::SetBackColor(Command3, platform::kChosenModeColour);
}

// The index is not checked, so callers pass 0 to 2; the button order here must match the
// constructor's.
void Form1::choose(int design) {
  loadPicture(QString::fromUtf8(kPictureChoices[design].file));
  const std::array<QPushButton*, 3> buttons{Command3, Command4, Command6};
  for (int i = 0; i < 3; ++i)
    platform::SetBackColor(buttons[static_cast<std::size_t>(i)], i == design ? platform::kChosenModeColour : platform::kNotChosenModeColour);
}

void Form1::Command3_Click() { choose(0); }
void Form1::Command4_Click() { choose(1); }
void Form1::Command6_Click() { choose(2); }

}  // namespace brenthaw
