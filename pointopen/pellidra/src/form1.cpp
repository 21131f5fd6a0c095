/*
 * Sets up the shared dial window for this clock, adds its two extra fields, and on a tick looks up
 * the meridian's name in kFlow, the table its figure is chosen from too.
 */
#include "pellidra/form1.h"

#include "pictures/meridianfigures.h"
#include "platform/write.h"
#include "timepoints/meridianflow.h"

namespace pellidra {

namespace {

dialclock::DialWindowSetup Setup() {
  dialclock::DialWindowSetup s;
  s.carrier = &charts::carriers::kPellidra;
  s.title = "pellidra ";
  s.clientHeight = 7770;
  // Positions in the order Command3 to Command6.
  s.dialButtons = {QPoint(1980, 75), QPoint(2850, 75), QPoint(1980, 360), QPoint(2850, 360)};
  s.closeWidth = 765;
  s.startDialFile = dialclock::kDoubleHoursDial;
  return s;
}

}  // namespace

Form1::Form1() : dialclock::DialWindow(Setup()) {
  Text2 = AddRowField(QStringLiteral("Text2"), 1005, 0, 435, QStringLiteral("99"));
  AddUnit(0, QStringLiteral("刻"), 1455, 45);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("子午流注"), 2970, 6855, 1050, 270, 9.75);
  Text3 = AddField(QStringLiteral("Text3"), 3840, 6825, 1290, 270, 9.75, QStringLiteral("手厥陰心包経"));
}

QImage Form1::FigurePicture(int place, qreal devicePixelRatio) const {
  // at() throws on a place outside the table, and a negative place becomes a huge index. Place 4,
  // at noon, gives 手少陰心経.
  return pictures::MeridianFigurePicture(QString::fromUtf8(timepoints::kFlow.at(static_cast<std::size_t>(place)).meridian),
                                         devicePixelRatio);
}

void Form1::ShowTick(const dialclock::ClockTick& tick) {
  platform::Write(Text2, tick.ke);
  // With no place the old meridian stays, though Text2 is already rewritten.
  if (tick.place) platform::Write(Text3, timepoints::kFlow[static_cast<std::size_t>(*tick.place)].meridian);
}

}  // namespace pellidra
