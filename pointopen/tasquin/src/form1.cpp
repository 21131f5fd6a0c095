/*
 * Supplies the shared eight-method window with its pairing and layout, and adds the double hour's
 * two boxes. At each tick DisplayStep computes a Display and ApplyDisplay writes it, leaving the
 * palace, pictures and point to the base's ShowOpening.
 */
#include "tasquin/form1.h"

#include "platform/write.h"

namespace tasquin {

namespace {

// A free function, since the base constructor takes the result before any member of this class
// exists.
eightmethod::EightMethodSetup Setup() {
  eightmethod::EightMethodSetup s;
  s.frame = {QStringLiteral("tasquin"), 7785, pointframe::FrameLayout::EightMethod};
  s.pairing = TasquinPairing();
  s.palaceTwips = QRect(1890, 1140, 1095, 345);
  s.palacePoints = 14.25;
  s.palaceBold = true;
  s.tagName = QStringLiteral("Picture19");
  s.tagTwips = QRect(2085, 6510, 1275, 375);
  return s;
}

}  // namespace

Form1::Form1() : eightmethod::Form1(Setup()) {
  AddLabel(QStringLiteral("Label3"), QStringLiteral("時辰干支"), 165, 930, 825, 270);
  Text3 = AddField(QStringLiteral("Text3"), 150, 1140, 645, 315, 12, true, QStringLiteral("甲子"));
  Label2[6] = AddLabel(QStringLiteral("Label2(6)"), QStringLiteral("時天干"), 1035, 930, 540, 270);
  Text20 = AddField(QStringLiteral("Text20"), 1035, 1140, 375, 330, 12, true, QStringLiteral("甲"));
}

void Form1::DisplayStep(const pointframe::Tick& tick) { ApplyDisplay(TasquinDisplay(tick.names)); }

void Form1::ApplyDisplay(const Display& d) {
  platform::Write(Text3, d.hourName);
  platform::Write(Text20, d.hourStem);
  if (d.opening) ShowOpening(*d.opening);
}

}  // namespace tasquin
