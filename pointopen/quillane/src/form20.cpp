/*
 * Assembles the chart on the shared dial window: Setup describes the dial and its buttons, and the
 * constructor adds the clock fields, the link button and the panel. A tick writes hour and minute
 * and passes the hour to the panel, which finds its own table row. FigurePicture starts from a
 * place instead but reads the same kFlow table, so figure and panel take their points from one
 * source.
 */
#include "quillane/form20.h"

#include "pictures/hourdials.h"
#include "pictures/meridianfigures.h"
#include "platform/look.h"
#include "platform/write.h"
#include "realtime/weblinks.h"
#include "timepoints/meridianflow.h"

namespace quillane {

namespace {

QImage BranchDial(qreal devicePixelRatio) {
  return pictures::HourDialPicture(pictures::HourDial::kBranchMethod, devicePixelRatio);
}

dialclock::DialWindowSetup Setup() {
  dialclock::DialWindowSetup s;
  s.carrier = &charts::carriers::kQuillane;
  s.title = "子午流注quillane ";
  s.caption = QStringLiteral("子午流注図");
  s.clientHeight = 7755;
  // In the order Command3 to Command6, so Command3 sits to the right of Command4.
  s.dialButtons = {QPoint(2835, 360), QPoint(1965, 360), QPoint(1965, 645), QPoint(2835, 645)};
  s.closeWidth = 675;
  // A function rather than an image, so the dial can be drawn again for another pixel ratio.
  s.ownDial = BranchDial;
  return s;
}

}  // namespace

Form20::Form20() : dialclock::DialWindow(Setup()) {
  Text9 = AddRowField(QStringLiteral("Text9"), 1995, 15, 435, QStringLiteral("23"));
  AddUnit(2, QStringLiteral("時"), 2490, 45);
  Text10 = AddRowField(QStringLiteral("Text10"), 2835, 15, 435, QStringLiteral("59"));
  AddUnit(3, QStringLiteral("分"), 3330, 45);

  const QFont link = platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75);
  // VbColor takes blue from the high byte, so 0xFF0000 is blue text.
  Label10 = platform::MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("詳細はこちらで"), 3930, 435, 1260, 255,
                                link, Qt::black, platform::VbColor(0xFF0000));
  Label10->setTransparent(true);
  Command2 = platform::MakeButton(this, QStringLiteral("Command2"), QStringLiteral("sorvandi"), 4005, 645, 1140, 300,
                                  link, platform::VbColor(platform::kButtonFace));
  connect(Command2, &QPushButton::clicked, this, &Form20::Command2_Click);

  Panel = std::make_unique<BranchMethodPanel>(this);
}

Form20::~Form20() = default;

QImage Form20::OwnDial(qreal devicePixelRatio) { return BranchDial(devicePixelRatio); }

QImage Form20::FigurePicture(int place, qreal devicePixelRatio) const {
  // at() throws on a place outside the table. Place 5 gives 手太陽小腸経, with 小海(合土) to sedate and 少衝
  // to tonify, passed in that order.
  const timepoints::FlowRow& row = timepoints::kFlow.at(static_cast<std::size_t>(place));
  return pictures::BranchMethodFigurePicture(QString::fromUtf8(row.meridian),
                                             {QString::fromUtf8(row.sedation), QString::fromUtf8(row.tonification)},
                                             devicePixelRatio);
}

void Form20::Command2_Click() { orrindel::OpenWebPageOf(orrindel::WebPage::Bookshop); }

void Form20::ShowTick(const dialclock::ClockTick& tick) {
  platform::Write(Text9, tick.hourText);
  // The pad's 23:05 shows here as 5, without a leading zero.
  platform::Write(Text10, tick.minuteText);
  Panel->Fill(tick.hour);
}

}  // namespace quillane
