#include "roze/form2.h"

#include "chartcommon/modebuttons.h"
#include "pictures/phenology.h"
#include "pictures/picturefiles.h"
#include "platform/look.h"
#include "roze/strips.h"
#include "testsupport/testsupport.h"

#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

namespace roze {
namespace {

using Shown = std::pair<QString, QString>;

TEST(Strips, TopPutsTheDaysRowsBetweenTheTodayLines) {
  EXPECT_EQ(StripTopForDay(1), -241) << "1 January";
  EXPECT_EQ(StripTopForDay(365), -4609) << "31 December";
  EXPECT_EQ(StripTopForDay(364), -4597) << "30 December";
  EXPECT_EQ(StripTopForDay(60), -949) << "1 March, and 29 February";
  for (int n = 1; n <= 365; ++n) EXPECT_EQ(StripTopForDay(n) + pictures::PhenologyDayRow(n), 237) << n;
}

class Form2Test : public ::testing::Test {
 protected:
  ~Form2Test() override {
    if (Form2* w = Form2::current()) delete w;
    testsupport::ProcessEvents();
  }
  static Shown boxes(const Form2& w) { return {w.Text3->text(), w.Text4->text()}; }
  static void expectStripsAt(const Form2& w, int top) {
    for (const platform::PictureBox* b : {w.Image1, w.Image2, w.Image3, w.Image5, w.Image6})
      EXPECT_EQ(b->y(), top) << b->objectName().toStdString();
    EXPECT_EQ(w.Image4->pos(), QPoint(20, 84)) << "the legend never moves";
  }

  testsupport::TempProgramFolder folder_;
  testsupport::TempSettings settings_;
  testsupport::FixedClock clock_{{2024, 2, 29, 10, 0, 0}};
};

TEST_F(Form2Test, OpensInRealTimeWithItsFirstBoxes) {
  Form2& w = Form2::Open();
  EXPECT_EQ(w.windowTitle(), "fennowick");
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_EQ(platform::BackColor(w.Command7), platform::kChosenModeColour);
  EXPECT_EQ(platform::BackColor(w.Command8), platform::VbColor(platform::kButtonFace));
  EXPECT_EQ(boxes(w), (Shown{"12", "30"}));
  EXPECT_EQ(w.stripTop(), 0);
  // Every strip at its natural size, drawn in place as the folder has none of the files.
  using pictures::PhenologyStrip;
  EXPECT_EQ(w.Image1->size(), pictures::PhenologyStripSize(PhenologyStrip::Plants));
  EXPECT_EQ(w.Image3->size(), pictures::PhenologyStripSize(PhenologyStrip::Climate));
  EXPECT_EQ(w.Image6->size(), pictures::PhenologyStripSize(PhenologyStrip::Terms));
  EXPECT_EQ(w.Image5->size(), pictures::kDateScaleSize);
  EXPECT_FALSE(w.Image1->picture().isNull());
}

// Dragged onto a high-dpi screen, the window draws its legend, its date scale and the strips
// again for that screen: a strip the build wrote from its double-size file, a missing one in
// place; a strip a user put in place of the build's shows as it is.
TEST_F(Form2Test, ItsPicturesFollowTheScreenTheWindowIsOn) {
  const QString animals = QStringLiteral("0動物季節.bmp");
  ASSERT_TRUE(pictures::WritePictureFile(folder_.folder(), animals));
  const QImage own =
      testsupport::PutPicture(folder_.filePath(QStringLiteral("0植物季節.bmp")), QSize(180, 600), QColor(90, 160, 40));
  Form2& w = Form2::Open();
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&w, testsupport::kSharpRatio), QStringList{"Image1"});
  EXPECT_EQ(testsupport::Pixels(w.Image1->picture()), own);
  EXPECT_EQ(w.Image2->picture().size(), pictures::PhenologyStripSize(pictures::PhenologyStrip::Animals) * 2);
  EXPECT_EQ(testsupport::Pixels(w.Image2->picture()), testsupport::Pixels(pictures::DrawPictureFile(animals, 2)));
  EXPECT_EQ(w.Image5->picture().size(), pictures::kDateScaleSize * 2);
}

TEST_F(Form2Test, ClockTickWritesTheBoxesAndPlacesTheStripsByTheClocksDay) {
  struct Case {
    platform::CivilTime now;
    Shown shown;
    int top;
  };
  Form2& w = Form2::Open();
  for (const Case& c : {Case{{2024, 2, 29, 10, 0, 0}, {"3", "1"}, -949}, Case{{2025, 1, 1, 0, 0, 0}, {"1", "1"}, -241},
                        Case{{2025, 12, 31, 23, 0, 0}, {"12", "31"}, -4609}, Case{{2025, 4, 30, 8, 0, 0}, {"4", "30"}, -1669}}) {
    platform::Clock::setFixed(c.now);
    w.Timer1_Timer();
    EXPECT_EQ(boxes(w), c.shown) << c.now.month << "/" << c.now.day;
    expectStripsAt(w, c.top);
  }
}

TEST_F(Form2Test, TimeLapseFollowsTheBoxes) {
  Form2& w = Form2::Open();
  // Before the first clock tick the first texts stand: 30 December.
  w.Command8->click();
  EXPECT_FALSE(w.Timer1.running());
  EXPECT_EQ(w.Timer1.interval(), 0);
  EXPECT_TRUE(w.Timer2.running());
  EXPECT_EQ(w.Timer2.interval(), 1000);
  EXPECT_EQ(platform::BackColor(w.Command8), platform::kChosenModeColour);
  EXPECT_EQ(platform::BackColor(w.Command7), platform::kNotChosenModeColour);
  w.Timer2_Timer();
  expectStripsAt(w, StripTopForDay(364));

  // Stepping the month under a day of 31 carries the day on: 31 February is 3 March.
  w.Text3->setText(QStringLiteral("1"));
  w.Text4->setText(QStringLiteral("31"));
  w.Command3->click();
  EXPECT_EQ(boxes(w), (Shown{"3", "3"}));
  w.Timer2_Timer();
  expectStripsAt(w, StripTopForDay(62));

  // A month the day rule does not take leaves the boxes, but the strips go to a real day.
  w.Text3->setText(QStringLiteral("02"));
  w.Text4->setText(QStringLiteral("31"));
  w.Timer2_Timer();
  expectStripsAt(w, StripTopForDay(62));

  // Boxes that are no numbers leave the strips where they are.
  w.Command6->click();
  w.Text4->setText(QStringLiteral("x"));
  w.Timer2_Timer();
  expectStripsAt(w, StripTopForDay(62));

  // Back to real time: the next clock tick writes today.
  w.Command7->click();
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer2.running());
  w.Timer1_Timer();
  EXPECT_EQ(boxes(w), (Shown{"3", "1"}));
}

TEST_F(Form2Test, ButtonsStepTheBoxesAcrossTheYearsEnd) {
  Form2& w = Form2::Open();
  w.Text3->setText(QStringLiteral("1"));
  w.Text4->setText(QStringLiteral("1"));
  w.Command6->click();
  EXPECT_EQ(boxes(w), (Shown{"12", "31"}));
  w.Command5->click();
  EXPECT_EQ(boxes(w), (Shown{"1", "1"}));
  w.Command4->click();
  EXPECT_EQ(boxes(w), (Shown{"12", "1"}));
}

TEST_F(Form2Test, StripFilesComeFromTheProgramFolder) {
  QImage plants(100, 300, QImage::Format_RGB32);
  plants.fill(QColor(255, 0, 255));
  ASSERT_TRUE(plants.save(folder_.filePath(QStringLiteral("0植物季節.bmp")), "BMP"));
  Form2& w = Form2::Open();
  EXPECT_EQ(w.Image1->size(), QSize(100, 300));
  EXPECT_EQ(w.Image1->picture().toImage().pixelColor(50, 150), QColor(255, 0, 255));
}

TEST_F(Form2Test, CloseEndsTheWindow) {
  Form2& w = Form2::Open();
  QPointer<Form2> open = &w;
  w.Command1->click();
  testsupport::ProcessEvents();
  EXPECT_FALSE(open);
}

TEST_F(Form2Test, Snapshot) {
  Form2& w = Form2::Open();
  platform::Clock::setFixed(platform::CivilTime{2024, 4, 3, 12, 0, 0});
  w.Timer1_Timer();
  const QSize client(platform::Twips(680 * 15), platform::Twips(484 * 15));
  EXPECT_EQ(QImage(testsupport::SaveSnapshot(&w, QStringLiteral("roze_form2"))).size(), client);
  w.Command8->click();
  w.Text3->setText(QStringLiteral("7"));
  w.Text4->setText(QStringLiteral("20"));
  w.Timer2_Timer();
  EXPECT_EQ(QImage(testsupport::SaveSnapshot(&w, QStringLiteral("roze_form2_july"))).size(), client);
}

}  // namespace
}  // namespace roze
