/*
 * Sets up the eight-method window with a row of day boxes above a row of hour boxes, and the sum
 * and remainder to their right. At each tick DisplayStep turns the names into a Display, which
 * ApplyDisplay writes out. Names are written every time, but numbers and the opening only when
 * present, so those controls otherwise keep what they showed.
 */
#include "velmora/form1.h"

#include "platform/write.h"

namespace velmora {

namespace {

eightmethod::EightMethodSetup Setup() {
  eightmethod::EightMethodSetup s;
  s.frame = {QStringLiteral("velmora"), 7830, pointframe::FrameLayout::EightMethod};
  s.pairing = VelmoraPairing();
  // Starts at 4155, just right of the remainder box Text25, which ends at 3705 + 345 = 4050; both
  // have their top at 1335.
  s.palaceTwips = QRect(4155, 1335, 1095, 345);
  s.palacePoints = 12;
  s.tagName = QStringLiteral("Picture20");
  s.tagTwips = QRect(2085, 6495, 1275, 390);
  return s;
}

using platform::Write;

// Checks whether a number is there, not whether it is nonzero, so a remainder of 0 is written as
// "0".
void SetNumber(QLineEdit* field, const std::optional<int>& number) {
  if (number) Write(field, QString::number(*number));
}

}  // namespace

// The base is built from Setup() first; only then can the labels and boxes be added to it.
Form1::Form1() : eightmethod::Form1(Setup()) {
  const QString name = QStringLiteral("甲子");
  const QString one = QStringLiteral("甲");
  const QString number = QStringLiteral("10");
  AddLabel(QStringLiteral("Label1"), QStringLiteral("日干支"), 165, 840, 540, 270);
  Text1 = AddField(QStringLiteral("Text1"), 180, 1035, 630, 315, 12, true, name);
  // Label2 comes from the base, and its index repeats the number in the control's name: here 0, 5,
  // 6 and 7.
  Label2[0] = AddLabel(QStringLiteral("Label2(0)"), QStringLiteral("日天干"), 930, 840, 540, 270);
  Text2 = AddField(QStringLiteral("Text2"), 930, 1020, 375, 330, 12, false, one);
  Text17 = AddField(QStringLiteral("Text17"), 1395, 1020, 345, 345, 11.25, false, number);
  Label2[5] = AddLabel(QStringLiteral("Label2(5)"), QStringLiteral("日地子"), 1860, 840, 540, 270);
  Text18 = AddField(QStringLiteral("Text18"), 1860, 1020, 525, 345, 12, false, one);
  Text19 = AddField(QStringLiteral("Text19"), 2490, 1020, 345, 345, 11.25, false, number);
  AddLabel(QStringLiteral("Label4"), QStringLiteral("合計"), 3240, 1140, 615, 270);
  Text24 = AddField(QStringLiteral("Text24"), 3225, 1350, 375, 315, 11.25, false, QStringLiteral("38"));
  AddLabel(QStringLiteral("Label17"), QStringLiteral("余り"), 3750, 1140, 615, 270);
  Text25 = AddField(QStringLiteral("Text25"), 3705, 1335, 345, 345, 11.25, false, QStringLiteral("8"));
  AddLabel(QStringLiteral("Label3"), QStringLiteral("時辰干支"), 150, 1425, 825, 270);
  Text3 = AddField(QStringLiteral("Text3"), 150, 1620, 645, 315, 12, true, name);
  Label2[6] = AddLabel(QStringLiteral("Label2(6)"), QStringLiteral("時天干"), 945, 1425, 540, 270);
  Text20 = AddField(QStringLiteral("Text20"), 915, 1620, 375, 330, 12, false, one);
  Text21 = AddField(QStringLiteral("Text21"), 1380, 1620, 345, 345, 11.25, false, number);
  Label2[7] = AddLabel(QStringLiteral("Label2(7)"), QStringLiteral("時地子"), 1860, 1425, 540, 270);
  Text22 = AddField(QStringLiteral("Text22"), 1845, 1620, 525, 345, 12, false, one);
  Text23 = AddField(QStringLiteral("Text23"), 2475, 1620, 345, 345, 11.25, false, number);
}

void Form1::DisplayStep(const pointframe::Tick& tick) { ApplyDisplay(VelmoraDisplay(tick.names)); }

void Form1::ApplyDisplay(const Display& d) {
  Write(Text1, d.dayName);
  Write(Text2, d.dayStem);
  Write(Text3, d.hourName);
  Write(Text18, d.dayBranch);
  Write(Text20, d.hourStem);
  Write(Text22, d.hourBranch);
  SetNumber(Text17, d.dayStemNumber);
  SetNumber(Text19, d.dayBranchNumber);
  SetNumber(Text21, d.hourStemNumber);
  SetNumber(Text23, d.hourBranchNumber);
  SetNumber(Text24, d.sum);
  SetNumber(Text25, d.remainder);
  // The opening is present exactly when the remainder is, so Text25 and the lit palace change in
  // the same step or both stay.
  if (d.opening) ShowOpening(*d.opening);
}

}  // namespace velmora
