/*
 * Drives the real window against a temporary program folder, temporary settings and a fixed clock,
 * and reads the results from its public widgets. Most tests set the clock and the settings first,
 * as opening the window already runs a tick, and then call the timer handlers directly instead of
 * waiting for the timers. Expected table positions are computed with the same longitude and strip
 * functions the window uses, so they check the wiring and not the astronomy.
 */
#include "stavemire/form1.h"

#include "chartcommon/charttick.h"
#include "chartcommon/modebuttons.h"
#include "pictures/picturefiles.h"
#include "pictures/weatheroverview.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace stavemire {
namespace {

namespace st = platform::settings;
using Shown = std::pair<QString, QString>;

class Form1Test : public ::testing::Test {
 protected:
  // The body runs before the members are destroyed, so the window goes while the folder, settings
  // and clock it uses still stand. A test that closed its window leaves current() null and nothing
  // to delete.
  ~Form1Test() override {
    if (Form1* w = Form1::current()) delete w;
    testsupport::ProcessEvents();
  }
  static QStringList terms(const Form1& w) {
    return {w.Text2->text(), w.Text3->text(), w.Text4->text(), w.Text5->text()};
  }
  static Shown boxes(const Form1& w) { return {w.Text6->text(), w.Text8->text()}; }

  testsupport::TempProgramFolder folder_;
  testsupport::TempSettings settings_;
  testsupport::FixedClock clock_{{2024, 6, 21, 12, 0, 0}};
};

TEST_F(Form1Test, OpensCompleteWithTheStoredMethodsFirstRunDefault) {
  Form1& w = Form1::Open();
  EXPECT_EQ(w.windowTitle(), "sorvandi概況");
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_EQ(platform::BackColor(w.Command7), platform::kChosenModeColour);
  EXPECT_EQ(boxes(w), (Shown{"6", "21"}));
  // SEKKI never written reads as the day-based method: the day in the period, never the
  // year's name.
  EXPECT_EQ(terms(w), (QStringList{"夏至", "1", "五月仲夏", "17"}));
  EXPECT_TRUE(w.Text2->toolTip().startsWith(QStringLiteral("夏至：")));
  const double L = charts::ChartLongitude({2024, 6, 21, 12, 0, 0});
  // At a longitude of exactly 90 this would be -(168 + 300) = -468.
  EXPECT_EQ(w.Image1->y(), StripTopForLongitude(L));
  EXPECT_EQ(w.Image1->size(), pictures::kWeatherOverviewSize) << "drawn in place: the folder has no file";
}

// Dragged onto a high-dpi screen, the window draws its heading again for that screen and
// shows the build's table from its double-size file, at the same size in the window; a table
// a user put in place of the build's shows as it is.
TEST_F(Form1Test, ItsPicturesFollowTheScreenTheWindowIsOn) {
  const QString table = QStringLiteral("0stavemire.bmp");
  ASSERT_TRUE(pictures::WritePictureFile(folder_.folder(), table));
  {
    Form1& w = Form1::Open();
    testsupport::MoveToSharpScreen(&w);
    EXPECT_EQ(testsupport::PicturesNotAtRatio(&w, testsupport::kSharpRatio), QStringList());
    EXPECT_EQ(w.Image3->picture().size(), pictures::kOverviewHeadingSize * 2);
    EXPECT_EQ(w.Image1->picture().size(), pictures::kWeatherOverviewSize * 2);
    EXPECT_EQ(testsupport::Pixels(w.Image1->picture()), testsupport::Pixels(pictures::DrawPictureFile(table, 2)));
    EXPECT_EQ(w.Image1->size(), pictures::kWeatherOverviewSize);
    // The window loads its table when it opens, so this one has to go before the file is replaced;
    // the next Open then makes a new window that reads the new file.
    delete &w;
  }
  const QImage own = testsupport::PutPicture(folder_.filePath(table), QSize(700, 1800), QColor(20, 90, 90));
  Form1& w = Form1::Open();
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(w.Image1->picture().devicePixelRatio(), 1);
  EXPECT_EQ(testsupport::Pixels(w.Image1->picture()), own);
  // The picture is at ratio 1, so its 700 by 1800 pixels are also its size in the window.
  EXPECT_EQ(w.Image1->size(), own.size());
}

TEST_F(Form1Test, AMethodOtherThanOneOrTwoLeavesTheTermBoxesAsTheyAre) {
  // Written before Open, since the first tick during loading would otherwise fill the boxes by the
  // default method.
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("3"));
  Form1& w = Form1::Open();
  EXPECT_EQ(terms(w), (QStringList{"", "", "", ""})) << "no year, month or day number in the term boxes";
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("1"));
  w.Timer1_Timer();
  const QStringList exact = terms(w);
  EXPECT_EQ(exact[0], "夏至");
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("3"));
  // Ten days in seconds. The sun moves on by nearly ten degrees, about 32 pixels of the table, so
  // a table left in place would fail the last check.
  platform::Clock::advance(86400 * 10);
  w.Timer1_Timer();
  EXPECT_EQ(terms(w), exact);
  EXPECT_EQ(w.Image1->y(), StripTopForLongitude(charts::ChartLongitude(platform::Clock::now())))
      << "the table still follows the sun";
}

TEST_F(Form1Test, TimeLapseFollowsTheBoxesInTheClocksYear) {
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("2"));
  platform::Clock::setFixed(platform::CivilTime{2031, 3, 1, 9, 0, 0});
  Form1& w = Form1::Open();
  w.Command8->click();
  EXPECT_FALSE(w.Timer1.running());
  EXPECT_TRUE(w.Timer2.running());
  EXPECT_EQ(platform::BackColor(w.Command8), platform::kChosenModeColour);
  w.Text6->setText(QStringLiteral("11"));
  w.Text8->setText(QStringLiteral("7"));
  w.Timer2_Timer();
  EXPECT_EQ(w.Text2->text(), "霜降");
  // Counting back from the 16th day on 7 November puts the first on 23 October: nine days to the
  // 31st and seven more.
  EXPECT_EQ(w.Text3->text(), "16");

  // A month stepped under a day of 31 carries the day on: 31 February is 3 March, in a leap
  // year as in any other.
  for (int year : {2031, 2024}) {
    platform::Clock::setFixed(platform::CivilTime{year, 3, 1, 9, 0, 0});
    // The month goes in first because the box rules run on each change. The first round arrives
    // with 11 in the month box, and November has no 31st.
    w.Text6->setText(QStringLiteral("1"));
    w.Text8->setText(QStringLiteral("31"));
    w.Command3->click();
    // February counts as 28 days here, so 31 - 28 = 3 for 2024 too, where the calendar's 29 days
    // would give 2.
    EXPECT_EQ(boxes(w), (Shown{"3", "3"})) << year;
    w.Timer2_Timer();
    // The clock stands at 9:00 on 1 March, so this holds only if the tick took the boxes' day and
    // noon.
    EXPECT_EQ(w.Image1->y(), StripTopForLongitude(charts::ChartLongitude({year, 3, 3, 12, 0, 0}))) << year;
  }

  // ﾘｱﾙﾀｲﾑ puts the boxes back to today.
  w.Command7->click();
  // Today is now 1 March, the date the loop last set, and no longer the fixture's 21 June.
  EXPECT_EQ(boxes(w), (Shown{"3", "1"}));
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer2.running());
}

// The window stays in real time throughout, so this also shows that the arrows work without time
// lapse. The last two clicks undo the first two.
TEST_F(Form1Test, ArrowsStepTheBoxes) {
  Form1& w = Form1::Open();
  w.Command5->click();
  EXPECT_EQ(boxes(w), (Shown{"6", "22"}));
  w.Command4->click();
  EXPECT_EQ(boxes(w), (Shown{"5", "22"}));
  w.Command6->click();
  w.Command3->click();
  EXPECT_EQ(boxes(w), (Shown{"6", "21"}));
}

TEST_F(Form1Test, CloseEndsTheWindow) {
  Form1& w = Form1::Open();
  QPointer<Form1> open = &w;
  w.Command1->click();
  // The deletion waits in the event loop after close(), and the QPointer turns null only once it
  // has run.
  testsupport::ProcessEvents();
  EXPECT_FALSE(open);
}

TEST_F(Form1Test, Snapshot) {
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("2"));
  platform::Clock::setFixed(platform::CivilTime{2024, 4, 20, 12, 0, 0});
  Form1& w = Form1::Open();
  const QImage shown(testsupport::SaveSnapshot(&w, QStringLiteral("stavemire_form1")));
  // Only the size of the saved image is checked, not what it shows.
  EXPECT_EQ(shown.size(), QSize(platform::Twips(702 * 15), platform::Twips(471 * 15)));
}

}  // namespace
}  // namespace stavemire
