/*
 * Checks the search that turns a longitude into a row between ascending bounds, then the 24
 * solar-term names and descriptions picked the same way. Exact mode uses the bounds as given, and
 * day-based mode lowers them by 1.01456 degrees except the one at 0. Edge tables cover both modes,
 * a sweep shows that names and descriptions agree on the row, and the last test fixes the stored
 * bytes, trailing blanks included.
 */
#include "engine/solarterms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr auto kExact = TermBoundaryMode::kExact;
constexpr auto kDay = TermBoundaryMode::kDayBased;

struct BandCase {
  const char* name;
  TermBoundaryMode mode;
  double longitude;
  // Counted from 0, with -1 for a longitude that matches no row.
  int row;
};

TEST(BandRow, StrictBoundsAndTheDayBasedLowering) {
  // Two rows of unequal width make the result depend on the bounds passed in, not on an assumed
  // step.
  const std::vector<double> bounds{0, 90, 360};
  // By day the bound at 90 moves to 88.98544, so 89 is in row 1 while 88.98 is still in row 0. The
  // last bound moves to 358.98544, and what lies between it and 360 goes to row 0, as 359.5 shows.
  // A value equal to a bound gives -1, and nextafter supplies the closest double above 90 to show
  // how sharp that is.
  const BandCase cases[] = {
      {"exact inside the first row", kExact, 45, 0},
      {"exact on the inner bound", kExact, 90, -1},
      {"exact just above the inner bound", kExact, std::nextafter(90.0, 100.0), 1},
      {"exact at 0", kExact, 0, -1},
      {"exact below 360", kExact, 359.999, 1},
      {"exact at 360", kExact, 360, -1},
      {"day-based below the lowered bound", kDay, 88.98, 0},
      {"day-based on the lowered bound", kDay, 90 - 1.01456, -1},
      {"day-based between the lowered and exact bound", kDay, 89, 1},
      {"day-based first row carries the period that holds 0", kDay, 359.5, 0},
      {"day-based on the lowered last bound", kDay, 360 - 1.01456, -1},
      {"day-based just below the lowered last bound", kDay, 358.98, 1},
      {"day-based 0 stays a bound", kDay, 0, -1},
      {"day-based just above 0", kDay, 1e-9, 0},
      {"day-based at 360", kDay, 360, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(BandRow(bounds, c.mode, c.longitude), c.row) << c.name;
}

TEST(BandRow, NoLongitudeOutsideTheCircleMatches) {
  const auto bounds = EvenBounds<24>(15);
  // Negative zero compares equal to 0, so it falls on a bound. Values such as 720 are rejected,
  // not reduced by whole turns.
  for (double l : {-1e300, -360.0, -0.5, -0.0, 360.0, 360.5, 720.0, 1e300, kInf, -kInf, kNan}) {
    EXPECT_EQ(BandRow(bounds, kExact, l), -1) << l;
    EXPECT_EQ(BandRow(bounds, kDay, l), -1) << l;
  }
}

struct TermCase {
  const char* name;
  double longitude;
  const char* exact;
  const char* ofDay;
};

TEST(SolarTerm, BandEdgesInBothKinds) {
  // Between a lowered bound and its exact one the two kinds disagree: 14.0 is under 15 and so
  // still 春分, but above 13.98544 and so already 清明 by day. On either bound only the kind that uses
  // it goes empty.
  const TermCase cases[] = {
      {"just after the equinox", 0.0001, "春分", "春分"},
      {"late in the first term", 13.9, "春分", "春分"},
      {"14.0 is above the lowered bound 13.98544", 14.0, "春分", "清明"},
      {"14.9", 14.9, "春分", "清明"},
      {"on the lowered bound 15 - 1.01456", 15 - 1.01456, "春分", ""},
      {"on the exact bound 15", 15, "", "清明"},
      {"the first term with a trailing blank", 165.5, "白露 ", "白露 "},
      {"the day-based first row", 359.5, "啓蟄 ", "春分"},
      {"below the lowered last bound", 358.5, "啓蟄 ", "啓蟄 "},
      {"on the lowered last bound", 360 - 1.01456, "啓蟄 ", ""},
      {"359.9", 359.9, "啓蟄 ", "春分"},
      {"0", 0, "", ""},
      {"360", 360, "", ""},
      {"beyond 360", 365, "", ""},
      {"below 0", -0.5, "", ""},
      {"far out", 1e12, "", ""},
      {"not a number", kNan, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SolarTermName(c.longitude), c.exact) << c.name;
    EXPECT_EQ(SolarTermNameOfDay(c.longitude), c.ofDay) << c.name;
  }
}

// Sample points: every band middle, and each exact and lowered bound with its two neighbours.
std::vector<double> Samples(int step) {
  std::vector<double> points;
  // Both ends are included on purpose. The lowered bound at 0 is -1.01456 and the last middle is
  // past 360, so the sweep also visits points outside the circle, where name and description must
  // both be empty.
  for (int b = 0; b <= 360; b += step) {
    for (double bound : {static_cast<double>(b), b - 1.01456}) {
      points.push_back(bound);
      // One representable step to each side catches a comparison that is off by the smallest
      // possible amount.
      points.push_back(std::nextafter(bound, -kInf));
      points.push_back(std::nextafter(bound, kInf));
    }
    points.push_back(b + step / 2.0);
  }
  return points;
}

TEST(SolarTerm, DescriptionFollowsTheNameEverywhere) {
  for (double l : Samples(15)) {
    for (bool ofDay : {false, true}) {
      std::string name = ofDay ? SolarTermNameOfDay(l) : SolarTermName(l);
      const std::string description = ofDay ? SolarTermDescriptionOfDay(l) : SolarTermDescription(l);
      // Name and description must be missing together. This stops the test on a mismatch, so the
      // checks below do not run on an unmatched pair.
      ASSERT_EQ(name.empty(), description.empty()) << l << (ofDay ? " of day" : "");
      if (name.empty()) continue;
      // Names from 白露 on are stored with a trailing blank that the description does not repeat, so
      // it is dropped before the prefix is compared. This is why the name is not const.
      if (name.back() == ' ') name.pop_back();
      EXPECT_EQ(description.rfind(name + "：", 0), 0u) << l;
      // The citation is searched for anywhere, since some descriptions have a blank after it.
      EXPECT_NE(description.find("《暦便覧》"), std::string::npos) << l;
    }
  }
}

TEST(SolarTerm, StoredTextsByteForByte) {
  // Names: two ideographs, then one blank from 白露 (term 12) on.
  for (int k = 1; k <= 24; ++k) {
    const std::string name = SolarTermName(15.0 * k - 7.5);
    // Two ideographs take six bytes in UTF-8 and the ASCII blank adds one.
    EXPECT_EQ(name.size(), k >= 12 ? 7u : 6u) << "term " << k;
    EXPECT_EQ(name.back() == ' ', k >= 12) << "term " << k;
    const std::string description = SolarTermDescription(15.0 * k - 7.5);
    // Terms are counted from 1 at longitude 0, so term 13 covers 180 to 195 and term 16 covers 225
    // to 240, the two descriptions compared in full below.
    const bool trailingBlank = k == 13 || k == 16;
    const std::string end = trailingBlank ? "《暦便覧》 " : "《暦便覧》";
    // Comparing the tail also proves that nothing follows the citation in the other terms. A
    // description shorter than the expected ending would wrap the unsigned offset and make substr
    // throw.
    EXPECT_EQ(description.substr(description.size() - end.size()), end) << "term " << k;
  }
  EXPECT_EQ(SolarTermDescription(187), "秋分：太陽が秋分点に達し昼夜等しくなる日。「陰陽の中分なればなり。」《暦便覧》 ");
  EXPECT_EQ(SolarTermDescription(232), "立冬：初めて冬の気配が現れてくる。「冬の気立ち初めて、いよいよ冷ゆればなり。」《暦便覧》 ");
  // Half-width full stops (U+FF61) in 立春 and 雨水; no full stop in 寒露.
  EXPECT_EQ(SolarTermDescription(320), "立春：初めて春の気配が現れてくる。「春の気たつをもってなり｡」《暦便覧》");
  EXPECT_NE(SolarTermDescription(335).find("雨水となればなり｡」"), std::string::npos);
  EXPECT_NE(SolarTermDescription(200).find("凝（こ）らんとすればなり」《"), std::string::npos);
  // Full-width parentheses.
  EXPECT_NE(SolarTermDescription(65).find("盈満（えいまん）"), std::string::npos);
  EXPECT_NE(SolarTermDescription(80).find("芒（のぎ）"), std::string::npos);
}

}  // namespace
}  // namespace engine
