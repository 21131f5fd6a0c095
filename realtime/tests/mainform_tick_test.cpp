#include "realtime/mainform.h"

#include "engine/newmoonsearch.h"
#include "engine/sun.h"
#include "platform/basic.h"
#include "platform/look.h"
#include "realtime/startup.h"
#include "realtime/ticker.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

namespace st = platform::settings;

class MainFormTickTest : public HubWindowTest {
 protected:
  // Runs the search by direct calls until it stops itself; the number of calls made.
  static int RunSearch(orrindel::MainForm& w) {
    int calls = 0;
    while (w.Timer4.interval() != 0 && calls < 10000) {
      w.Timer4_Timer();
      ++calls;
    }
    return calls;
  }
};

TEST_F(MainFormTickTest, SearchEndsAndStartsTheTickTheTimeLapseTimerAndTheTicker) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  w.Timer4_Timer();
  EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d+\.\d{9}$)")).match(w.Text22->text()).hasMatch())
      << w.Text22->text().toStdString();
  EXPECT_FALSE(w.Timer1.enabled()) << "nothing else starts while the search runs";
  EXPECT_TRUE(w.Text2->text().isEmpty());

  const int calls = RunSearch(w);
  ASSERT_EQ(w.Timer4.interval(), 0);
  EXPECT_GT(calls, 10);
  EXPECT_TRUE(w.Timer1.enabled());
  EXPECT_EQ(w.Timer1.interval(), 1000);
  EXPECT_TRUE(w.Timer2.enabled());
  EXPECT_EQ(w.Timer2.interval(), 0) << "the time lapse stays silent until its button";
  EXPECT_TRUE(w.Timer3.enabled());
  EXPECT_EQ(w.Timer3.interval(), 100);

  // With the clock standing still the steps are those of the whole search from this moment.
  const engine::NewMoonSearch whole = engine::RunNewMoonSearch(
      orrindel::StartupCenturies(platform::Clock::now()), engine::SunApparentLongitude);
  EXPECT_EQ(w.Text22->text(), platform::FormatQMask(engine::NewMoonSearchAgeDays(whole), "0.000000000"));
  EXPECT_DOUBLE_EQ(w.moonAge, engine::NewMoonSearchAgeDays(whole));

  // A late call after the end moves nothing.
  const QString shown = w.Text22->text();
  w.Timer4_Timer();
  EXPECT_EQ(w.Text22->text(), shown);
}

// A ticker step moves what is shown already and paints only the strip it uncovers.
TEST_F(MainFormTickTest, ATickerStepPaintsOnlyTheStripItUncovers) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  w.show();
  RunSearch(w);
  // The test makes every step itself: a step of the running timer slipped in between two of
  // them, as on a busy machine, would paint two strips at once.
  w.Timer3.setEnabled(false);
  for (int i = 0; i < 30; ++i) w.Timer3_Timer();  // well into the frame
  testsupport::ProcessEvents();
  testsupport::PaintCounter counter(&w);
  for (int i = 0; i < 5; ++i) {
    w.Timer3_Timer();
    testsupport::ProcessEvents();
  }
  ASSERT_TRUE(counter.paints.count(QStringLiteral("Picture46")));
  EXPECT_LE(counter.widest[QStringLiteral("Picture46")], platform::Twips(100) + 1);
}

// The live hub repaints only what a tick changed: the same moment again repaints nothing,
// the next second only the fields whose text moved on.
TEST_F(MainFormTickTest, ATickRepaintsOnlyTheControlsWhoseTextChanged) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  w.show();
  RunSearch(w);
  w.Timer3.setEnabled(false);
  w.Timer1_Timer();
  testsupport::ProcessEvents();
  const auto texts = [&w] {
    std::map<QString, QString> t;
    for (const QLineEdit* box : w.findChildren<QLineEdit*>()) t[box->objectName()] = box->text();
    return t;
  };

  testsupport::PaintCounter counter(&w);
  w.Timer1_Timer();
  testsupport::ProcessEvents();
  EXPECT_TRUE(counter.paints.empty()) << counter.paints.begin()->first.toStdString();

  const auto before = texts();
  platform::Clock::advance(1);
  w.Timer1_Timer();
  testsupport::ProcessEvents();
  const auto after = texts();
  std::set<QString> changed;
  for (const auto& [name, text] : after)
    if (before.at(name) != text) changed.insert(name);
  EXPECT_TRUE(changed.count(QStringLiteral("Text8"))) << "the second moves on";
  EXPECT_EQ(counter.painted(), changed);
}

TEST_F(MainFormTickTest, TickFillsTheWindowAndTheAgeFollowsTheClock) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  RunSearch(w);
  const double age = w.moonAge;
  w.Timer1_Timer();
  EXPECT_EQ(w.Text22->text(), platform::FormatQMask(age, "0.0000"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("2024"));
  EXPECT_EQ(w.Text6->text(), QStringLiteral("12"));
  EXPECT_EQ(w.Text39->text(), QStringLiteral("大阪"));
  EXPECT_EQ(w.Text3->toolTip(), QStringLiteral("西暦の年による干支"));
  EXPECT_FLOAT_EQ(w.L, static_cast<float>(engine::SunApparentLongitude(
                           orrindel::StartupCenturies(platform::Clock::now()))));
  EXPECT_EQ(w.oukei, 300.0f);

  // An hour later, however many ticks were missed on the way.
  platform::Clock::advance(3600);
  w.Timer1_Timer();
  EXPECT_EQ(w.Text22->text(), platform::FormatQMask(age + 1.0 / 24, "0.0000"));
  EXPECT_EQ(w.Text6->text(), QStringLiteral("13"));
}

// The age a hub started at that moment shows at its first tick.
QString AgeOfAStartAt(const platform::CivilTime& at) {
  testsupport::FixedClock clock(at);
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  for (int calls = 0; w.Timer4.interval() != 0 && calls < 10000; ++calls) w.Timer4_Timer();
  w.Timer1_Timer();
  const QString age = w.Text22->text();
  delete &w;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return age;
}

// Left running across a new moon (that of 2026-07-14 18:43 JST), the age starts again from
// it; a clock set back before the new moon found starts it again too. Between new moons it
// only runs on with the clock.
TEST_F(MainFormTickTest, TheAgeStartsAgainAtTheNextNewMoonAndWhenTheClockGoesBack) {
  const platform::CivilTime kBefore{2026, 7, 14, 12, 0, 0, 0}, kAfter{2026, 7, 16, 12, 0, 0, 0},
      kBack{2026, 7, 10, 12, 0, 0, 0}, kDayOn{2026, 7, 11, 12, 0, 0, 0};
  const QString startedAfter = AgeOfAStartAt(kAfter);
  const QString startedBack = AgeOfAStartAt(kBack);
  EXPECT_EQ(startedAfter, QStringLiteral("1.7192"));

  platform::Clock::setFixed(kBefore);
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  RunSearch(w);
  w.Timer1_Timer();
  EXPECT_GT(platform::ReadNumber(w.Text22->text()).value_or(0), 29);

  platform::Clock::setFixed(kAfter);
  w.Timer1_Timer();
  EXPECT_EQ(w.Text22->text(), startedAfter);

  platform::Clock::setFixed(kBack);
  w.Timer1_Timer();
  EXPECT_EQ(w.Text22->text(), startedBack);

  const double age = w.moonAge;
  platform::Clock::setFixed(kDayOn);
  w.Timer1_Timer();
  EXPECT_EQ(w.moonAge, age) << "no new search within the lunation";
  EXPECT_EQ(w.Text22->text(), platform::FormatQMask(age + 86400 * 0.000011574074074074073, "0.0000"));
}

// Hour by hour across the new moon the age never passes a lunation, and it ends where a
// start at the last hour begins, to within the search's last step of 26 minutes.
TEST_F(MainFormTickTest, TheAgeRunningHourByHourAcrossANewMoonStaysWithinALunation) {
  const platform::CivilTime kAfter{2026, 7, 16, 12, 0, 0, 0};
  const double startedAfter = platform::ReadNumber(AgeOfAStartAt(kAfter)).value_or(0);
  platform::Clock::setFixed(platform::CivilTime{2026, 7, 14, 12, 0, 0, 0});
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  RunSearch(w);
  double least = 100, most = 0;
  for (int hour = 0; hour <= 48; ++hour) {
    w.Timer1_Timer();
    const double shown = platform::ReadNumber(w.Text22->text()).value_or(-1);
    least = std::min(least, shown);
    most = std::max(most, shown);
    platform::Clock::advance(3600);
  }
  EXPECT_LT(most, 29.6);
  EXPECT_LT(least, 1.0 / 24 + 0.02) << "the age began again from 0 within the hour";
  EXPECT_NEAR(platform::ReadNumber(w.Text22->text()).value_or(0), startedAfter, 0.02);
}

TEST_F(MainFormTickTest, ASettingThatIsNoNumberIsReadAsItsFirstRunDefault) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  RunSearch(w);
  w.Timer1_Timer();
  const QString sunAltitude = w.Text34->text();
  const QString moonAltitude = w.Text23->text();
  const QString lamp = QString::number(w.Picture32->picture().cacheKey());
  for (const char* key : {"keido", "ido"}) st::Write(QLatin1String(key), QStringLiteral("東経"));
  for (const char* key : {"MOONR", "MOONY", "MOONG"}) st::Write(QLatin1String(key), QStringLiteral("abc"));
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("x"));
  w.Text34->clear();
  w.Text15->clear();
  w.Timer1_Timer();
  EXPECT_EQ(w.Text34->text(), sunAltitude);
  EXPECT_EQ(w.Text23->text(), moonAltitude);
  EXPECT_EQ(QString::number(w.Picture32->picture().cacheKey()), lamp);
  EXPECT_FALSE(w.Text15->text().isEmpty()) << "SEKKI read as its default 2";
  EXPECT_FLOAT_EQ(w.keido, 135.29f);
}

TEST_F(MainFormTickTest, FieldsAStepLeavesKeepWhatTheyShowed) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  RunSearch(w);
  w.Timer1_Timer();
  const QString term = w.Text14->text();
  const QString pentad = w.Text16->text();
  ASSERT_FALSE(term.isEmpty());
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("3"));
  st::Write(QStringLiteral("SITIJUNIKOU"), QStringLiteral("KOREA"));
  st::Write(QStringLiteral("oukei"), QStringLiteral("301"));
  const QString qiYear = w.Text33->text();
  platform::Clock::advance(86400 * 20);
  w.Timer1_Timer();
  EXPECT_EQ(w.Text14->text(), term);
  EXPECT_EQ(w.Text16->text(), pentad);
  EXPECT_EQ(w.Text33->text(), qiYear);
  EXPECT_EQ(w.Text17->text(), QString()) << "the host movement has no band for that start";
  EXPECT_EQ(w.Text2->text(), QStringLiteral("2024"));
  EXPECT_EQ(w.Text4->text(), QStringLiteral("7"));
}

TEST_F(MainFormTickTest, TickerMovesItsTextOutOfTheFrameIn316StepsAndStops) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  w.Timer3.setEnabled(true);
  const QString description = orrindel::TermDescriptionAt(w.L);
  int moves = 0;
  int calls = 0;
  while (w.Timer3.enabled() && calls < 1000) {
    const int before = orrindel::LeftTwips(w.Picture46);
    w.Timer3_Timer();
    ++calls;
    if (orrindel::LeftTwips(w.Picture46) != before) ++moves;
  }
  EXPECT_EQ(moves, 316);
  EXPECT_EQ(calls, 317);
  EXPECT_EQ(orrindel::LeftTwips(w.Picture46), -24970);
  EXPECT_EQ(w.Picture46->x(), platform::Twips(-24970));
  EXPECT_EQ(w.Picture46->printedText(), description);
  EXPECT_LT(w.Picture46->geometry().right(), 0) << "the whole text has left the frame";
}

TEST_F(MainFormTickTest, LiveSnapshot) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  RunSearch(w);
  w.Timer1_Timer();
  for (int i = 0; i < 20; ++i) w.Timer3_Timer();
  for (QLineEdit* box : {w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10,
                         w.Text11, w.Text12, w.Text13, w.Text14, w.Text15, w.Text16, w.Text17, w.Text18, w.Text19,
                         w.Text20, w.Text21, w.Text22, w.Text23, w.Text24, w.Text25, w.Text26, w.Text27, w.Text28,
                         w.Text29, w.Text30, w.Text31, w.Text32, w.Text33, w.Text34, w.Text35, w.Text36, w.Text37,
                         w.Text38, w.Text39}) {
    EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
  }
  for (orrindel::PictureBox* p : {w.Picture1, w.Picture32, w.Picture36, w.Image1})
    EXPECT_FALSE(p->picture().isNull()) << p->objectName().toStdString();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("orrindel_main_live")).isEmpty());
}

}  // namespace
