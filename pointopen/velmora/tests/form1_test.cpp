#include "velmora/form1.h"

#include "platform/look.h"
#include "pointframe/testing.h"

#include <array>
#include <map>

namespace {

using platform::CivilTime;
using timepoints::EightVessel;

class VelmoraTest : public pointframe::testing::WindowTest {
 protected:
  void ExpectOpening(int palace, EightVessel vessel, const std::string& what, qreal ratio = 1) {
    EXPECT_EQ(w.backgroundPicture(), w.OctagonPicture(palace, ratio)) << what;
    EXPECT_EQ(PictureShown(w, "Picture1"), w.BodyPicture(vessel, ratio)) << what;
    EXPECT_EQ(PictureShown(w, "Picture20"), w.TagPicture(vessel, ratio)) << what;
  }

  testsupport::FixedClock clock_{CivilTime{2024, 1, 1, 12, 0, 30, 0}};
  velmora::Form1 w;
};

TEST_F(VelmoraTest, UntilTheFirstTickTheOctagonIsUnlitAndFieldsEmpty) {
  EXPECT_EQ(w.windowTitle(), QStringLiteral("velmora"));
  EXPECT_EQ(w.size(), QSize(platform::Twips(9870), platform::Twips(7830)));
  EXPECT_EQ(w.Label9->text(), QStringLiteral("velmora"));
  EXPECT_EQ(w.backgroundPicture(), w.OctagonPicture(0));
  EXPECT_TRUE(PictureShown(w, "Picture1").isNull());
  EXPECT_TRUE(PictureShown(w, "Picture20").isNull());
  for (const char* field : {"Text1", "Text2", "Text3", "Text5", "Text13", "Text14", "Text16", "Text17", "Text18",
                            "Text19", "Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26"})
    EXPECT_EQ(FieldText(w, field), QString()) << field;
  const std::map<const char*, const char*> captions{{"Label1", "日干支"}, {"Label2(0)", "日天干"},
                                                    {"Label2(5)", "日地子"}, {"Label2(6)", "時天干"},
                                                    {"Label2(7)", "時地子"}, {"Label3", "時辰干支"},
                                                    {"Label4", "合計"},     {"Label17", "余り"},
                                                    {"Label7", "奇経"},     {"Label5", "開穴"}};
  for (const auto& [name, caption] : captions) {
    auto* label = qobject_cast<QLabel*>(w.control(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << name;
  }
}

// The real-time tick at noon of 1 January 2024 fills every field, lights 兌七 and shows
// 督脈; the pad's 23:00 on New Year's Eve 2024 is 1 January 2025's 子 hour.
TEST_F(VelmoraTest, TicksFillTheFieldsAndPictures) {
  w.Timer1_Timer();
  const std::map<const char*, const char*> noon{
      {"Text16", "午"}, {"Text14", "12"}, {"Text13", "0"},  {"Text1", "甲子"},  {"Text2", "甲"},   {"Text17", "10"},
      {"Text18", "子"}, {"Text19", "7"},  {"Text3", "庚午"}, {"Text20", "庚"},  {"Text21", "8"},   {"Text22", "午"},
      {"Text23", "9"},  {"Text24", "34"}, {"Text25", "7"},  {"Text26", "兌七"}, {"Text5", "後谿"},
  };
  for (const auto& [field, text] : noon) EXPECT_EQ(FieldText(w, field), QString::fromUtf8(text)) << field;
  ExpectOpening(7, EightVessel::Du, "noon");

  w.Command3_Click();
  SetPad({"2024", "12", "31", "23", "05"});
  w.Timer3_Timer();
  const std::map<const char*, const char*> eve{
      {"Text16", "子"}, {"Text14", "23"}, {"Text13", "5"},  {"Text1", "庚午"},     {"Text3", "丙子"},
      {"Text24", "32"}, {"Text25", "5"},  {"Text26", "五寄坤位"}, {"Text5", "照海"},
  };
  for (const auto& [field, text] : eve) EXPECT_EQ(FieldText(w, field), QString::fromUtf8(text)) << field;
  ExpectOpening(5, EightVessel::YinQiao, "eve");
}

// The pad's year is read as far as it can be typed, not only as far as its ▲/▼ reach: the
// window shows the moment the pad shows, never the last one of 16 bits.
TEST_F(VelmoraTest, APadYearPastSixteenBitsIsShown) {
  w.Command3_Click();
  SetPad({"2024", "12", "31", "23", "05"});
  w.Timer3_Timer();
  ASSERT_EQ(FieldText(w, "Text1"), QStringLiteral("庚午"));
  struct Case {
    std::array<const char*, 5> pad;
    const char* day;   // Text1: from 23:00 the next day's name
    const char* hour;  // Text3
  };
  const Case cases[] = {
      {{"40000", "12", "31", "23", "05"}, "己卯", "甲子"},
      {{"-40000", "1", "1", "12", "00"}, "癸酉", "戊午"},
      {{"2147483647", "12", "31", "23", "05"}, "戊午", "壬子"},  // its next day runs past 32 bits
  };
  for (const Case& c : cases) {
    SetPad(c.pad);
    w.Timer3_Timer();
    EXPECT_EQ(FieldText(w, "Text1").toStdString(), c.day) << c.pad[0];
    EXPECT_EQ(FieldText(w, "Text3").toStdString(), c.hour) << c.pad[0];
  }
}

// Remainders 2 and 5 open the same point with the same pictures of the vessel, but light
// different palaces.
TEST_F(VelmoraTest, KunAndTheCentreShareTheVesselNotThePalace) {
  platform::Clock::setFixed(CivilTime{2023, 2, 28, 23, 0, 30, 0});  // remainder 2
  w.Timer1_Timer();
  ExpectOpening(2, EightVessel::YinQiao, "坤二");
  const QImage kunBackground = w.backgroundPicture();
  platform::Clock::setFixed(CivilTime{2024, 3, 15, 13, 0, 30, 0});  // remainder 5
  w.Timer1_Timer();
  ExpectOpening(5, EightVessel::YinQiao, "五寄坤位");
  EXPECT_NE(w.backgroundPicture(), kunBackground);
  EXPECT_EQ(FieldText(w, "Text5"), QStringLiteral("照海"));
}

// Dragged onto a high-dpi screen and back, the window draws the lit octagon, the body and the
// vessel's name again for each screen.
TEST_F(VelmoraTest, ThePicturesAreDrawnForTheScreenTheWindowIsOn) {
  w.show();
  w.Timer1_Timer();
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&w, testsupport::kSharpRatio), QStringList());
  ExpectOpening(7, EightVessel::Du, "sharp", testsupport::kSharpRatio);
  EXPECT_EQ(w.backgroundPicture().devicePixelRatio(), testsupport::kSharpRatio);
  testsupport::MoveToPlainScreen(&w);
  ExpectOpening(7, EightVessel::Du, "plain");
}

TEST_F(VelmoraTest, Snapshot) {
  platform::Clock::setFixed(CivilTime{2024, 3, 15, 13, 0, 30, 0});
  w.Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("velmora_form1")).isEmpty());
}

}  // namespace
