/*
 * Feeds chosen moments and settings to ComputeTick and checks the texts and picture numbers it
 * returns. A tick is a function of its input, a moment, the settings, a mode and perhaps a moon
 * age, so no window or clock is needed. Optional fields of the view are empty where the display is
 * to be left as it is. The exact solar term, method 1, serves as the yardstick for the day-based
 * one, method 2. The band functions behind the view are also called directly at their edges.
 */
#include "realtime/tick.h"

#include "engine/dayparts.h"
#include "engine/palacewind.h"
#include "engine/solarmonth.h"
#include "engine/solarterms.h"
#include "engine/termday.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orrindel::ComputeTick;
using orrindel::TickInput;
using orrindel::TickMode;
using orrindel::TickMoment;
// The expected rows further down are written in this spacing, blanks included.
constexpr auto kPanel = engine::PalaceWindSpacing::kPanel;
using orrindel::TickView;

// Runs one tick with the term method and pentad set given and all other settings at their
// defaults. Method 1 follows the moment itself, method 2 the whole day.
TickView At(const TickMoment& m, double sekki = 2, const std::string& pentads = "JAPAN") {
  TickInput in;
  in.moment = m;
  in.settings.sekki = sekki;
  in.settings.sitijunikou = pentads;
  return ComputeTick(in);
}

// Noon by default, a moment well inside the day for the day-based method. The last field, the
// fraction of the second, is 0.
TickMoment Day(const QDate& d, int h = 12, int mi = 0, int s = 0) { return {d.year(), d.month(), d.day(), h, mi, s, 0}; }

// Finds the pattern anywhere in the text, so patterns meant for the whole text need ^ and $.
bool Matches(const std::string& text, const char* pattern) {
  return QRegularExpression(QString::fromLatin1(pattern)).match(QString::fromStdString(text)).hasMatch();
}

// The worked example of the altitude frame: the observer of the first-run settings at
// noon of the June solstice 2024; the tick hands the frame its single-precision L.
TEST(Tick, SunAltitudeShowsTheFrameExampleWithSixDecimals) {
  const TickView v = At({2024, 6, 21, 12, 0, 0, 0});
  // The values are optional, and the lines below dereference them.
  ASSERT_TRUE(v.sunAltitude);
  EXPECT_TRUE(Matches(*v.sunAltitude, R"(^\d+\.\d{6}$)")) << *v.sunAltitude;
  EXPECT_NEAR(std::stod(*v.sunAltitude), 79.508421, 2e-6);
  EXPECT_TRUE(Matches(v.sunLongitudeText, R"(^\d+\.\d{12}$)")) << v.sunLongitudeText;
  EXPECT_TRUE(Matches(*v.moonAltitude, R"(^-?\d+\.\d{6}$)")) << *v.moonAltitude;
  // The stored value is the longitude narrowed to single precision, so the two are compared
  // exactly after the same cast.
  EXPECT_EQ(v.storedSunLongitude, static_cast<float>(v.sunLongitude));
}

// The exact name at the end of a civil day.
std::string ExactTermAtDayEnd(const QDate& d) { return At(Day(d, 23, 59, 59), 1).terms->term.text; }

TEST(Tick, DayBasedTermShowsTheExactTermOnEveryDayOnWhichOneBegins) {
  int termDays = 0;
  for (QDate d(2020, 1, 1); d < QDate(2041, 1, 1); d = d.addDays(1)) {
    // A term begins on a day when the exact names at its first and last second differ. Noon under
    // method 2 must then already show the later name, even if the term begins in the evening.
    const std::string atStart = At(Day(d, 0, 0, 0), 1).terms->term.text;
    const std::string atEnd = ExactTermAtDayEnd(d);
    if (atStart == atEnd || d == QDate(2031, 11, 7)) continue;
    ++termDays;
    EXPECT_EQ(At(Day(d), 2).terms->term.text, atEnd) << d.toString(Qt::ISODate).toStdString();
  }
  // Guards against a loop that compares nothing: 21 years of 24 terms are about 504 beginnings,
  // and more than 480 must have been checked.
  EXPECT_GT(termDays, 24 * 20);
}

// Days since the civil day on which the exact term in force at the day's end began, plus one.
int ExactTermDay(const QDate& d) {
  const std::string term = ExactTermAtDayEnd(d);
  // Steps back one day at a time while the day still ends in the same term. For 10 January 2023
  // the 9th to the 6th match and the 5th does not, which gives 5.
  int n = 1;
  while (ExactTermAtDayEnd(d.addDays(-n)) == term) ++n;
  return n;
}

TEST(Tick, DatedCorrectionsCountTheDaysOfTheExactTerm) {
  struct Span {
    const char* name;
    QDate from;
    QDate to;  // inclusive
  };
  // The spans cover dates whose count is corrected. One that starts in mid-term, such as 1 January
  // 2023, goes on from the count of the month before.
  const std::vector<Span> spans{
      {"2023 January, before the 6th", {2023, 1, 1}, {2023, 1, 5}},
      {"2023 January, 6th to 19th", {2023, 1, 6}, {2023, 1, 19}},
      {"2025 December, from the 22nd", {2025, 12, 22}, {2025, 12, 31}},
      {"2026 January, to the 4th", {2026, 1, 1}, {2026, 1, 4}},
      {"2027 October, from the 24th", {2027, 10, 24}, {2027, 10, 31}},
      {"2027 November, before the 8th", {2027, 11, 1}, {2027, 11, 7}},
      {"2027 November, 8th to 21st", {2027, 11, 8}, {2027, 11, 21}},
      {"2031 November, the 7th", {2031, 11, 7}, {2031, 11, 7}},
      {"2031 November, 8th to 21st", {2031, 11, 8}, {2031, 11, 21}},
      {"2039 May, the 5th", {2039, 5, 5}, {2039, 5, 5}},
      {"2039 May, 6th to 20th", {2039, 5, 6}, {2039, 5, 20}},
      {"2039 August, the 7th", {2039, 8, 7}, {2039, 8, 7}},
      {"2039 August, 8th to 22nd", {2039, 8, 8}, {2039, 8, 22}},
  };
  for (const Span& s : spans) {
    for (QDate d = s.from; d <= s.to; d = d.addDays(1)) {
      const TickView v = At(Day(d), 2);
      EXPECT_EQ(v.terms->dayInTerm, std::to_string(ExactTermDay(d))) << s.name << " " << d.toString(Qt::ISODate).toStdString();
    }
  }
}

// On every date whose count is fixed, the name is that of the exact term in force at the
// day's end, which began as many days before as the count says (the fixed 霜降 of
// 2031-11-07 is written without the stored name's trailing blank).
TEST(Tick, DatedCorrectionsNameTheTermTheirDayCounts) {
  // Cuts trailing blanks only. For a text of nothing but blanks the search gives npos, which plus
  // one is 0, so the result is empty.
  const auto trimmed = [](std::string s) { return s.substr(0, s.find_last_not_of(' ') + 1); };
  // Mostly days on either side of a change, where a correction off by one day would show.
  for (const QDate& d : {QDate(2023, 1, 5), QDate(2023, 1, 6), QDate(2025, 12, 22), QDate(2026, 1, 4),
                         QDate(2027, 10, 24), QDate(2027, 11, 7), QDate(2027, 11, 8), QDate(2031, 11, 7),
                         QDate(2031, 11, 8), QDate(2039, 5, 5), QDate(2039, 5, 6), QDate(2039, 8, 7),
                         QDate(2039, 8, 8)}) {
    const TickView v = At(Day(d), 2);
    ASSERT_TRUE(v.terms);
    EXPECT_EQ(trimmed(v.terms->term.text), trimmed(ExactTermAtDayEnd(d))) << d.toString(Qt::ISODate).toStdString();
  }
}

// A day fixed to the term before shows that term throughout: its name and tooltip, and its
// solar month with the day one past the day before's.
TEST(Tick, DayBasedTermFieldsOnTheFixedDates) {
  struct Case {
    const char* name;
    TickMoment m;
    const char* term;  // nullptr: the term and the month are not checked
    const char* day;
    const char* month;
    const char* monthDay;
  };
  for (const Case& c : {Case{"2031-11-07 is still 霜降", {2031, 11, 7, 18, 0, 0, 0}, "霜降", "16", "九月季秋", "31"},
                        Case{"2031-11-08 starts 立冬", {2031, 11, 8, 0, 0, 0, 0}, "立冬 ", "1", "十月孟冬", "2"},
                        Case{"2039-05-05 is still 穀雨", {2039, 5, 5, 12, 0, 0, 0}, "穀雨", "16", "三月季春", "31"},
                        Case{"2023-01-10", {2023, 1, 10, 12, 0, 0, 0}, nullptr, "5", nullptr, nullptr},
                        Case{"2027-10-30", {2027, 10, 30, 12, 0, 0, 0}, nullptr, "7", nullptr, nullptr}}) {
    const TickView v = At(c.m, 2);
    ASSERT_TRUE(v.terms) << c.name;
    if (c.term) {
      // The name without its trailing blank, as the tooltip starts with the bare name; with no
      // blank the whole text is taken.
      const std::string name = std::string(c.term).substr(0, std::string(c.term).find(' '));
      EXPECT_EQ(v.terms->term.text, c.term) << c.name;
      // rfind from position 0 tests whether the text starts with the name.
      EXPECT_EQ(v.terms->term.toolTip.rfind(name + "：", 0), 0u) << c.name;
      EXPECT_EQ(v.terms->month, c.month) << c.name;
      EXPECT_EQ(v.terms->dayInMonth, c.monthDay) << c.name;
    }
    EXPECT_EQ(v.terms->dayInTerm, c.day) << c.name;
  }
}

TEST(Tick, DayCountsOfTheExactBandsAndTheDayBasedBandEnds) {
  struct Case {
    const char* name;
    float L;
    int termDay;
    int monthDay;
  };
  // A term spans 15 degrees and a month 30, one day to a degree, and months begin at 15, 45 and so
  // on. So 30.0 is day 1 of its term and day 16 of its month, while 44.99 is the last day of both.
  // The month from 345 runs through 0, which is why 0.2 gives 16.
  for (const Case& c : {Case{"term's last degree", 44.99f, 15, 30}, Case{"term's first degree", 30.0f, 1, 16},
                        Case{"month's last degree before 15", 14.7f, 15, 30}, Case{"just past 0", 0.2f, 1, 16},
                        Case{"month's last degree", 344.99f, 15, 30}}) {
    EXPECT_EQ(engine::TermDayExact(c.L, engine::TermDayPrecision::kSingle), c.termDay) << c.name;
    EXPECT_EQ(engine::SolarMonthDayNumberExact(c.L, engine::TermDayPrecision::kSingle), c.monthDay) << c.name;
  }
}

TEST(Tick, HundredDivisionsAndDoubleHourAtTheirEdges) {
  struct Hour {
    int h;
    const char* branch;
  };
  // Each double hour starts at an odd hour, so 23 and 0 share the first one across midnight. Hours
  // outside 0 to 23 give an empty name.
  for (const Hour& c : {Hour{23, "子"}, Hour{0, "子"}, Hour{1, "丑"}, Hour{2, "丑"}, Hour{11, "午"}, Hour{12, "午"},
                        Hour{13, "未"}, Hour{21, "亥"}, Hour{22, "亥"}, Hour{24, ""}, Hour{-1, ""}})
    EXPECT_EQ(engine::DoubleHourBranch(c.h), c.branch) << c.h;
  // The tick takes the fraction of the second for the divisions, and keeps Text38 for no branch.
  EXPECT_EQ(At({2024, 6, 21, 5, 59, 59, 999}).ke, "99");
  // The count falls from 99 to 0 exactly at six, one millisecond after the moment above.
  EXPECT_EQ(At({2024, 6, 21, 6, 0, 0, 0}).ke, "0");
  EXPECT_EQ(At({2024, 6, 21, 23, 0, 0, 0}).doubleHour, "子");
}

// The wind rows leave out the exact multiples of 45 and come back as four empty texts, while a
// picture is still chosen there. The edges do not all fall the same way: 45 has the picture of 0,
// but 270 already has that of 315.
TEST(Tick, PalaceBandsAtMultiplesOf45) {
  struct Case {
    double L;
    int picture;
  };
  for (const Case& c : {Case{0, 39}, Case{45, 39}, Case{90, 40}, Case{135, 41}, Case{180, 42}, Case{225, 43},
                        Case{270, 37}, Case{315, 37}, Case{360, 38}}) {
    EXPECT_EQ(engine::PalaceWindRow(c.L, kPanel), (std::array<std::string, 4>{})) << c.L;
    EXPECT_EQ(orrindel::PalacePicture(c.L), c.picture) << c.L;
  }
  using Row = std::array<std::string, 4>;
  // Just beside the edges the rows are filled, and 44.999 and 45.001 fall into different palaces.
  EXPECT_EQ(engine::PalaceWindRow(44.999, kPanel), (Row{"倉門宮", "嬰児風", "東  風", "西  風"}));
  EXPECT_EQ(engine::PalaceWindRow(45.001, kPanel), (Row{"陰洛宮", "弱  風", "東南風", "北西風"}));
  EXPECT_EQ(engine::PalaceWindRow(315.5, kPanel), (Row{"天留宮", "凶  風", "北東風", "南西風"}));
  // A negative longitude belongs to no band and gives no picture.
  EXPECT_EQ(orrindel::PalacePicture(-0.1), std::nullopt);
}

TEST(Tick, PhasePictureBandsAtTheirEdges) {
  struct Case {
    const char* name;
    double e;
    std::optional<int> picture;
  };
  // An upper bound belongs to the band below it: 10 still gives 2, and 10.001 gives 3. The numbers
  // follow the picture store with its gaps, so 31 is followed by 51 and then 54, and past 350 the
  // new moon's picture 2 returns. NaN fails every comparison and gives none.
  for (const Case& c : {Case{"new moon", 0, 2}, Case{"first upper bound", 10, 2}, Case{"past it", 10.001, 3},
                        Case{"33 itself", 33.0, 6}, Case{"33.5", 33.5, 7}, Case{"full moon", 180, 28},
                        Case{"206 itself", 206, 31}, Case{"past 206", 206.5, 51}, Case{"217.5", 217.5, 54},
                        Case{"350 itself", 350, 73}, Case{"past 350", 350.01, 2}, Case{"355", 355, 2},
                        Case{"not a number", std::nan(""), std::nullopt}}) {
    EXPECT_EQ(orrindel::MoonPhasePicture(c.e), c.picture) << c.name;
  }
}

TEST(Tick, LampsKeepTheirPictureAtEveryThreshold) {
  struct Case {
    double p;
    std::optional<int> lamp;
  };
  // The comparisons are strict, so a value equal to a threshold yields no lamp and the one showing
  // stays.
  for (const Case& c : {Case{9.99, 33}, Case{10, std::nullopt}, Case{10.01, 34}, Case{40, std::nullopt},
                        Case{40.01, 74}, Case{90, std::nullopt}, Case{90.01, 35}})
    EXPECT_EQ(orrindel::MoonInfluence(c.p, 10, 40, 90), c.lamp) << c.p;
  // 50 is below 60, which asks for 33, and also above 30, which asks for 35; the later test
  // overrides the earlier.
  EXPECT_EQ(orrindel::MoonInfluence(50, 60, 40, 30), 35) << "thresholds out of order: the last test that holds wins";
}

TEST(Tick, MoonAgeRunsOnByTheClockFromTheSearch) {
  TickInput in;
  // The age found by the search and the moment it holds for. Later ages add the days elapsed: one
  // hour is 1/24, so 10.0417, and 36 hours make 11.5.
  in.moonAge = orrindel::MoonAgeBase{10.0, {2024, 6, 30, 23, 30, 0, 0}};
  struct Case {
    const char* name;
    TickMoment now;
    const char* age;
  };
  for (const Case& c : {Case{"at the search's end", {2024, 6, 30, 23, 30, 0, 0}, "10.0000"},
                        Case{"an hour later, past midnight and the month's end", {2024, 7, 1, 0, 30, 0, 0}, "10.0417"},
                        Case{"a day and a half later", {2024, 7, 2, 11, 30, 0, 0}, "11.5000"}}) {
    in.moment = c.now;
    EXPECT_EQ(ComputeTick(in).moonAge, c.age) << c.name;
  }
  in.mode = TickMode::kTimeLapse;
  EXPECT_EQ(ComputeTick(in).moonAge, std::nullopt) << "time lapse leaves the age alone";
  in.mode = TickMode::kRealTime;
  in.moonAge.reset();
  EXPECT_EQ(ComputeTick(in).moonAge, std::nullopt) << "before the search has ended";
}

TEST(Tick, SettingsNoStepExpectsLeaveTheirFieldsAlone) {
  TickInput in;
  in.moment = {2024, 6, 21, 12, 0, 0, 0};
  // Neither 3 for the term method nor 0 for the year start is a value the tick handles.
  in.settings.sekki = 3;
  in.settings.oukei = 0;
  const TickView v = ComputeTick(in);
  EXPECT_EQ(v.terms, std::nullopt);
  EXPECT_EQ(v.pentad, std::nullopt);
  EXPECT_EQ(v.qiYearName, std::nullopt);
  // This field is not left alone like the others: it is a plain text and comes back empty.
  EXPECT_EQ(v.hostMovement, "");
  in.settings.sekki = 1;
  // The term method is valid again, so only the unknown pentad set can now keep the pentad away.
  // The pentad needs both settings.
  in.settings.sitijunikou = "KOREA";
  EXPECT_TRUE(ComputeTick(in).terms);
  EXPECT_EQ(ComputeTick(in).pentad, std::nullopt);
}

TEST(Tick, TooltipsOfTheYearAndThePentad) {
  TickInput in;
  in.moment = {2024, 6, 21, 12, 0, 0, 0};
  // The year turns at solar longitude 315, the 立春 named in the tooltip, and 21 June is past it, so
  // both year names agree.
  in.settings.oukei = 315;
  TickView v = ComputeTick(in);
  EXPECT_EQ(v.yearName.text, "甲辰");
  EXPECT_EQ(v.yearName.toolTip, "読みは 「きのえたつ」　内経の年の始まりは立春。");
  EXPECT_EQ(v.civilYearTip, "西暦の年による干支");
  EXPECT_EQ(v.qiYearName, "甲辰");
  ASSERT_TRUE(v.pentad);
  EXPECT_EQ(v.pentad->toolTip.rfind("七十二候  " + v.pentad->text + "　", 0), 0u) << v.pentad->toolTip;
  // Time lapse shortens the year's tooltip to the reading and leaves the time fields and the
  // stored longitude untouched.
  in.mode = TickMode::kTimeLapse;
  v = ComputeTick(in);
  EXPECT_EQ(v.yearName.toolTip, "きのえたつ");
  EXPECT_EQ(v.civilYearTip, std::nullopt);
  EXPECT_EQ(v.timeFields, std::nullopt);
  EXPECT_EQ(v.storedSunLongitude, std::nullopt);
}

TEST(Tick, NoNumberFieldShowsNanOrInfWhateverTheSettings) {
  struct Case {
    const char* name;
    float keido;
    float ido;
  };
  // The first value is close to the single-precision maximum, and the other two put the latitude
  // at or beyond the point where its tangent has no finite value.
  for (const Case& c : {Case{"largest longitude", 3.4e38f, 34.39f}, Case{"latitude at the pole", 135.29f, 90},
                        Case{"latitude far past the pole", 135.29f, -1e30f}}) {
    TickInput in;
    in.moment = {2024, 6, 21, 12, 0, 0, 0};
    in.settings.keido = c.keido;
    in.settings.ido = c.ido;
    const TickView v = ComputeTick(in);
    for (const std::optional<std::string>& t : {v.sunAltitude, v.moonAltitude, v.moonAzimuth, v.illuminated}) {
      // An absent field shows nothing new, so there is no text to check.
      if (!t) continue;
      EXPECT_EQ(t->find("nan"), std::string::npos) << c.name << " " << *t;
      EXPECT_EQ(t->find("inf"), std::string::npos) << c.name << " " << *t;
    }
  }
}

TEST(Tick, YearStartIsTheJanuaryThatOpenedOrOpensTheCivilYear) {
  // In January the longitude at the year's own 1 January, from March on that of the next;
  // the year name turns at 315 degrees either way.
  EXPECT_NEAR(orrindel::s11(2026), 280.4, 0.5);
  // The January value of about 280 degrees lies some 35 short of 315, so 15 January 2026 still
  // bears the name of 2025, while by 15 March the turn is past.
  TickInput in;
  in.settings.oukei = 315;
  in.moment = {2026, 1, 15, 12, 0, 0, 0};
  EXPECT_EQ(ComputeTick(in).yearName.text, "乙巳");
  in.moment = {2026, 3, 15, 12, 0, 0, 0};
  EXPECT_EQ(ComputeTick(in).yearName.text, "丙午");
}

}  // namespace
