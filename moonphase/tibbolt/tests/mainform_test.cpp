/*
 * Checks the calendar window through its public members: timers, texts, box positions, phase
 * pictures, button actions and teardown. Time never runs freely here: the clock is fixed before
 * the window is built, and timer handlers are called directly through the fixture. The loading
 * test builds the window itself to see it before Form_Load; the other tests start from open or
 * openAndRun. The fixture deletes whatever window_ still points to afterwards.
 */
#include "tibbolt/mainform.h"

#include "moonphase/phasebands.h"
#include "tibbolt/picturestore.h"
#include "windowfixture.h"

#include <QLabel>

namespace {

using platform::CivilTime;

// The timer is a pointer to member, so one table row can be applied to a given window; name only
// labels failures.
struct TimerState {
  const char* name;
  platform::Timer tibbolt::Form月相::*timer;
  int interval;
  bool enabled;
};

void expectTimers(tibbolt::Form月相& w, std::initializer_list<TimerState> states, const char* when) {
  for (const TimerState& s : states) {
    EXPECT_EQ((w.*s.timer).interval(), s.interval) << s.name << " " << when;
    EXPECT_EQ((w.*s.timer).enabled(), s.enabled) << s.name << " " << when;
  }
}

class MainFormTest : public CalendarWindowTest {};

TEST_F(MainFormTest, LoadingReadsThePlaceSetsTheCaptionAndArmsTheFirstJobs) {
  clock_ = std::make_unique<testsupport::FixedClock>(CivilTime{2024, 6, 21, 12, 0, 0, 0});
  // Built without open, which would call Form_Load at once and leave no chance to check the timers
  // as constructed.
  window_ = new tibbolt::Form月相;
  tibbolt::Form月相& w = *window_;
  using F = tibbolt::Form月相;
  expectTimers(w,
               {{"Timer1", &F::Timer1, 1000, false},
                {"Timer2", &F::Timer2, 0, false},
                {"Timer3", &F::Timer3, 10, true},
                {"Timer4", &F::Timer4, 0, false},
                {"Timer5", &F::Timer5, 0, false},
                {"Timer6", &F::Timer6, 1000, true},
                {"Timer7", &F::Timer7, 1000, true}},
               "as built");
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), QStringLiteral(" tibbolt ver.2.00"));
  EXPECT_EQ(w.placeName, QStringLiteral("東京"));
  expectTimers(w,
               {{"Timer1", &F::Timer1, 1000, true},
                {"Timer2", &F::Timer2, 0, false},
                {"Timer3", &F::Timer3, 10, true},
                {"Timer4", &F::Timer4, 1000, true},
                {"Timer5", &F::Timer5, 0, false},
                {"Timer6", &F::Timer6, 1000, true},
                {"Timer7", &F::Timer7, 1000, true}},
               "after loading");
  // Until the first second has passed: no month, no days, and boxes that show their names.
  EXPECT_EQ(w.Text52->text(), QString());
  EXPECT_EQ(w.Text2->text(), QString());
  // 37 cells cover the longest layout: a 31-day month starting on Saturday leaves 6 cells blank,
  // and 6 + 31 = 37.
  for (int cell = 1; cell <= 37; ++cell) {
    EXPECT_EQ(w.DayBox(cell)->text(), QString()) << cell;
    EXPECT_TRUE(w.CellPicture(cell)->picture().isNull()) << cell;
  }
  for (const char* name : {"Text6", "Text41", "Text42(0)", "Text43(0)", "Text44(0)", "Text45", "Text46", "Text47",
                           "Text50", "Text51", "Text54", "Text55", "Text56"}) {
    const auto* box = qobject_cast<QLineEdit*>(w.control(QLatin1String(name)));
    ASSERT_NE(box, nullptr) << name;
    // Text42(0) has its bracket at index 6, so left gives Text42. Without a bracket indexOf
    // returns -1, and left with a negative length keeps the whole name.
    EXPECT_EQ(box->text(), QLatin1String(name).left(QLatin1String(name).indexOf(QLatin1Char('('))).toString())
        << name;
  }
}

TEST_F(MainFormTest, GridCellsCarryTheirNamesAndSitInSevenSundayFirstColumns) {
  tibbolt::Form月相& w = open(CivilTime{2024, 6, 21, 12, 0, 0, 0});
  for (int cell = 1; cell <= 37; ++cell) {
    // Cell 10 gives row (10 + 6) / 7 = 2 and column 10 - 7 = 3, so left is 1290 + 915 * 2 = 3120
    // and top is 1410.
    const int row = (cell + 6) / 7;
    const int column = cell - 7 * (row - 1);
    const int left = 1290 + 915 * (column - 1);
    // The tops are listed because the step varies: 1065 between rows, but 1080 before the last.
    const int top = std::array{345, 1410, 2475, 3540, 4605, 5685}[row - 1];
    // Text6 is not a day box, so the numbers jump from Text5 at cell 3 to Text7 at cell 4.
    const int dayNumber = cell <= 3 ? cell + 2 : cell + 3;
    // Cells 36 and 37 use Picture66 and Picture67, since numbers such as 36 belong to stored phase
    // pictures.
    const int pictureNumber = cell <= 35 ? cell : cell + 30;
    EXPECT_EQ(w.DayBox(cell)->objectName(), QStringLiteral("Text%1").arg(dayNumber));
    EXPECT_EQ(w.CellPicture(cell)->objectName(), QStringLiteral("Picture%1").arg(pictureNumber));
    // The boxes have different parents, so mapTo brings them all to window coordinates before
    // comparing.
    EXPECT_EQ(w.DayBox(cell)->mapTo(&w, QPoint(0, 0)), platform::TwipsRect(left + 285, top + 105, 0, 0).topLeft())
        << "cell " << cell;
    EXPECT_EQ(w.CellPicture(cell)->mapTo(&w, QPoint(0, 0)), platform::TwipsRect(left + 105, top + 360, 0, 0).topLeft())
        << "cell " << cell;
    EXPECT_EQ(w.DayBox(cell)->size(), platform::TwipsRect(0, 0, 360, 240).size()) << "cell " << cell;
  }
  // Cells 1 and 2 have their day boxes on the window itself.
  EXPECT_EQ(w.DayBox(1)->parentWidget(), &w);
  EXPECT_EQ(w.DayBox(2)->parentWidget(), &w);
  EXPECT_NE(w.DayBox(3)->parentWidget(), &w);
  EXPECT_EQ(w.size(), platform::TwipsRect(0, 0, 7770, 6885).size());
}

TEST_F(MainFormTest, TheStoredPicturesLieBelowTheWindowAndTheTimeBoxesAreHidden) {
  tibbolt::Form月相& w = open(CivilTime{2024, 6, 21, 12, 0, 0, 0});
  std::vector<int> numbers(moonphase::StoredPhasePictures().begin(), moonphase::StoredPhasePictures().end());
  numbers.push_back(moonphase::kBlankPicture);
  for (int number : numbers) {
    const platform::PictureBox* box = w.StoredBox(number);
    ASSERT_NE(box, nullptr) << number;
    EXPECT_EQ(box->objectName(), QStringLiteral("Picture%1").arg(number));
    EXPECT_GE(box->y(), platform::Twips(6885)) << number;
    EXPECT_EQ(box->picture().size(), number == moonphase::kBlankPicture ? tibbolt::kBlankPictureSize
                                                                        : tibbolt::kPhasePictureSize)
        << number;
  }
  // Picture66 is the picture of grid cell 36, so the stored lookup must not return it.
  EXPECT_EQ(w.StoredBox(66), nullptr);
  // isVisibleTo tells whether the box itself is hidden; isVisible would also be false just because
  // the window is not shown.
  EXPECT_FALSE(w.Text48->isVisibleTo(&w));
  EXPECT_FALSE(w.Text49->isVisibleTo(&w));
  for (QLineEdit* below : {w.Text46, w.Text47, w.Text54, w.Text55, w.Text56}) EXPECT_GE(below->y(), platform::Twips(6885));
}

TEST_F(MainFormTest, PhaseOfADayAtNoonAndAtTheClocksTimeOfDay) {
  tibbolt::Form月相& w = open(CivilTime{2024, 1, 12, 12, 0, 0, 0});
  // With the clock at noon, GSR and gs work from the same moment and must agree.
  for (int day : {1, 11, 18, 25}) EXPECT_EQ(w.GSR(2024, 1, day), w.gs(2024, 1, day)) << day;
  EXPECT_EQ(w.gs(2024, 1, 25), w.StoredBox(77));
  // Given the day before while the clock shows 00:30, GSR takes that day at 00:30.
  setClock(CivilTime{2024, 1, 19, 0, 30, 0, 0});
  EXPECT_EQ(w.GSR(2024, 1, 18), w.StoredBox(moonphase::PhasePictureAt(2024, 1, 18, 0, 30, 0)));
  EXPECT_EQ(w.GSR(2024, 1, 11), w.StoredBox(moonphase::PhasePictureAt(2024, 1, 11, 0, 30, 0)));
  EXPECT_NE(w.GSR(2024, 1, 18), w.gs(2024, 1, 18)) << "the first quarter passes between 00:30 and noon";
}

TEST_F(MainFormTest, MoonStartsTheMoonProgramOnEveryPress) {
  tibbolt::Form月相& w = open(CivilTime{2024, 6, 21, 12, 0, 0, 0});
  EXPECT_EQ(w.Command8->text(), QStringLiteral("MOON"));
  w.Command8->click();
  w.Command8->click();
  // Stops here on a wrong count; two entries show that the second press is not swallowed after the
  // first.
  ASSERT_EQ(recorders_.desktop.started.size(), 2u);
  for (const auto& [name, style] : recorders_.desktop.started) {
    EXPECT_EQ(name, QStringLiteral("moon.EXE"));
    EXPECT_EQ(style, platform::WindowStyle::Normal);
  }
}

TEST_F(MainFormTest, CloseStopsEveryTimerAndClosesTheWindow) {
  tibbolt::Form月相& w = openAndRun(CivilTime{2024, 6, 21, 12, 0, 0, 0});
  w.show();
  EXPECT_EQ(w.Command7->text(), QStringLiteral("閉じる"));
  w.Command7->click();
  for (platform::Timer* t : {&w.Timer1, &w.Timer2, &w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7})
    EXPECT_FALSE(t->running());
  EXPECT_FALSE(w.isVisible());
  // A deferred delete waits for an event loop, which the test does not run, so it is flushed by
  // hand. From here on w refers to a destroyed window; only the QPointer and the static current()
  // may be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.isNull()) << "the window is closed and gone";
  EXPECT_EQ(tibbolt::Form月相::current(), nullptr);
}

TEST_F(MainFormTest, SnapshotOfAMonthWithTwoFullMoons) {
  // July 2015: full moons on the 2nd and the 31st, new moon on the 16th; today the 21st.
  tibbolt::Form月相& w = openAndRun(CivilTime{2015, 7, 21, 21, 30, 0, 0});
  w.Text41->setText(QStringLiteral("5.123456789"));
  w.Text42->setText(QStringLiteral("30.12345678901"));
  w.Text43->setText(QStringLiteral("12.3456789012345"));
  w.Text44->setText(QStringLiteral("234.567890123456"));
  w.show();
  // 1 July 2015 was a Wednesday, the fourth column, so day d sits in cell d + 3: the 2nd in cell 5
  // and the 31st in cell 34.
  EXPECT_EQ(dayColour(w, 5), kFull);
  EXPECT_EQ(dayColour(w, 34), kFull);
  // Only a non-empty result is required; the image is not compared with a reference.
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("tibbolt_two_full_moons")).isEmpty());
}

}  // namespace
