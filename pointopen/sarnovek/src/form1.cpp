/*
 * Lays out the captions and boxes over the dial and refreshes them at each tick. ClockRowWritten
 * draws the hand, and DisplayStep computes a Display from the tick's names and passes it to
 * ApplyDisplay. The boxes are written at each step, while the meridian's figure is drawn anew only
 * when its place in the flow differs from the one kept in shownFigure_. Positions and sizes are in
 * twips.
 */
#include "sarnovek/form1.h"

#include "meridianflow/hand.h"
#include "pictures/hourdials.h"
#include "pictures/meridianfigures.h"
#include "platform/look.h"
#include "platform/write.h"
#include "timepoints/meridianflow.h"

namespace sarnovek {

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");

}  // namespace

Form1::Form1()
    : pointframe::Form1({QStringLiteral("子午流注納干法　"), 7815, pointframe::FrameLayout::StemMethod}) {
  // Sample texts handed to the boxes, which still show nothing until the first tick.
  const QString name = QStringLiteral("甲子");
  const QString meridian = QStringLiteral("手陽明大腸経");
  AddLabel(QStringLiteral("Label1"), QStringLiteral("日干支"), 150, 810, 540, 270);
  Text1 = AddField(QStringLiteral("Text1"), 720, 735, 855, 375, 14.25, false, name);
  Label2[0] = AddLabel(QStringLiteral("Label2(0)"), QStringLiteral("日天干"), 1755, 810, 540, 270);
  Text2 = AddField(QStringLiteral("Text2"), 2310, 735, 810, 375, 14.25, false, QStringLiteral("甲"));
  AddLabel(QStringLiteral("Label3"), QStringLiteral("時辰干支"), 3300, 810, 825, 270);
  Text3 = AddField(QStringLiteral("Text3"), 4065, 735, 765, 375, 15.75, true, name);

  AddLabel(QStringLiteral("Label9"), QStringLiteral("子午納干法"), 330, 5715, 1560, 330, QStringLiteral("ＭＳ Ｐ明朝"),
           14.25);
  AddLabel(QStringLiteral("Label4"), QStringLiteral("当番経絡"), 300, 6255, 840, 270);
  Text18 = AddField(QStringLiteral("Text18"), 1185, 6165, 2010, 375, 14.25, false, meridian);
  AddLabel(QStringLiteral("Label6"), QStringLiteral("値日"), 3300, 6210, 840, 270, kGothic, 14.25);
  AddLabel(QStringLiteral("Label7"), QStringLiteral("経絡"), 615, 6720, 840, 270);
  Text4 = AddField(QStringLiteral("Text4"), 1170, 6645, 1590, 345, 12, false, meridian);
  // The label runs from 2835 to 3810, 135 twips past the left edge of Text6.
  platform::Label* phaseCaption = AddLabel(QStringLiteral("Label8"), QStringLiteral("五兪・納穴"), 2835, 6705, 975, 270);
  // The caption reaches under Text6, which would hide its last character: a size that ends
  // before the box.
  phaseCaption->setFont(platform::FittedFont(phaseCaption->font(), phaseCaption->text(), platform::Twips(3675 - 2835)));
  Text6 = AddField(QStringLiteral("Text6"), 3675, 6645, 825, 345, 11.25, false, QStringLiteral("兪土,原"));
  AddLabel(QStringLiteral("Label5"), QStringLiteral("開穴"), 615, 7185, 705, 270);
  Text5 = AddField(QStringLiteral("Text5"), 1170, 7095, 3345, 375, 14.25, false, QStringLiteral("（支溝(納三焦)）"));

  // Passes the function, not an image, so the dial can be drawn again for another pixel ratio.
  setBackgroundPicture(DialPicture);
}

QImage Form1::DialPicture(qreal devicePixelRatio) {
  return pictures::HourDialPicture(pictures::HourDial::kStemMethod, devicePixelRatio);
}

QImage Form1::MeridianPicture(int place, qreal devicePixelRatio) {
  // at() throws for a place outside the flow; a negative place becomes a huge index in the cast
  // and throws too.
  return pictures::MeridianFigurePicture(QString::fromUtf8(timepoints::kFlow.at(static_cast<std::size_t>(place)).meridian),
                                         devicePixelRatio);
}

void Form1::ClockRowWritten(const pointframe::Tick& tick) {
  // The pad's moment has second 0, so in entered time t is 3600 hour + 60 minute.
  const platform::CivilTime& m = tick.moment;
  // 14:30 gives 52200, which is 9000 seconds past noon: at 15 degrees an hour the hand stands 37.5
  // degrees right of straight up.
  const double t = 3600.0 * m.hour + 60.0 * m.minute + m.second + m.millisecond / 1000.0;
  drawLine(meridianflow::DoubleHourHand(t), meridianflow::DoubleHourHandColour(),
           meridianflow::kDoubleHourHand.width);
}

void Form1::DisplayStep(const pointframe::Tick& tick) { ApplyDisplay(SarnovekDisplay(tick.names)); }

void Form1::ApplyDisplay(const Display& d) {
  using platform::Write;
  Write(Text1, d.dayName);
  Write(Text2, d.dayStem);
  Write(Text3, d.hourName);
  Write(Text4, d.meridian);
  Write(Text5, d.openPoint);
  Write(Text6, d.pointPhase);
  Write(Text18, d.duty);
  // The meridian changes with the double hour: its figure is drawn when it changes, not at
  // every tick (it keeps following the window's screen by itself).
  if (const std::optional<int> place = d.figure; place && place != shownFigure_) {
    // An empty shownFigure_ differs from every place, so the first named hour draws its figure; an
    // empty place leaves the old figure standing.
    shownFigure_ = place;
    // Captures place by value, because the function is kept and runs again after this call has
    // returned.
    Picture1->drawRatioPicture([place](qreal ratio) { return MeridianPicture(*place, ratio); });
  }
}

}  // namespace sarnovek
