#include "tasquin/form1.h"

#include "platform/look.h"
#include "pointframe/testing.h"

namespace {

using platform::CivilTime;
using timepoints::EightVessel;

class TasquinTest : public pointframe::testing::WindowTest {
 protected:
  testsupport::FixedClock clock_{CivilTime{2024, 1, 1, 12, 0, 30, 0}};
  tasquin::Form1 w;
};

TEST_F(TasquinTest, UntilTheFirstTickTheOctagonIsUnlitAndFieldsEmpty) {
  EXPECT_EQ(w.windowTitle(), QStringLiteral("tasquin"));
  EXPECT_EQ(w.size(), QSize(platform::Twips(9870), platform::Twips(7785)));
  EXPECT_EQ(w.Label9->text(), QStringLiteral("tasquin"));
  EXPECT_EQ(w.backgroundPicture(), w.OctagonPicture(0));
  EXPECT_TRUE(PictureShown(w, "Picture1").isNull());
  EXPECT_TRUE(PictureShown(w, "Picture19").isNull());
  for (const char* field : {"Text3", "Text5", "Text13", "Text14", "Text16", "Text20", "Text26"})
    EXPECT_EQ(FieldText(w, field), QString()) << field;
  // No day names, numbers, sum or remainder.
  for (const char* absent : {"Text1", "Text2", "Text17", "Text24", "Text25", "Label4"})
    EXPECT_EQ(w.control(absent), nullptr) << absent;
}

// Dragged onto a high-dpi screen, the window draws the lit octagon, the body and the
// vessel's name again for that screen.
TEST_F(TasquinTest, ThePicturesAreDrawnForTheScreenTheWindowIsOn) {
  w.show();
  w.Timer1_Timer();
  testsupport::MoveToSharpScreen(&w);
  const qreal sharp = testsupport::kSharpRatio;
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&w, sharp), QStringList());
  EXPECT_EQ(w.backgroundPicture(), w.OctagonPicture(3, sharp));
  EXPECT_EQ(PictureShown(w, "Picture1"), w.BodyPicture(EightVessel::YangWei, sharp));
  EXPECT_EQ(PictureShown(w, "Picture19"), w.TagPicture(EightVessel::YangWei, sharp));
}

// The tick at noon of 1 January 2024 (庚午) lights 震三 and shows 陽維脈; the pad's 23:00
// on 30 April is 1 May's 子 hour, 丙子, and lights 艮八.
TEST_F(TasquinTest, TicksFillTheFieldsAndPictures) {
  struct Case {
    const char* name;
    std::array<const char*, 5> row;  // Text16, Text14, Text13, Text3, Text20
    const char* palace;
    const char* point;
    int lit;
    EightVessel vessel;
  };
  const auto check = [this](const Case& c) {
    const std::array fields{"Text16", "Text14", "Text13", "Text3", "Text20"};
    for (std::size_t i = 0; i < fields.size(); ++i)
      EXPECT_EQ(FieldText(w, fields[i]), QString::fromUtf8(c.row[i])) << c.name << " " << fields[i];
    EXPECT_EQ(FieldText(w, "Text26"), QString::fromUtf8(c.palace)) << c.name;
    EXPECT_EQ(FieldText(w, "Text5"), QString::fromUtf8(c.point)) << c.name;
    EXPECT_EQ(w.backgroundPicture(), w.OctagonPicture(c.lit)) << c.name;
    EXPECT_EQ(PictureShown(w, "Picture1"), w.BodyPicture(c.vessel)) << c.name;
    EXPECT_EQ(PictureShown(w, "Picture19"), w.TagPicture(c.vessel)) << c.name;
  };
  w.Timer1_Timer();
  check({"noon", {"午", "12", "0", "庚午", "庚"}, "震三", "外関", 3, EightVessel::YangWei});

  w.Command3_Click();
  SetPad({"2024", "4", "30", "23", "59"});
  w.Timer3_Timer();
  check({"30 April 23:59", {"子", "23", "59", "丙子", "丙"}, "艮八", "内関", 8, EightVessel::YinWei});
}

TEST_F(TasquinTest, Snapshot) {
  platform::Clock::setFixed(CivilTime{2024, 1, 2, 9, 0, 30, 0});
  w.Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("tasquin_form1")).isEmpty());
}

}  // namespace
