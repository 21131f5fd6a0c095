#include "sarnovek/form1.h"

#include "meridianflow/hand.h"
#include "platform/look.h"
#include "pointframe/testing.h"

#include <QLabel>

#include <map>

namespace {

using platform::CivilTime;

class SarnovekTest : public pointframe::testing::WindowTest {
 protected:
  // Where the hand drawn last ends, in twips.
  QPointF HandEnd() const {
    EXPECT_FALSE(w.drawnLines().empty());
    return w.drawnLines().empty() ? QPointF() : w.drawnLines().back().twips.p2();
  }

  testsupport::FixedClock clock_{CivilTime{2024, 1, 1, 12, 0, 0, 0}};
  sarnovek::Form1 w;
};

TEST_F(SarnovekTest, UntilTheFirstTickOnlyTheDialShows) {
  EXPECT_EQ(w.windowTitle(), QStringLiteral("子午流注納干法　"));
  EXPECT_EQ(w.size(), QSize(platform::Twips(9870), platform::Twips(7815)));
  EXPECT_EQ(w.backgroundPicture(), w.DialPicture());
  EXPECT_TRUE(w.drawnLines().empty());
  EXPECT_TRUE(PictureShown(w, "Picture1").isNull());
  for (const char* field : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text18", "Text13", "Text14", "Text16"})
    EXPECT_EQ(FieldText(w, field), QString()) << field;
  const std::map<const char*, const char*> captions{
      {"Label1", "日干支"}, {"Label2(0)", "日天干"}, {"Label3", "時辰干支"}, {"Label9", "子午納干法"},
      {"Label4", "当番経絡"}, {"Label6", "値日"},    {"Label7", "経絡"},     {"Label8", "五兪・納穴"},
      {"Label5", "開穴"}};
  for (const auto& [name, caption] : captions) {
    auto* label = qobject_cast<QLabel*>(w.control(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << name;
  }
  EXPECT_EQ(w.control("Text5")->geometry(), platform::TwipsRect(1170, 7095, 3345, 375));
}

// Every caption that stands left of its box ends before the box, which would hide what runs
// under it (五兪・納穴 is laid out reaching under Text6).
TEST_F(SarnovekTest, CaptionsEndBeforeTheirBoxes) {
  const std::pair<const char*, const char*> rows[] = {
      {"Label1", "Text1"}, {"Label2(0)", "Text2"}, {"Label3", "Text3"}, {"Label4", "Text18"},
      {"Label7", "Text4"}, {"Label8", "Text6"},    {"Label5", "Text5"},
  };
  for (const auto& [caption, box] : rows) {
    const auto* label = qobject_cast<QLabel*>(w.control(caption));
    ASSERT_NE(label, nullptr) << caption;
    EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), w.control(box)->x()) << caption;
  }
}

// Dragged onto a high-dpi screen, the window draws its dial and the meridian's figure again
// for that screen.
TEST_F(SarnovekTest, ThePicturesAreDrawnForTheScreenTheWindowIsOn) {
  w.show();
  w.Timer1_Timer();
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&w, testsupport::kSharpRatio), QStringList());
  EXPECT_EQ(w.backgroundPicture(), w.DialPicture(testsupport::kSharpRatio));
  EXPECT_EQ(PictureShown(w, "Picture1"), w.MeridianPicture(1, testsupport::kSharpRatio));
}

// Noon of 1 January 2024: the names, the large intestine's figure and the hand straight up.
TEST_F(SarnovekTest, RealTimeTickFillsTheBoxesFigureAndHand) {
  w.Timer1_Timer();
  const std::map<const char*, const char*> noon{{"Text16", "午"},  {"Text14", "12"}, {"Text13", "0"},
                                                {"Text1", "甲子"}, {"Text2", "甲"},   {"Text3", "庚午"},
                                                {"Text4", "手陽明大腸経"}, {"Text5", "なし"}, {"Text6", ""},
                                                {"Text18", "足少陰腎経"}};
  for (const auto& [field, text] : noon) EXPECT_EQ(FieldText(w, field), QString::fromUtf8(text)) << field;
  EXPECT_EQ(PictureShown(w, "Picture1"), w.MeridianPicture(1));
  ASSERT_EQ(w.drawnLines().size(), 1u);
  const pointframe::DrawnLine& hand = w.drawnLines().front();
  EXPECT_EQ(hand.twips.p1(), QPointF(2600, 3580));
  EXPECT_NEAR(hand.twips.x2(), 2600, 1e-6);
  EXPECT_NEAR(hand.twips.y2(), 1930, 1e-6);
  EXPECT_EQ(hand.colour, QColor(0, 250, 255));
  EXPECT_EQ(hand.width, 3);
}

// In entered time the window is cleared every tick: one hand, at the pad's hour and minute.
TEST_F(SarnovekTest, EnteredTimeHandAtTheQuarters) {
  w.Command3_Click();
  const struct {
    const char* hour;
    const char* minute;
    QPointF end;
  } cases[] = {{"06", "00", {950, 3580}}, {"12", "00", {2600, 1930}}, {"18", "00", {4250, 3580}},
               {"00", "00", {2600, 5230}}, {"14", "30", {3604.45, 2270.96}}};
  for (const auto& c : cases) {
    SetPad({"2024", "1", "1", c.hour, c.minute});
    w.Timer3_Timer();
    ASSERT_EQ(w.drawnLines().size(), 1u) << c.hour;
    EXPECT_NEAR(HandEnd().x(), c.end.x(), 0.01) << c.hour << ":" << c.minute;
    EXPECT_NEAR(HandEnd().y(), c.end.y(), 0.01) << c.hour << ":" << c.minute;
  }
  // 14:30 of a 甲 day is 辛未, whose stem 辛 gives the lung meridian.
  EXPECT_EQ(FieldText(w, "Text3"), QStringLiteral("辛未"));
  EXPECT_EQ(FieldText(w, "Text4"), QStringLiteral("手太陰肺経"));
  EXPECT_EQ(FieldText(w, "Text13"), QStringLiteral("30"));
  EXPECT_EQ(PictureShown(w, "Picture1"), w.MeridianPicture(0));
}

// A pad box holding a fraction or no number is not read: the hand and the names stay those
// of the last moment the pad named.
TEST_F(SarnovekTest, PadBoxThatIsNoWholeNumberKeepsTheLastMoment) {
  w.Command3_Click();
  SetPad({"2024", "1", "1", "14", "30"});
  w.Timer3_Timer();
  for (const char* hour : {"14.5", "x"}) {
    SetPad({"2024", "1", "1", hour, "30"});
    w.Timer3_Timer();
    EXPECT_NEAR(HandEnd().x(), 3604.45, 0.01) << hour;
    EXPECT_EQ(FieldText(w, "Text3"), QStringLiteral("辛未")) << hour;
    EXPECT_EQ(FieldText(w, "Text14"), QStringLiteral("14")) << hour;
  }
}

// In real time the hands gather until the repaint at seconds 0 and 1 of the next minute (the
// hand moves a twip in eight seconds: a hand within a twip of one drawn adds nothing).
TEST_F(SarnovekTest, RealTimeHandsGatherUntilTheMinuteTurns) {
  platform::Clock::setFixed(CivilTime{2024, 1, 1, 12, 0, 30, 0});
  w.Timer1_Timer();
  platform::Clock::advance(1);
  w.Timer1_Timer();
  EXPECT_EQ(w.drawnLines().size(), 1u);
  platform::Clock::setFixed(CivilTime{2024, 1, 1, 12, 0, 59, 0});
  w.Timer1_Timer();
  EXPECT_EQ(w.drawnLines().size(), 2u);
  platform::Clock::advance(1);
  w.Timer1_Timer();
  ASSERT_EQ(w.drawnLines().size(), 1u);
  // 12:01:00: a quarter of a degree past straight up, to the right.
  EXPECT_NEAR(HandEnd().x(), 2600 + 1650 * std::sin(0.25 * M_PI / 180), 1e-6);
}

TEST_F(SarnovekTest, Snapshot) {
  platform::Clock::setFixed(CivilTime{2024, 1, 1, 23, 30, 0, 0});
  w.Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("sarnovek_form1")).isEmpty());
}

}  // namespace
