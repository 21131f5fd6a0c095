/*
 * Checks the month view of the main window: the today view, the month grid, browsing with its year
 * carry, and the day marks. No test waits for a timer: each sets the clock, clicks a button or
 * calls a timer handler itself, then compares box texts, cell colours and pictures. That keeps
 * apart what a press changes at once (month box, button colours, cleared marks) and what waits for
 * a later job (the grid and the new marks). Expected grids come from the same month layout and
 * moon tables the window uses, while expected marks are written out by hand as cell numbers.
 */
#include "tibbolt/mainform.h"

#include "moonphase/monthgrid.h"
#include "moonphase/moontables.h"
#include "windowfixture.h"

#include <map>

namespace {

using platform::CivilTime;

// Helpers that read the window without changing it. Cells count from 1 to 37, arrays from 0, hence
// the cell - 1 throughout.
class MonthTest : public CalendarWindowTest {
 protected:
  // The colour of every cell that is not plain.
  static std::map<int, QColor> markedCells(const tibbolt::Form月相& w) {
    // Tests compare the whole map, so a mark too many fails just as a missing one does.
    std::map<int, QColor> marked;
    for (int cell = 1; cell <= 37; ++cell)
      if (dayColour(w, cell) != kPlain) marked[cell] = dayColour(w, cell);
    return marked;
  }
  // The days the grid shows, cell by cell (0 for an empty cell).
  static std::array<int, 37> shownDays(const tibbolt::Form月相& w) {
    std::array<int, 37> days{};
    // toInt gives 0 for text that is no number, so an empty box reads as day 0, the value the
    // layout also uses for an unused cell.
    for (int cell = 1; cell <= 37; ++cell) days[cell - 1] = w.DayBox(cell)->text().toInt();
    return days;
  }
  // Whether every cell holds the day and phase picture of that month, or a blank cell.
  static void expectGridOf(const tibbolt::Form月相& w, int year, int month) {
    const moonphase::MonthLayout layout = moonphase::LayOutMonth(year, month);
    // The picture an unused cell must show; a phase picture left over from a longer month would
    // differ from it.
    const QImage blank = w.StoredBox(68)->picture().toImage();
    for (int cell = 1; cell <= 37; ++cell) {
      const int day = layout.days[cell - 1];
      EXPECT_EQ(w.DayBox(cell)->text(), day ? QString::number(day) : QString()) << year << "-" << month << " cell " << cell;
      const QImage shown = w.CellPicture(cell)->picture().toImage();
      // Images are compared by content, so it does not matter that the cell and the store hold
      // separate pixmaps.
      EXPECT_EQ(shown, day ? w.gs(year, month, day)->picture().toImage() : blank) << year << "-" << month << " cell " << cell;
    }
    EXPECT_EQ(w.Text48->text().toStdString(), std::string(moonphase::FullMoonTimeText(year, month)));
    EXPECT_EQ(w.Text49->text().toStdString(), std::string(moonphase::NewMoonTimeText(year, month)));
  }
};

TEST_F(MonthTest, TheTodayViewWritesTheDateTheTimeThePlaceAndTheMarks) {
  // 12 February 2024, from a Thursday (cell = day + 4): new moon on the 10th, full moon on the 24th.
  tibbolt::Form月相& w = open(CivilTime{2024, 2, 12, 9, 5, 30, 0});
  // Only the today view runs here. The marks go by cell number, so they appear although the grid's
  // own job, Timer4, has not been run.
  w.Timer1_Timer();
  EXPECT_EQ(w.Text52->text(), QStringLiteral("2024"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("2"));
  EXPECT_EQ(w.Text6->text(), QStringLiteral("12"));
  EXPECT_EQ(w.Text50->text(), QStringLiteral("9"));
  EXPECT_EQ(w.Text51->text(), QStringLiteral("05"));
  EXPECT_EQ(w.Text54->text(), QStringLiteral("4"));
  EXPECT_EQ(w.Text55->text(), QStringLiteral("12"));
  EXPECT_EQ(w.Text56->text(), QStringLiteral("14")) << "the timer gives February as the day count's month 14";
  EXPECT_EQ(w.Text45->text(), QStringLiteral("東京"));
  EXPECT_EQ(w.Text46->text(), QStringLiteral("139.8"));
  EXPECT_EQ(w.Text47->text(), QStringLiteral("35.7"));
  EXPECT_EQ(markedCells(w), (std::map<int, QColor>{{16, kToday}, {14, kNew}, {28, kFull}}));
  EXPECT_EQ(w.Picture119->picture().toImage(), w.GSR(2024, 2, 12)->picture().toImage());
  EXPECT_FALSE(w.Timer1.enabled());
  w.Command1_Click();
  EXPECT_EQ(w.Text56->text(), QStringLiteral("2")) << "今月 gives the civil month";
}

// One opening moment and the complete set of marks it must give; cells not listed must be plain.
struct MarkCase {
  const char* name;
  CivilTime at;
  std::map<int, QColor> marked;
};

// A moon mark wins over the today mark: on 31 July 2015 cell 34 (31 + 3) is kFull and no cell is
// kToday. Without table entries only today is marked.
TEST_F(MonthTest, MarksOfTheCurrentMonthIncludeBothMoonsOfATwoMoonMonth) {
  // July 2015 from a Wednesday (cell = day + 3): full moons on the 2nd and 31st, new moon on the 16th.
  // July 2000 from a Saturday (cell = day + 6): new moons on the 2nd and 31st, full moon on the 16th.
  const MarkCase cases[] = {
      {"a plain today", {2015, 7, 21, 12, 0, 0, 0}, {{24, kToday}, {5, kFull}, {34, kFull}, {19, kNew}}},
      {"today on the full moon", {2015, 7, 31, 12, 0, 0, 0}, {{5, kFull}, {34, kFull}, {19, kNew}}},
      {"today on the month's first full moon", {2015, 7, 2, 12, 0, 0, 0}, {{5, kFull}, {34, kFull}, {19, kNew}}},
      {"today on the new moon", {2015, 7, 16, 12, 0, 0, 0}, {{5, kFull}, {34, kFull}, {19, kNew}}},
      {"two new moons, one in cell 37", {2000, 7, 10, 12, 0, 0, 0}, {{16, kToday}, {8, kNew}, {37, kNew}, {22, kFull}}},
      {"a year without tables", {2051, 3, 10, 12, 0, 0, 0}, {{13, kToday}}},
  };
  for (const MarkCase& c : cases) {
    tibbolt::Form月相& w = openAndRun(c.at);
    EXPECT_EQ(markedCells(w), c.marked) << c.name;
    delete window_.data();
  }
}

// The dates cover the layout's edges: February with 29 days (2024) and with 28 (2100, no leap
// year), March 2025, which starts on a Saturday and so ends in the last cell (31 + 6 = 37), and
// February 2015, which starts on a Sunday in cell 1.
TEST_F(MonthTest, TheGridOfTheCurrentMonthHoldsEachDayWithItsPhase) {
  for (const CivilTime& at : {CivilTime{2024, 2, 10, 12, 0, 0, 0}, CivilTime{2100, 2, 10, 12, 0, 0, 0},
                              CivilTime{2025, 3, 31, 23, 0, 0, 0}, CivilTime{2015, 2, 1, 0, 0, 0, 0}}) {
    tibbolt::Form月相& w = open(at);
    w.Timer4_Timer();
    expectGridOf(w, at.year, at.month);
    EXPECT_EQ(w.Timer4.interval(), 0);
    delete window_.data();
  }
}

TEST_F(MonthTest, BrowsingAcrossTheYearsEndCarriesTheYearAndDrawsOneSecondLater) {
  tibbolt::Form月相& w = openAndRun(CivilTime{2024, 12, 20, 12, 0, 0, 0});
  w.Command3->click();
  EXPECT_EQ(w.Text52->text(), QStringLiteral("2025"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("1"));
  EXPECT_EQ(w.Text6->text(), QString());
  EXPECT_TRUE(markedCells(w).empty()) << "every mark is cleared at once";
  // December 2024 starts on a Sunday, so its day 1 is in cell 1; January 2025 starts on a
  // Wednesday and would leave that cell empty.
  EXPECT_EQ(w.DayBox(1)->text(), QStringLiteral("1")) << "the old month stays until the job runs";
  EXPECT_EQ(platform::BackColor(w.Command3), kPressed);
  EXPECT_EQ(platform::BackColor(w.Command2), kPlain);
  EXPECT_EQ(platform::BackColor(w.Command1), kPlain);
  EXPECT_FALSE(w.Timer1.enabled());
  EXPECT_EQ(w.Timer1.interval(), 0);
  EXPECT_TRUE(w.Timer2.running());
  EXPECT_EQ(w.Timer2.interval(), 1000);
  EXPECT_EQ(w.Timer4.interval(), 0);
  EXPECT_EQ(w.Timer5.interval(), 1000);
  // An interval alone does not make a timer run: it must be enabled too, and browsing only sets
  // the interval of Timer5.
  EXPECT_FALSE(w.Timer5.running());
  w.Timer2_Timer();
  expectGridOf(w, 2025, 1);
  // January 2025 from a Wednesday (cell = day + 3): new moon on the 29th, full moon on the 14th.
  EXPECT_EQ(markedCells(w), (std::map<int, QColor>{{17, kFull}, {32, kNew}}));
  EXPECT_FALSE(w.Timer2.running());

  // From January 2025 the first press writes month 0, which carries to 12 and takes the year back
  // to 2024; the second gives 11.
  w.Command2->click();
  w.Command2->click();
  EXPECT_EQ(w.Text52->text(), QStringLiteral("2024"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("11"));
  EXPECT_EQ(platform::BackColor(w.Command2), kPressed);
  EXPECT_EQ(platform::BackColor(w.Command3), kPlain);
}

// Each press counts on from the month box, not from the drawn grid, and arms the same Timer2
// again, so 4 becomes 5, 6, 7 and June is never drawn.
TEST_F(MonthTest, SeveralPressesMoveTheMonthEachAndTheGridIsDrawnOnceForTheLast) {
  tibbolt::Form月相& w = openAndRun(CivilTime{2015, 4, 10, 12, 0, 0, 0});
  const std::array<int, 37> april = shownDays(w);
  for (int i = 0; i < 3; ++i) {
    w.Command3->click();
    EXPECT_EQ(w.Text2->text(), QString::number(5 + i));
    EXPECT_EQ(shownDays(w), april) << "no drawing before the job";
    EXPECT_TRUE(w.Timer2.running());
  }
  w.Timer2_Timer();
  EXPECT_FALSE(w.Timer2.running()) << "one run for all three presses";
  expectGridOf(w, 2015, 7);
  EXPECT_EQ(markedCells(w), (std::map<int, QColor>{{5, kFull}, {34, kFull}, {19, kNew}}))
      << "both full moons, and no today while browsing";
}

TEST_F(MonthTest, ThisMonthReturnsFromBrowsing) {
  tibbolt::Form月相& w = openAndRun(CivilTime{2015, 7, 21, 12, 0, 0, 0});
  w.Command2->click();
  w.Timer2_Timer();
  w.Command3->click();
  w.Timer2_Timer();
  EXPECT_EQ(markedCells(w), (std::map<int, QColor>{{5, kFull}, {34, kFull}, {19, kNew}}))
      << "browsed back to the current month: no today mark";
  EXPECT_EQ(w.Text6->text(), QString());

  w.Command2->click();  // June
  // June's job is still pending at this press. The button has to stop Timer2, or June would be
  // drawn over the month it brings back.
  w.Command1->click();
  EXPECT_EQ(w.Text52->text(), QStringLiteral("2015"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("7"));
  EXPECT_EQ(w.Text6->text(), QStringLiteral("21"));
  EXPECT_EQ(markedCells(w), (std::map<int, QColor>{{24, kToday}, {5, kFull}, {34, kFull}, {19, kNew}}));
  EXPECT_EQ(platform::BackColor(w.Command1), kPressed);
  EXPECT_EQ(platform::BackColor(w.Command2), kPlain);
  EXPECT_EQ(platform::BackColor(w.Command3), kPlain);
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_EQ(w.Timer2.interval(), 0);
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_TRUE(w.Timer4.running());
  w.Timer4_Timer();
  expectGridOf(w, 2015, 7);
}

// Timer4 has already ended, so the today view itself must notice that the grid's month differs
// from the clock's and fill it anew.
TEST_F(MonthTest, AtMidnightTheGridFollowsTheClockIntoTheNewMonth) {
  tibbolt::Form月相& w = openAndRun(CivilTime{2024, 1, 31, 23, 59, 50, 0});
  expectGridOf(w, 2024, 1);
  // The live panel re-arms the today view during the minute 00:00.
  setClock(CivilTime{2024, 2, 1, 0, 0, 5, 0});
  // The today view only disabled its timer and left the interval set, so enabling it is enough to
  // make it run again.
  w.Timer1.setEnabled(true);
  ASSERT_TRUE(w.Timer1.running());
  w.Timer1_Timer();
  expectGridOf(w, 2024, 2);
  // 1 February 2024 is a Thursday: 1 + 4 = cell 5.
  EXPECT_EQ(dayColour(w, 5), kToday);
  EXPECT_EQ(w.Text2->text(), QStringLiteral("2"));
}

// Text typed into the month box of June 2024, and what the month and year boxes must hold once the
// carry has settled.
struct CarryCase {
  const char* name;
  const char* typed;
  const char* month;
  const char* year;
};

// Twenty-four carries twice: 24 mod 12 is 0, and writing that 0 runs the rule again, giving month
// 12 and year 2023; the outer carry then adds its year to the 2023 it finds, which makes 2024.
TEST_F(MonthTest, TheMonthBoxCarriesIntoTheYearBox) {
  const CarryCase cases[] = {
      {"thirteen", "13", "1", "2025"},  {"zero", "0", "12", "2023"},     {"minus one", "-1", "11", "2023"},
      {"twenty-four", "24", "12", "2024"}, {"emptied", "", "1", "2024"}, {"within the year", "7", "7", "2024"},
      {"not a number", "abc", "abc", "2024"},
  };
  tibbolt::Form月相& w = openAndRun(CivilTime{2024, 6, 21, 12, 0, 0, 0});
  const std::array<int, 37> june = shownDays(w);
  for (const CarryCase& c : cases) {
    // Both boxes are reset because the case before may have moved them. Month 6 also differs from
    // every typed text, so typing always counts as a change.
    w.Text52->setText(QStringLiteral("2024"));
    w.Text2->setText(QStringLiteral("6"));
    w.Text2->setText(QLatin1String(c.typed));
    EXPECT_EQ(w.Text2->text(), QLatin1String(c.month)) << c.name;
    EXPECT_EQ(w.Text52->text(), QLatin1String(c.year)) << c.name;
    EXPECT_EQ(shownDays(w), june) << c.name << ": typing draws nothing";
  }
  // A carry with a year box that holds no number leaves both boxes as they are.
  w.Text52->setText(QStringLiteral("x"));
  // The rule checks the year box before it writes the month, so 13 is not reduced to 1 without a
  // year to carry into.
  w.Text2->setText(QStringLiteral("13"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("13"));
  EXPECT_EQ(w.Text52->text(), QStringLiteral("x"));
}

TEST_F(MonthTest, BoxesThatHoldNoNumberLeaveTheWindowAsItIs) {
  tibbolt::Form月相& w = open(CivilTime{2024, 6, 21, 12, 0, 0, 0});
  // Within the first second both boxes are empty: a press is ignored.
  w.Command2->click();
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_TRUE(w.Timer4.running());
  EXPECT_FALSE(w.Timer2.enabled());
  EXPECT_EQ(w.Text2->text(), QString());
  w.Timer1_Timer();
  w.Timer4_Timer();
  const std::array<int, 37> june = shownDays(w);
  const auto marks = markedCells(w);

  // The year does not read as a whole number, so the press returns before it touches a timer, a
  // box or a mark.
  w.Text52->setText(QStringLiteral("二〇二四"));
  w.Command3->click();
  EXPECT_EQ(w.Text2->text(), QStringLiteral("6"));
  EXPECT_FALSE(w.Timer2.enabled());
  EXPECT_EQ(markedCells(w), marks);

  // A month job that finds no month draws nothing and ends.
  w.Text52->setText(QStringLiteral("2024"));
  w.Command3->click();
  // The job was armed with a valid year; 99999 is beyond the 16-bit range in which the year is
  // read, so no month is found when it runs.
  w.Text52->setText(QStringLiteral("99999"));
  w.Timer2_Timer();
  EXPECT_EQ(shownDays(w), june);
  EXPECT_FALSE(w.Timer2.running());
}

// July 2015 is reached by browsing, so the month job paints its moons without a today mark.
TEST_F(MonthTest, TheSecondMoonJobMarksOverTheMonthsOwnMarksWithoutClearing) {
  tibbolt::Form月相& w = openAndRun(CivilTime{2015, 7, 21, 12, 0, 0, 0});
  w.Command2->click();
  w.Command3->click();
  EXPECT_EQ(w.Timer5.interval(), 1000);
  EXPECT_FALSE(w.Timer5.enabled()) << "nothing enables the job";
  w.Timer2_Timer();
  // Cell 24 (21 July) has no moon, so this colour survives only if the job leaves plain cells
  // alone; a clearing run would wipe it.
  platform::SetBackColor(w.DayBox(24), kToday);
  w.Timer5_Timer();
  EXPECT_EQ(markedCells(w), (std::map<int, QColor>{{24, kToday}, {5, kFull}, {34, kFull}, {19, kNew}}));
  EXPECT_EQ(w.Timer5.interval(), 0);
}

}  // namespace
