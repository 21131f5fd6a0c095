// Writes the source of the full-moon and new-moon tables of the moon-phase calendar.
//
// The phase instants follow the true-phase method of Meeus (Astronomical Algorithms,
// 2nd ed., chapter 49): the mean phase of lunation k, its periodic terms in the mean
// anomalies of sun and moon, the moon's argument of latitude and the node, and the
// fourteen planetary terms. The result is in dynamical time (TD); ΔT from the
// polynomial fits of Espenak and Meeus takes it to UT, and 9 hours more to Japan
// Standard Time. Over 1960-2050 the method stays within about 20 seconds of a full
// lunar theory, and ΔT adds a few seconds more in the years still to come.
//
// Usage: moontablegen [--report] OUTPUT
//   writes the table source to OUTPUT; with --report it also lists on standard output
//   the phases near midnight, the months with two phases or none, and every override
//   with the computed value it replaces.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFirstYear = 1960;
constexpr int kLastYear = 2050;

enum class Kind { Full, New };

double Rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Sine of an angle in degrees, reduced first so that large arguments keep their precision.
double SinDeg(double degrees) { return std::sin(Rad(std::fmod(degrees, 360.0))); }

// The instant of the phase of lunation k in TD, as a Julian Ephemeris Day.
// k is a whole number for a new moon and a whole number plus 0.5 for a full moon;
// k = 0 is the new moon of 6 January 2000.
double TruePhaseJde(double k, Kind kind) {
  const double T = k / 1236.85;
  const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;

  // Eccentricity factor of the earth's orbit, for the terms in the sun's anomaly.
  const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;
  const double M = 2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3;
  const double Mp = 201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4;
  const double F = 160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4;
  const double Om = 124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3;

  // The leading terms differ between new and full moon; the smaller ones are shared.
  const bool full = kind == Kind::Full;
  double sum = 0.0;
  sum += (full ? -0.40614 : -0.40720) * SinDeg(Mp);
  sum += (full ? 0.17302 : 0.17241) * E * SinDeg(M);
  sum += (full ? 0.01614 : 0.01608) * SinDeg(2 * Mp);
  sum += (full ? 0.01043 : 0.01039) * SinDeg(2 * F);
  sum += (full ? 0.00734 : 0.00739) * E * SinDeg(Mp - M);
  sum += (full ? -0.00515 : -0.00514) * E * SinDeg(Mp + M);
  sum += (full ? 0.00209 : 0.00208) * E * E * SinDeg(2 * M);
  sum += -0.00111 * SinDeg(Mp - 2 * F);
  sum += -0.00057 * SinDeg(Mp + 2 * F);
  sum += 0.00056 * E * SinDeg(2 * Mp + M);
  sum += -0.00042 * SinDeg(3 * Mp);
  sum += 0.00042 * E * SinDeg(M + 2 * F);
  sum += 0.00038 * E * SinDeg(M - 2 * F);
  sum += -0.00024 * E * SinDeg(2 * Mp - M);
  sum += -0.00017 * SinDeg(Om);
  sum += -0.00007 * SinDeg(Mp + 2 * M);
  sum += 0.00004 * SinDeg(2 * Mp - 2 * F);
  sum += 0.00004 * SinDeg(3 * M);
  sum += 0.00003 * SinDeg(Mp + M - 2 * F);
  sum += 0.00003 * SinDeg(2 * Mp + 2 * F);
  sum += -0.00003 * SinDeg(Mp + M + 2 * F);
  sum += 0.00003 * SinDeg(Mp - M + 2 * F);
  sum += -0.00002 * SinDeg(Mp - M - 2 * F);
  sum += -0.00002 * SinDeg(3 * Mp + M);
  sum += 0.00002 * SinDeg(4 * Mp);
  jde += sum;

  // Planetary arguments and their amplitudes in days.
  struct Planetary {
    double amplitude, base, rate, t2;
  };
  constexpr Planetary kPlanetary[] = {
      {0.000325, 299.77, 0.107408, -0.009173}, {0.000165, 251.88, 0.016321, 0},
      {0.000164, 251.83, 26.651886, 0},        {0.000126, 349.42, 36.412478, 0},
      {0.000110, 84.66, 18.206239, 0},         {0.000062, 141.74, 53.303771, 0},
      {0.000060, 207.14, 2.453732, 0},         {0.000056, 154.84, 7.306860, 0},
      {0.000047, 34.52, 27.261239, 0},         {0.000042, 207.19, 0.121824, 0},
      {0.000040, 291.34, 1.844379, 0},         {0.000037, 161.72, 24.198154, 0},
      {0.000035, 239.56, 25.513099, 0},        {0.000023, 331.55, 3.592518, 0},
  };
  for (const auto& p : kPlanetary) jde += p.amplitude * SinDeg(p.base + p.rate * k + p.t2 * T2);
  return jde;
}

// ΔT = TD - UT in seconds, by the polynomial fits of Espenak and Meeus, at the
// decimal year y.
double DeltaTSeconds(double y) {
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) + 0.000651814 * std::pow(t, 4) +
           0.00002373599 * std::pow(t, 5);
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

struct Civil {
  int year = 0, month = 0, day = 0;
};

// Gregorian date of a count of days from 1970-01-01.
Civil CivilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(era * 400 + yoe + (m <= 2 ? 1 : 0)), m, d};
}

// One phase in Japan Standard Time, to the second (fractions of a second dropped).
struct Phase {
  Kind kind = Kind::Full;
  double k = 0;
  long long jstSeconds = 0;  // seconds from 1970-01-01 00:00 JST
  Civil date;
  int hour = 0, minute = 0, second = 0;
  // What the tables show, after the overrides.
  int shownDay = 0, shownHour = 0, shownMinute = 0;
};

Phase MakePhase(double k, Kind kind) {
  const double jde = TruePhaseJde(k, kind);
  const double decimalYear = 2000.0 + (jde - 2451544.5) / 365.2425;
  const double jdUt = jde - DeltaTSeconds(decimalYear) / 86400.0;
  // JD 2440587.5 is 1970-01-01 00:00 UT; Japan time is 9 hours ahead.
  const double seconds = (jdUt - 2440587.5) * 86400.0 + 9 * 3600.0;
  Phase p;
  p.kind = kind;
  p.k = k;
  p.jstSeconds = static_cast<long long>(std::floor(seconds));
  long long days = p.jstSeconds / 86400;
  long long rest = p.jstSeconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  p.date = CivilFromDays(days);
  p.hour = static_cast<int>(rest / 3600);
  p.minute = static_cast<int>(rest / 60 % 60);
  p.second = static_cast<int>(rest % 60);
  // The time texts take the instant to the nearest minute, but never past midnight:
  // the day they name is the day of the day tables.
  const int minuteOfDay = std::min(static_cast<int>((rest + 30) / 60), 24 * 60 - 1);
  p.shownDay = p.date.day;
  p.shownHour = minuteOfDay / 60;
  p.shownMinute = minuteOfDay % 60;
  return p;
}

// ---------------------------------------------------------------------------------
// Departures of the published tables from the computed instants. Each names the phase
// by its kind and computed Japan date; the published value holds.

// A day named other than the computed date. The full moon of August 1983 falls 36
// seconds before midnight on the 23rd, but the published table names the 24th.
struct DayOverride {
  Kind kind;
  Civil computed;
  int day;
};
constexpr DayOverride kDayOverrides[] = {
    {Kind::Full, {1983, 8, 23}, 24},
};

// A time of day published one minute later than the computed instant rounded to the
// minute; on these phases the published almanac ran 34 to 68 seconds later than this
// theory. Hour and minute as published.
struct TimeOverride {
  Kind kind;
  Civil computed;
  int hour, minute;
};
constexpr TimeOverride kTimeOverrides[] = {
    {Kind::Full, {1990, 1, 11}, 13, 58},   // computed 13:56:52
    {Kind::Full, {1991, 3, 30}, 16, 18},   // computed 16:17:26
    {Kind::Full, {1999, 4, 1}, 7, 50},     // computed 07:49:01
    {Kind::Full, {2001, 12, 1}, 5, 50},    // computed 05:49:05
};

// Months with two phases of a kind: the day lookups name the later phase and the
// extra lookups the earlier one, but in these months, where the published tables name
// the earlier phase first.
struct MonthKey {
  Kind kind;
  int year, month;
};
constexpr MonthKey kEarlierFirst[] = {
    {Kind::Full, 1991, 1}, {Kind::Full, 1993, 10}, {Kind::Full, 1996, 7}, {Kind::Full, 1999, 4},
    {Kind::Full, 2001, 12}, {Kind::Full, 2004, 8}, {Kind::Full, 2007, 6}, {Kind::Full, 2010, 1},
    {Kind::New, 1997, 10},  {Kind::New, 2000, 7},
};

// Day texts of 1998-2010 that the published tables write with one blank after the digits.
constexpr MonthKey kTrailingBlank[] = {
    {Kind::Full, 2001, 1}, {Kind::Full, 2001, 2}, {Kind::Full, 2003, 1}, {Kind::Full, 2003, 2},
    {Kind::Full, 2003, 3}, {Kind::Full, 2006, 8}, {Kind::Full, 2006, 9}, {Kind::Full, 2009, 2},
};

// ---------------------------------------------------------------------------------
// Text forms.

bool SameDate(const Civil& a, const Civil& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

bool Listed(const MonthKey* begin, const MonthKey* end, Kind kind, int year, int month) {
  for (const MonthKey* m = begin; m != end; ++m)
    if (m->kind == kind && m->year == year && m->month == month) return true;
  return false;
}

// The day as the day lookups write it, by the year's form.
std::string DayText(Kind kind, int year, int month, int day) {
  const std::string digits = std::to_string(day);
  if (year >= 1998 && year <= 2010) {
    if (Listed(std::begin(kTrailingBlank), std::end(kTrailingBlank), kind, year, month)) return digits + " ";
    return digits;
  }
  std::string text = "   " + digits;
  text.resize(7, ' ');
  return text;
}

bool TimeTextYear(int year) { return (year >= 1990 && year <= 2010) || (year >= 2013 && year <= 2015); }

std::string TwoDigits(int n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

// One phase as the time texts write it, by the year's form for its kind.
std::string TimeText(const Phase& p) {
  const int year = p.date.year;
  const std::string day = std::to_string(p.shownDay);
  const std::string minute = TwoDigits(p.shownMinute);
  if (year >= 2013) return day + "日 " + TwoDigits(p.shownHour) + ":" + minute;
  const bool kanjiForm = p.kind == Kind::Full ? (year >= 1997 && year <= 1999) : year == 1998;
  if (kanjiForm) return day + "日" + TwoDigits(p.shownHour) + "時" + minute + "分";
  const bool paddedForm = p.kind == Kind::Full ? (year >= 2000 && year <= 2003) : (year == 1997 || year == 1999);
  if (paddedForm) return TwoDigits(p.shownDay) + "日" + TwoDigits(p.shownHour) + ":" + minute;
  return day + "日" + std::to_string(p.shownHour) + ":" + minute;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

const char* KindName(Kind kind) { return kind == Kind::Full ? "full" : "new"; }

std::string DateText(const Civil& c) {
  return std::to_string(c.year) + "-" + TwoDigits(c.month) + "-" + TwoDigits(c.day);
}

std::string ClockText(int h, int m, int s) { return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s); }

int Fail(const std::string& message) {
  std::cerr << "moontablegen: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool report = false;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--report")
      report = true;
    else
      output = arg;
  }
  if (output.empty()) return Fail("usage: moontablegen [--report] OUTPUT");

  // Every phase from late 1959 to early 2051, by lunation number.
  std::vector<Phase> phases;
  for (int n = -520; n <= 640; ++n)
    for (Kind kind : {Kind::New, Kind::Full}) {
      const Phase p = MakePhase(n + (kind == Kind::Full ? 0.5 : 0.0), kind);
      if (p.date.year >= kFirstYear && p.date.year <= kLastYear) phases.push_back(p);
    }

  std::ostringstream log;
  int overridesUsed = 0;
  for (auto& p : phases) {
    for (const auto& o : kDayOverrides)
      if (o.kind == p.kind && SameDate(o.computed, p.date)) {
        log << "day override: " << KindName(p.kind) << " moon computed " << DateText(p.date) << " "
            << ClockText(p.hour, p.minute, p.second) << " JST, named on day " << o.day << "\n";
        p.shownDay = o.day;
        ++overridesUsed;
      }
    for (const auto& o : kTimeOverrides)
      if (o.kind == p.kind && SameDate(o.computed, p.date)) {
        const int difference = (o.hour * 60 + o.minute) * 60 - (p.hour * 3600 + p.minute * 60 + p.second);
        log << "time override: " << KindName(p.kind) << " moon " << DateText(p.date) << " computed "
            << ClockText(p.hour, p.minute, p.second) << " JST, published " << TwoDigits(o.hour) << ":"
            << TwoDigits(o.minute) << " (" << (difference >= 0 ? "+" : "") << difference << " s)\n";
        p.shownHour = o.hour;
        p.shownMinute = o.minute;
        ++overridesUsed;
      }
  }
  const int overridesListed = static_cast<int>(std::size(kDayOverrides) + std::size(kTimeOverrides));
  if (overridesUsed != overridesListed) return Fail("an override matches no computed phase");

  // The phases of each month, in time order.
  std::map<std::pair<int, int>, std::array<std::vector<const Phase*>, 2>> byMonth;
  for (const auto& p : phases) byMonth[{p.date.year, p.date.month}][p.kind == Kind::Full ? 0 : 1].push_back(&p);
  for (auto& [key, lists] : byMonth)
    for (auto& list : lists)
      std::sort(list.begin(), list.end(), [](const Phase* a, const Phase* b) { return a->jstSeconds < b->jstSeconds; });

  for (const auto& m : kEarlierFirst) {
    const auto& list = byMonth[{m.year, m.month}][m.kind == Kind::Full ? 0 : 1];
    if (list.size() != 2) return Fail("a month listed as having two phases has " + std::to_string(list.size()));
  }

  std::ostringstream out;
  out << "// Generated by moonphase/tools/moontablegen from its lunar and solar theory; do not edit.\n"
         "// Run moonphase/tools/regenerate.sh to write it again.\n\n"
         "#include \"moontables_data.h\"\n\n"
         "namespace moonphase::data {\n\n"
         "// Full moon, new moon, second full moon, second new moon of each month, by year from "
      << kFirstYear << ".\n"
      << "const DayRow kDayRows[kDayYears * 12] = {\n";
  for (int year = kFirstYear; year <= kLastYear; ++year)
    for (int month = 1; month <= 12; ++month) {
      const auto& lists = byMonth[{year, month}];
      std::array<std::string, 4> texts;
      for (int i = 0; i < 2; ++i) {
        const Kind kind = i == 0 ? Kind::Full : Kind::New;
        const auto& list = lists[i];
        if (list.empty()) continue;
        const Phase* main = list.back();
        const Phase* extra = nullptr;
        if (list.size() == 2) {
          const bool earlierFirst = Listed(std::begin(kEarlierFirst), std::end(kEarlierFirst), kind, year, month);
          main = earlierFirst ? list.front() : list.back();
          extra = earlierFirst ? list.back() : list.front();
        }
        texts[i] = Quoted(DayText(kind, year, month, main->shownDay));
        if (extra) texts[i + 2] = Quoted(DayText(kind, year, month, extra->shownDay));
      }
      out << "    {";
      for (int i = 0; i < 4; ++i) out << (i ? ", " : "") << (texts[i].empty() ? "nullptr" : texts[i]);
      out << "},  // " << year << "-" << TwoDigits(month) << "\n";
    }
  out << "};\n\n"
         "// Full-moon and new-moon texts of each month of the years with times.\n"
         "const TimeRow kTimeRows[kTimeYearCount * 12] = {\n";
  for (int year = 1990; year <= 2015; ++year) {
    if (!TimeTextYear(year)) continue;
    for (int month = 1; month <= 12; ++month) {
      const auto& lists = byMonth[{year, month}];
      std::array<std::string, 2> texts;
      for (int i = 0; i < 2; ++i) {
        for (const Phase* p : lists[i]) {
          if (!texts[i].empty()) texts[i] += ',';
          texts[i] += TimeText(*p);
        }
      }
      out << "    {" << Quoted(texts[0]) << ", " << Quoted(texts[1]) << "},  // " << year << "-" << TwoDigits(month)
          << "\n";
    }
  }
  out << "};\n\n}  // namespace moonphase::data\n";

  std::ofstream file(output, std::ios::binary);
  file << out.str();
  if (!file.good()) return Fail("cannot write " + output);

  if (report) {
    std::cout << log.str();
    for (const auto& p : phases) {
      const int secondsOfDay = p.hour * 3600 + p.minute * 60 + p.second;
      if (secondsOfDay < 600 || secondsOfDay >= 86400 - 600)
        std::cout << "near midnight: " << KindName(p.kind) << " " << DateText(p.date) << " "
                  << ClockText(p.hour, p.minute, p.second) << "\n";
    }
    for (const auto& [key, lists] : byMonth)
      for (int i = 0; i < 2; ++i)
        if (lists[i].size() != 1)
          std::cout << "month with " << lists[i].size() << ": " << (i == 0 ? "full " : "new ") << key.first << "-"
                    << TwoDigits(key.second) << "\n";
    for (const auto& p : phases)
      std::cout << "phase: " << KindName(p.kind) << " " << DateText(p.date) << " "
                << ClockText(p.hour, p.minute, p.second) << "\n";
  }
  return 0;
}
