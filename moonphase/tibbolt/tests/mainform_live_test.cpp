#include "tibbolt/mainform.h"

#include "moonlive/livepanel.h"
#include "moonlive/placedialog.h"
#include "moonphase/moonengine.h"
#include "moonphase/moontables.h"
#include "platform/basic.h"
#include "windowfixture.h"

#include <QDateTime>

#include <cmath>
#include <string>

namespace {

namespace st = platform::settings;
using platform::CivilTime;
using tibbolt::Form100;

constexpr double kSecond = 1.0 / 86400;

double Number(const QString& text) {
  const auto v = platform::ReadNumber(text);
  EXPECT_TRUE(v) << text.toStdString();
  return v.value_or(NAN);
}

class LivePanelWindowTest : public CalendarWindowTest {
 protected:
  ~LivePanelWindowTest() override { Form100::Unload(); }

  // Runs the moon-age search tick by tick with the clock standing still; returns the texts shown.
  static QStringList runSearch(tibbolt::Form月相& w) {
    QStringList shown;
    for (int tick = 0; tick < 1000 && w.Timer3.interval() != 0; ++tick) {
      w.Timer3_Timer();
      shown << w.Text41->text();
    }
    return shown;
  }

  static void storePlace(const char* keido, const char* ido) {
    st::Write(QStringLiteral("keido"), QString::fromUtf8(keido));
    st::Write(QStringLiteral("ido"), QString::fromUtf8(ido));
  }

  static void pick(Form100& f, const QString& name) {
    const int row = f.Combo1->findText(name);
    ASSERT_GE(row, 0) << name.toStdString();
    f.Combo1->setCurrentIndex(row);
    emit f.Combo1->activated(row);
  }

  static void expectStored(const char* keido, const char* ido, const char* combo) {
    EXPECT_EQ(st::Read(QStringLiteral("keido")), QString::fromUtf8(keido));
    EXPECT_EQ(st::Read(QStringLiteral("ido")), QString::fromUtf8(ido));
    EXPECT_EQ(st::Read(QStringLiteral("COMBO")), QString::fromUtf8(combo));
  }
};

// The search counts the age up tick by tick in nine decimals and stops on the tick that
// finds the last new moon; that moment falls on the new-moon day the moon tables give.
TEST_F(LivePanelWindowTest, AgeSearchFindsTheNewMoonDayOfTheTables) {
  struct Case {
    const char* name;
    CivilTime start;
    int searchTicks;  // 0: more than one
    double ageFrom, ageTo;
  };
  const Case cases[] = {
      // The new moon of 2024-01-11 fell at 20:57.
      {"within the hour after a new moon", {2024, 1, 11, 21, 20, 0, 0}, 1, 0.018, 0.019},
      {"ten days on", {2024, 1, 21, 20, 57, 0, 0}, 0, 9.9, 10.1},
      {"shortly before a new moon", {2024, 1, 11, 19, 0, 0, 0}, 0, 28.9, 29.9},
      {"back into the month before", {2015, 8, 2, 12, 0, 0, 0}, 0, 16, 18},
      {"back into the year before", {1996, 1, 3, 12, 0, 0, 0}, 0, 11, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tibbolt::Form月相& w = open(c.start);
    const QStringList shown = runSearch(w);
    ASSERT_EQ(w.Timer3.interval(), 0) << "the search ends";
    EXPECT_TRUE(w.Timer3.enabled()) << "only the interval stops it";
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), QStringLiteral("0.018445129"));
    if (c.searchTicks) EXPECT_EQ(shown.size(), c.searchTicks);
    else EXPECT_GT(shown.size(), 1);
    double previous = 0;
    for (const QString& text : shown) {
      EXPECT_EQ(text.size() - text.indexOf(QLatin1Char('.')) - 1, 9) << text.toStdString();
      EXPECT_GT(Number(text), previous) << text.toStdString();
      previous = Number(text);
    }
    EXPECT_GE(previous, c.ageFrom);
    EXPECT_LE(previous, c.ageTo);

    const QDateTime found =
        platform::Clock::toJst(c.start).addMSecs(-std::llround(previous * 86400.0 * 1000.0));
    const int year = found.date().year();
    const int month = found.date().month();
    const int day = found.date().day();
    const auto tabled = platform::ReadNumber(std::string(moonphase::NewMoonDay(year, month)));
    const auto extra = platform::ReadNumber(std::string(moonphase::ExtraNewMoonDay(year, month)));
    ASSERT_TRUE(tabled) << year << "-" << month;
    EXPECT_TRUE(*tabled == day || (extra && *extra == day))
        << "found " << year << "-" << month << "-" << day << ", tables " << *tabled;

    // Later ticks of the search timer, had it any, change nothing.
    w.Timer3_Timer();
    EXPECT_EQ(w.Text41->text(), shown.back());
    delete window_.data();
  }
}

TEST_F(LivePanelWindowTest, AgeTicksWithTheClockOnceTheSearchHasEnded) {
  const CivilTime start{2024, 1, 21, 20, 57, 0, 0};
  tibbolt::Form月相& w = open(start);
  w.Timer3_Timer();
  ASSERT_NE(w.Timer3.interval(), 0);
  const QString searching = w.Text41->text();
  platform::Clock::advance(1);
  w.Timer6_Timer();
  EXPECT_EQ(w.Text41->text(), searching) << "the age waits for the search";

  setClock(start);
  runSearch(w);
  ASSERT_EQ(w.Timer3.interval(), 0);
  // The age the search found, in full: the clock stood still through it.
  const double found = engine::NewMoonSearchAgeDays(
      engine::RunNewMoonSearch(moonphase::ClockCenturies(start), moonphase::SunLongitudeNoNutation));
  EXPECT_NEAR(Number(w.Text41->text()), found, 1e-9);

  platform::Clock::advance(1);
  w.Timer6_Timer();
  EXPECT_GT(w.Text41->text().size() - w.Text41->text().indexOf(QLatin1Char('.')) - 1, 9)
      << "the plain double text replaces the nine decimals";
  EXPECT_NEAR(Number(w.Text41->text()), found + kSecond, 1e-12);
  // A tick that came late is made up by the clock.
  platform::Clock::advance(60);
  w.Timer6_Timer();
  EXPECT_NEAR(Number(w.Text41->text()), found + 61 * kSecond, 1e-12);
  // A typed number runs on from where it was typed; a typed non-number gives way to the age.
  w.Text41->setText(QStringLiteral("3.5"));
  platform::Clock::advance(1);
  w.Timer6_Timer();
  EXPECT_NEAR(Number(w.Text41->text()), 3.5 + kSecond, 1e-12);
  w.Text41->setText(QStringLiteral("月齢"));
  platform::Clock::advance(1);
  w.Timer6_Timer();
  EXPECT_NEAR(Number(w.Text41->text()), 3.5 + 2 * kSecond, 1e-12);
}

// Left running across the new moon of 2026-07-14 18:43, the age starts again from it, as a
// calendar started after it shows; a clock set back before the new moon found starts it
// again too. Between new moons it only runs on with the clock.
TEST_F(LivePanelWindowTest, AgeStartsAgainAtTheNextNewMoonAndWhenTheClockGoesBack) {
  const CivilTime kBefore{2026, 7, 14, 12, 0, 0, 0}, kAfter{2026, 7, 16, 12, 0, 0, 0},
      kBack{2026, 7, 10, 12, 0, 0, 0};
  const auto ageOfAStartAt = [this](const CivilTime& at) {
    tibbolt::Form月相& started = open(at);
    runSearch(started);
    started.Timer6_Timer();
    return started.Text41->text();
  };
  const QString startedAfter = ageOfAStartAt(kAfter);
  const QString startedBack = ageOfAStartAt(kBack);
  EXPECT_EQ(startedAfter, QStringLiteral("1.71923176018211"));

  tibbolt::Form月相& w = open(kBefore);
  runSearch(w);
  w.Timer6_Timer();
  EXPECT_GT(Number(w.Text41->text()), 29);
  setClock(kAfter);
  w.Timer6_Timer();
  EXPECT_EQ(w.Text41->text(), startedAfter);
  setClock(kBack);
  w.Timer6_Timer();
  EXPECT_EQ(w.Text41->text(), startedBack);
  const double back = Number(startedBack);
  platform::Clock::advance(86400);
  w.Timer6_Timer();
  EXPECT_NEAR(Number(w.Text41->text()), back + 1, 1e-12) << "a day on, no new moon passed";
}

// The moon at the ephemeris' worked example: 2024-01-01 09:00:00 at 135.29 E, 34.39 N, the
// upper limb at 17.883739 degrees after refraction, azimuth 360 - 86.980790405.
TEST_F(LivePanelWindowTest, PanelAtTheWorkedExample) {
  tibbolt::Form月相& w = open(CivilTime{2024, 1, 1, 9, 0, 0, 0});
  storePlace("135.29", "34.39");
  w.Timer7_Timer();
  EXPECT_NEAR(Number(w.Text43->text()), 17.883739, 1e-5);
  EXPECT_NEAR(Number(w.Text44->text()), 360 - 86.980790405, 1e-5);
  const QString percent = w.Text42->text();
  EXPECT_EQ(percent.size() - percent.indexOf(QLatin1Char('.')) - 1, 11) << percent.toStdString();
  EXPECT_GT(Number(percent), 50);
  EXPECT_LT(Number(percent), 80);
  EXPECT_EQ(w.Text41->text(), QStringLiteral("Text41")) << "the age is not the panel tick's";
}

// Stored coordinates that do not read as numbers are taken as the first-run place; the
// place is read anew on every tick.
TEST_F(LivePanelWindowTest, PanelReadsThePlaceOnEveryTick) {
  const CivilTime at{2024, 1, 1, 9, 0, 0, 0};
  tibbolt::Form月相& w = open(at);
  const QString osaka = moonphase::ComputeLivePanel(at, {135.29, 34.39}).altitudeText;
  const QString tokyo = moonphase::ComputeLivePanel(at, {139.8, 35.7}).altitudeText;
  ASSERT_NE(osaka, tokyo);
  struct Case {
    const char* name;
    const char* keido;
    const char* ido;
    const QString& altitude;
  };
  const Case cases[] = {{"Tokyo", "139.8", "35.7", tokyo},
                        {"not numbers", "東経135", "北緯34", osaka},
                        {"missing", "", "", osaka},
                        {"Tokyo again", " 139.8 ", "35.7", tokyo}};
  for (const Case& c : cases) {
    storePlace(c.keido, c.ido);
    w.Timer7_Timer();
    EXPECT_EQ(w.Text43->text(), c.altitude) << c.name;
  }
}

// Every quarter hour of a day the azimuth reads as a number in [0, 360), and the moon is
// seen in the east and in the west.
TEST_F(LivePanelWindowTest, AzimuthStaysWithinAFullTurn) {
  tibbolt::Form月相& w = open(CivilTime{2024, 3, 15, 0, 0, 0, 0});
  bool east = false;
  bool west = false;
  for (int quarter = 0; quarter < 96; ++quarter) {
    setClock(CivilTime{2024, 3, 15, quarter / 4, 15 * (quarter % 4), 7, 0});
    w.Timer7_Timer();
    const double azimuth = Number(w.Text44->text());
    ASSERT_GE(azimuth, 0) << quarter;
    ASSERT_LT(azimuth, 360) << quarter;
    (azimuth < 180 ? east : west) = true;
    for (QLineEdit* box : {w.Text42, w.Text43}) ASSERT_TRUE(platform::ReadNumber(box->text())) << quarter;
  }
  EXPECT_TRUE(east);
  EXPECT_TRUE(west);
}

// In the minute after midnight, and on a date the today view has not shown, the panel re-arms
// the today view, unless a month is browsed.
TEST_F(LivePanelWindowTest, MidnightReArmsTheTodayViewUnlessBrowsing) {
  struct Case {
    const char* name;
    CivilTime opened;  // the today view's last run
    CivilTime tick;
    bool browse;
    bool runs;
  };
  const CivilTime eve{2024, 4, 30, 23, 59, 30, 0};
  const CivilTime pastMidnight{2024, 5, 1, 0, 0, 30, 0};
  const Case cases[] = {{"at midnight", eve, {2024, 5, 1, 0, 0, 0, 0}, false, true},
                        {"at the minute's end", eve, {2024, 5, 1, 0, 0, 59, 0}, false, true},
                        {"at the minute's end on the day shown", pastMidnight, {2024, 5, 1, 0, 0, 59, 0}, false, true},
                        {"a minute on", pastMidnight, {2024, 5, 1, 0, 1, 0, 0}, false, false},
                        {"just before", eve, {2024, 4, 30, 23, 59, 59, 0}, false, false},
                        {"at noon", pastMidnight, {2024, 5, 1, 12, 0, 0, 0}, false, false},
                        {"at noon after a night asleep", eve, {2024, 5, 1, 12, 0, 0, 0}, false, true},
                        {"at midnight while browsing", eve, {2024, 5, 1, 0, 0, 0, 0}, true, false},
                        {"later in the minute while browsing", eve, {2024, 5, 1, 0, 0, 30, 0}, true, false},
                        {"after a night asleep while browsing", eve, {2024, 5, 1, 12, 0, 0, 0}, true, false}};
  for (const Case& c : cases) {
    tibbolt::Form月相& w = openAndRun(c.opened);
    ASSERT_FALSE(w.Timer1.running()) << c.name << ": the today view stopped itself";
    if (c.browse) w.Command2_Click();
    setClock(c.tick);
    w.Timer7_Timer();
    EXPECT_EQ(w.Timer1.running(), c.runs) << c.name;
    if (c.browse) {
      // 今月 brings the today view back; the browsed month stayed on screen until then.
      EXPECT_EQ(w.Text2->text(), QString::number(c.opened.month - 1)) << c.name;
      w.Command1_Click();
      EXPECT_TRUE(w.Timer1.running()) << c.name;
    }
    delete window_.data();
  }
}

// A window left open while the machine sleeps over midnight, or while its clock is set across
// it by hand, puts itself on the new day once its timers run, as one started then shows it.
class NewDayTest : public LivePanelWindowTest {
 protected:
  // One second of the event loop: every timer that stands armed as it begins runs once.
  static void runSecond(tibbolt::Form月相& w) {
    const bool due[] = {w.Timer1.running(), w.Timer2.running(), w.Timer4.running(), w.Timer6.running(),
                        w.Timer7.running()};
    if (due[0]) w.Timer1_Timer();
    if (due[1]) w.Timer2_Timer();
    if (due[2]) w.Timer4_Timer();
    if (due[3]) w.Timer6_Timer();
    if (due[4]) w.Timer7_Timer();
  }
  static void runSeconds(tibbolt::Form月相& w, int seconds) {
    for (int i = 0; i < seconds; ++i) runSecond(w);
  }

  // The date and time boxes, the day boxes with their colours and the grid's pictures and
  // hidden times.
  static QStringList today(const tibbolt::Form月相& w) {
    QStringList shown;
    for (const QLineEdit* box : {w.Text52, w.Text2, w.Text6, w.Text50, w.Text51, w.Text54, w.Text55, w.Text56,
                                 w.Text48, w.Text49})
      shown << box->objectName() + QStringLiteral(": ") + box->text();
    for (int cell = 1; cell <= 37; ++cell)
      shown << QStringLiteral("cell %1: %2 %3 %4")
                   .arg(cell)
                   .arg(w.DayBox(cell)->text(), platform::BackColor(w.DayBox(cell)).name())
                   .arg(w.CellPicture(cell)->picture().toImage() == w.StoredBox(68)->picture().toImage());
    return shown;
  }

  // What a window started at the moment shows once its first second has run.
  QStringList startedAt(const CivilTime& at) {
    const testsupport::FixedClock clock(at);
    tibbolt::Form月相 fresh;
    fresh.Form_Load();
    runSeconds(fresh, 1);
    return today(fresh);
  }
};

TEST_F(NewDayTest, AfterANightAsleepTheWindowShowsTheNewDay) {
  const struct {
    const char* name;
    CivilTime left;
    CivilTime woken;
  } cases[] = {
      {"into a new month", {2026, 7, 31, 23, 50, 0, 0}, {2026, 8, 1, 7, 30, 0, 0}},
      {"within the month", {2026, 7, 14, 23, 50, 0, 0}, {2026, 7, 15, 7, 30, 0, 0}},
      {"the clock set back over midnight", {2026, 8, 1, 7, 30, 0, 0}, {2026, 7, 31, 23, 50, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList expected = startedAt(c.woken);
    tibbolt::Form月相& w = open(c.left);
    runSeconds(w, 2);
    const QStringList before = today(w);
    ASSERT_NE(before, expected);
    setClock(c.woken);
    runSeconds(w, 2);
    EXPECT_EQ(today(w), expected);
    EXPECT_FALSE(w.Timer1.running()) << "the today view ran once and stopped";
  }
}

TEST_F(NewDayTest, WhileBrowsingTheNewDayWaitsForThisMonth) {
  tibbolt::Form月相& w = open(CivilTime{2026, 7, 31, 23, 50, 0, 0});
  runSeconds(w, 2);
  w.Command2_Click();  // June
  runSeconds(w, 2);
  const QStringList browsed = today(w);
  setClock(CivilTime{2026, 8, 1, 7, 30, 0, 0});
  runSeconds(w, 3);
  EXPECT_EQ(today(w), browsed);
  w.Command1_Click();
  runSeconds(w, 2);
  EXPECT_EQ(today(w), startedAt(CivilTime{2026, 8, 1, 7, 30, 0, 0}));
}

// A night awake, minute by minute: the minute 00:00 puts the window on the new day, and the
// minutes after it leave the today view alone.
TEST_F(NewDayTest, ANightAwakeMovesToTheNewDayAtMidnight) {
  tibbolt::Form月相& w = open(CivilTime{2026, 7, 31, 23, 55, 0, 0});
  runSeconds(w, 2);
  for (int minute = 56; minute < 60 + 6; ++minute) {
    const CivilTime at = minute < 60 ? CivilTime{2026, 7, 31, 23, minute, 0, 0} : CivilTime{2026, 8, 1, 0, minute - 60, 0, 0};
    setClock(at);
    runSecond(w);
    EXPECT_EQ(w.Timer1.running(), minute == 60) << minute;
    runSecond(w);
    EXPECT_EQ(w.Text6->text(), minute < 60 ? QStringLiteral("31") : QStringLiteral("1")) << minute;
  }
  // All but the time of the last run, which was in the first minute.
  const auto dateAndGrid = [](QStringList shown) {
    shown.removeIf([](const QString& line) {
      return line.startsWith(QLatin1String("Text50:")) || line.startsWith(QLatin1String("Text51:"));
    });
    return shown;
  };
  EXPECT_EQ(dateAndGrid(today(w)), dateAndGrid(startedAt(CivilTime{2026, 8, 1, 0, 5, 0, 0})));
}

// 設　定 opens the place dialog from the store; a pick fills the coordinates; the close
// box saves nothing; 設定完了 refuses a non-number and saves a place, which the today
// view and the panel then take up.
TEST_F(LivePanelWindowTest, PlaceDialogFromTheSettingsButton) {
  const CivilTime at{2024, 1, 1, 9, 0, 0, 0};
  tibbolt::Form月相& w = openAndRun(at);
  w.show();
  ASSERT_EQ(Form100::IfLoaded(), nullptr);
  w.Command4->click();
  Form100* f = Form100::IfLoaded();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->Text3->text(), QStringLiteral("139.8"));
  EXPECT_EQ(f->Text2->text(), QStringLiteral("35.7"));
  EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("東京"));

  pick(*f, QStringLiteral("京都"));
  EXPECT_EQ(f->Text3->text(), QStringLiteral("135.44"));
  EXPECT_EQ(f->Text2->text(), QStringLiteral("35.01"));
  w.Command4->click();
  EXPECT_EQ(Form100::IfLoaded(), f) << "a second press only brings the open dialog forward";
  EXPECT_EQ(f->Text3->text(), QStringLiteral("135.44"));

  f->close();
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  expectStored("139.8", "35.7", "東京");
  EXPECT_FALSE(w.Timer1.running());

  w.Command4->click();
  f = Form100::IfLoaded();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Text3->text(), QStringLiteral("139.8")) << "a new load reads the store again";
  pick(*f, QStringLiteral("京都"));
  f->Text2->setText(QStringLiteral("北緯35"));
  f->Command1->click();
  EXPECT_EQ(recorders_.messages.messages.size(), 1);
  EXPECT_EQ(Form100::IfLoaded(), f) << "the dialog stays open";
  expectStored("139.8", "35.7", "東京");
  EXPECT_FALSE(w.Timer1.running());

  f->Text2->setText(QStringLiteral("35.01"));
  f->Command1->click();
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  expectStored("135.44", "35.01", "京都");
  EXPECT_TRUE(w.Timer1.running()) << "the today view runs again with the new place";
  w.Timer1_Timer();
  EXPECT_EQ(w.Text45->text(), QStringLiteral("京都"));
  w.Timer7_Timer();
  EXPECT_EQ(w.Text43->text(), moonphase::ComputeLivePanel(at, {135.44, 35.01}).altitudeText);
}

TEST_F(LivePanelWindowTest, SavingWhileBrowsingLeavesTheBrowsedMonth) {
  tibbolt::Form月相& w = openAndRun(CivilTime{2024, 1, 1, 9, 0, 0, 0});
  w.Command3_Click();
  w.Command4->click();
  ASSERT_NE(Form100::IfLoaded(), nullptr);
  Form100::IfLoaded()->Command1->click();
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  EXPECT_FALSE(w.Timer1.running());
  EXPECT_EQ(w.Text2->text(), QStringLiteral("2"));
}

TEST_F(LivePanelWindowTest, CloseEndsTheDialogToo) {
  tibbolt::Form月相& w = openAndRun(CivilTime{2024, 1, 1, 9, 0, 0, 0});
  w.show();
  w.Command4->click();
  ASSERT_NE(Form100::IfLoaded(), nullptr);
  w.Command7->click();
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  expectStored("139.8", "35.7", "東京");
}

TEST_F(LivePanelWindowTest, SnapshotWithTheLivePanelFilled) {
  // Evening of a waxing crescent in Tokyo, the moon high in the south-west.
  const CivilTime at{2024, 1, 16, 19, 0, 0, 0};
  tibbolt::Form月相& w = openAndRun(at);
  runSearch(w);
  platform::Clock::advance(1);
  w.Timer6_Timer();
  w.Timer7_Timer();
  w.show();
  for (QLineEdit* box : {w.Text41, w.Text42, w.Text43, w.Text44}) ASSERT_TRUE(platform::ReadNumber(box->text()));
  EXPECT_GT(Number(w.Text43->text()), 0) << "the moon is up";
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("tibbolt_live_panel")).isEmpty());
}

}  // namespace
