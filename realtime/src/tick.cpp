#include "realtime/tick.h"

#include "engine/altitude.h"
#include "engine/dayparts.h"
#include "engine/moon.h"
#include "engine/movementqi.h"
#include "engine/palacewind.h"
#include "engine/pentads.h"
#include "engine/sexagenary.h"
#include "engine/solarmonth.h"
#include "engine/solarterms.h"
#include "engine/sun.h"
#include "engine/termday.h"
#include "engine/timebase.h"
#include "engine/years.h"
#include "platform/basic.h"
#include "realtime/lunisolar.h"

#include <cmath>

namespace orrindel {

namespace {

constexpr double kOneSecondInDays = 0.000011574074074074073;
// About 36.5 seconds later, to tell waxing from waning.
constexpr double kWaxingOffset = 1.1574074074074074e-8;

// A number in a format mask, or nothing when it is not finite (the field keeps its text).
std::optional<std::string> Masked(double x, std::string_view mask) {
  if (!std::isfinite(x)) return std::nullopt;
  return platform::FormatMask(x, mask);
}

std::string IntString(long long x) { return platform::IntText(x); }

// The year handed to the year tables: a negative year folded into 1 to 60.
int FoldedYear(int year) { return year < 0 ? year % 60 + 60 : year; }

struct PhaseRow {
  double upTo;
  int picture;
};

// Uneven bands of the elongation, Picture2 (the new moon) at both ends.
constexpr PhaseRow kPhaseRows[] = {
    {10, 2},   {15, 3},   {23, 4},   {29, 5},   {33, 6},   {40, 7},   {52, 8},   {56, 9},   {66, 10},
    {70, 11},  {76, 12},  {79, 13},  {84, 14},  {88, 15},  {92, 16},  {95, 17},  {98, 18},  {103, 19},
    {107, 20}, {110, 21}, {123, 22}, {128, 23}, {138, 24}, {145, 25}, {152, 26}, {170, 27}, {190, 28},
    {198, 29}, {203, 30}, {206, 31}, {217, 51}, {222, 54}, {232, 55}, {235, 56}, {239, 57}, {242, 58},
    {244, 59}, {253, 60}, {260, 61}, {267, 62}, {273, 63}, {277, 64}, {283, 65}, {290, 66}, {297, 67},
    {305, 68}, {315, 69}, {323, 70}, {331, 71}, {340, 72}, {350, 73}, {360, 2},
};

// The hub's picture of each palace band (engine::kPalaceWindBands), north first.
constexpr std::array<int, 8> kPalacePictures{37, 38, 39, 40, 41, 42, 43, 44};

// T of a moment: Julian day at 0 h by the simple or the full form, then the time of day.
double CenturiesOf(const TickMoment& m, bool fullJulianDay) {
  const double jd0 = fullJulianDay ? engine::JulianDay0(m.year, m.month, m.day)
                                   : engine::JulianDay0Simple(m.year, m.month, m.day);
  return engine::JulianCenturies(jd0, m.hour, m.minute, m.second);
}

// The shifted year of a date: January and February belong to the year before.
int ShiftedYear(int year, int month) { return month <= 2 ? year - 1 : year; }

double SecondsOfDay(const TickMoment& m) { return 3600.0 * m.hour + 60.0 * m.minute + m.second + m.millisecond / 1000.0; }

// Seconds from one moment to another, by whole days and the seconds of the day.
double SecondsBetween(const TickMoment& from, const TickMoment& to) {
  const double days =
      engine::JulianDay0Simple(to.year, to.month, to.day) - engine::JulianDay0Simple(from.year, from.month, from.day);
  return days * 86400 + (SecondsOfDay(to) - SecondsOfDay(from));
}

TextWithTip PentadOf(const std::string& set, int method, double L, double L0) {
  TextWithTip p;
  std::string second;
  if (set == "CHINA") {
    p.text = method == 1 ? engine::PentadChineseName(L) : engine::PentadChineseNameOfDay(L0);
    second = method == 1 ? engine::PentadChineseGloss(L) : engine::PentadChineseGlossOfDay(L0);
  } else {
    p.text = method == 1 ? engine::PentadJapaneseName(L) : engine::PentadJapaneseNameOfDay(L0);
    second = method == 1 ? engine::PentadJapaneseReading(L) : engine::PentadJapaneseReadingOfDay(L0);
  }
  p.toolTip = "七十二候  " + p.text + "　" + second;
  return p;
}

}  // namespace

double s11(double year) {
  const double jd0 = engine::JulianDay0(year, 1, 1);
  return engine::SunApparentLongitude(engine::JulianCenturies(jd0, 0, 0, 0));
}

std::optional<int> MoonPhasePicture(double e) {
  if (!(e >= 0)) return std::nullopt;
  for (const PhaseRow& r : kPhaseRows)
    if (e <= r.upTo) return r.picture;
  return std::nullopt;
}

std::optional<int> PalacePicture(double longitude) {
  // Bounds included: the first band that holds a multiple of 45 gives its picture.
  for (std::size_t i = 0; i < engine::kPalaceWindBands.size(); ++i) {
    const engine::PalaceWindBand& b = engine::kPalaceWindBands[i];
    if (b.lower <= longitude && longitude <= b.upper) return kPalacePictures[i];
  }
  return std::nullopt;
}

std::optional<int> MoonInfluence(double p, std::int16_t red, std::int16_t yellow, std::int16_t green) {
  // Four independent tests; a later one that holds wins.
  std::optional<int> lamp;
  if (p < red) lamp = 33;
  if (red < p && p < yellow) lamp = 34;
  if (yellow < p && p < green) lamp = 74;
  if (p > green) lamp = 35;
  return lamp;
}

TickView ComputeTick(const TickInput& in) {
  const bool real = in.mode == TickMode::kRealTime;
  const TickMoment& m = in.moment;
  const TickSettings& set = in.settings;
  // The real-time tick hands its lookups single-precision longitudes, the time lapse doubles.
  const auto precision = [real](double x) { return real ? static_cast<double>(static_cast<float>(x)) : x; };
  TickView v;

  // Settings and clock.
  if (real) {
    v.place = set.combo;
    v.timeFields = std::array<std::string, 6>{IntString(m.year),   IntString(m.month),  IntString(m.day),
                                              IntString(m.hour),   IntString(m.minute), IntString(m.second)};
  }

  // Lunisolar date and the civil year.
  v.lunarMonth = LunarMonthOf(m.year, m.month, m.day);
  v.lunarDay = LunarDayOf(m.year, m.month, m.day);
  const int yn = FoldedYear(m.year);
  v.civilYear = engine::CivilYearSexagenary(yn);
  if (real) v.civilYearTip = "西暦の年による干支";

  // Time argument, day name, sun and year start.
  const double jd0 = real ? engine::JulianDay0Simple(m.year, m.month, m.day) : engine::JulianDay0(m.year, m.month, m.day);
  const double T = engine::JulianCenturies(jd0, m.hour, m.minute, m.second);
  v.dayName = engine::DayStem(jd0) + engine::DayBranch(jd0);
  const double L = precision(engine::SunApparentLongitude(T));
  v.sunLongitude = L;
  if (real) v.storedSunLongitude = static_cast<float>(L);
  const double S = precision(s11(ShiftedYear(m.year, m.month) + 1));
  const double oukei = set.oukei;

  // Year names, movement and qi of the year.
  v.yearName.text = engine::YearSexagenaryFromSpringStart(yn, L, S);
  v.yearReading = engine::YearSexagenaryReading(yn, L, S);
  v.yearName.toolTip = real ? "読みは 「" + v.yearReading + "」　内経の年の始まりは立春。" : v.yearReading;
  if (oukei == 315) v.qiYearName = v.yearName.text;
  else if (oukei == 300) v.qiYearName = engine::YearSexagenaryFromGreatColdStart(yn, L, S);
  v.annualMovement = engine::AnnualMovement(yn, L, S, oukei);
  v.heavenQi = engine::HeavenQiOfYear(yn, L, S, oukei);
  v.earthQi = engine::EarthQiOfYear(yn, L, S, oukei);
  v.relation = engine::MovementQiRelation(yn, L, S, oukei);
  v.guestQi = engine::GuestQi(v.heavenQi, L, oukei);
  v.sunLongitudeText = Masked(L, "0.000000000000").value_or(std::string());

  // Moon: lit percentage, influence lamp, waxing or waning.
  const double p1 = engine::IlluminatedPercentOfDifference(engine::MoonLongitude(T), L);
  v.illuminated = Masked(p1, "0.00000000000");
  v.influencePicture = MoonInfluence(p1, set.moonR, set.moonY, set.moonG);
  const double T2 = T + kWaxingOffset;
  const double p2 = engine::IlluminatedPercentOfDifference(engine::MoonLongitude(T2), engine::SunApparentLongitude(T2));
  if (p1 > p2) v.arrowPicture = 53;
  else if (p1 < p2) v.arrowPicture = 52;

  // The hundred divisions of the day and the double hour.
  v.ke = IntString(engine::KeOfDay(SecondsOfDay(m)));
  if (std::string branch = engine::DoubleHourBranch(m.hour); !branch.empty()) v.doubleHour = branch;

  // Host movement and host qi; the host-qi lookup leaves the year start rounded.
  v.hostMovement = engine::HostMovement(L, oukei);
  double oukeiRounded = oukei;
  v.hostQi = engine::HostQi(L, oukeiRounded);
  v.oukeiAfter = static_cast<float>(oukeiRounded);

  // Palace row, phase and palace pictures.
  v.palaceRow = engine::PalaceWindRow(L, engine::PalaceWindSpacing::kPanel);
  const double Tp = CenturiesOf(m, true);
  double e = engine::MoonLongitude(Tp) - L;
  if (e < 0) e += 360;
  v.phasePicture = MoonPhasePicture(e);
  v.palacePicture = PalacePicture(L);

  // Altitudes and the moon's azimuth for the observer; the sun takes this tick's L.
  const engine::Observer observer{set.keido, set.ido};
  engine::BodyPlace sun;
  sun.lambda = L;
  sun.distance = engine::SunDistance(Tp);
  const engine::AltitudeFrame sunFrame =
      engine::RunAltitudeFrame(engine::Body::kSun, sun, Tp, m.hour, m.minute, m.second, observer);
  const engine::AltitudeFrame moonFrame =
      engine::RunAltitudeFrame(engine::Body::kMoon, engine::MoonPlace(Tp), Tp, m.hour, m.minute, m.second, observer);
  v.sunAltitude = Masked(sunFrame.apparent, "0.000000");
  v.moonAltitude = Masked(moonFrame.apparent, "0.000000");
  if (std::isfinite(moonFrame.ATop)) v.moonAzimuth = platform::DoubleText(moonFrame.ATop);

  // Moon age: the search's age and the time since, by the clock.
  if (real && in.moonAge) {
    const double age = in.moonAge->ageDays + SecondsBetween(in.moonAge->at, m) * kOneSecondInDays;
    v.moonAge = Masked(age, "0.0000");
  }

  // Solar term, solar month and pentad by the configured method.
  const int method = set.sekki == 1 ? 1 : set.sekki == 2 ? 2 : 0;
  double L0 = 0;
  if (method == 1) {
    TermFields t;
    t.term = {engine::SolarTermName(L), engine::SolarTermDescription(L)};
    t.dayInTerm = IntString(engine::TermDayExact(L, engine::TermDayPrecision::kSingle));
    t.month = engine::SolarMonthName(L);
    t.dayInMonth = IntString(engine::SolarMonthDayNumberExact(L, engine::TermDayPrecision::kSingle));
    v.terms = t;
  } else if (method == 2) {
    // The longitude at 00:00 Japan time of the day, by the simple Julian day.
    const auto longitudeAtMidnight = [&](int day) {
      return engine::SunApparentLongitude(CenturiesOf({yn, m.month, day, 0, 0, 0, 0}, false));
    };
    L0 = longitudeAtMidnight(m.day);
    TermFields t;
    const engine::TermOfDay term =
        engine::DayBasedTermOfDay(L0, m.year, m.month, m.day, [&] { return longitudeAtMidnight(m.day - 1); });
    t.term = {term.name, term.description};
    if (term.day) t.dayInTerm = IntString(*term.day);
    t.month = term.month;
    t.dayInMonth = term.monthDay;
    v.terms = t;
  }
  if (method != 0 && (set.sitijunikou == "CHINA" || set.sitijunikou == "JAPAN"))
    v.pentad = PentadOf(set.sitijunikou, method, L, L0);
  return v;
}

}  // namespace orrindel
