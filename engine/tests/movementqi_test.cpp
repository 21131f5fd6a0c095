#include "engine/movementqi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Stems and branches of year index k (k = 4 is 甲子), drawn from the cycle, not the tables.
int StemOf(int k) { return ((k - 4) % 10 + 10) % 10; }
int BranchOf(int k) { return ((k - 4) % 12 + 12) % 12; }

// The classical rules, by stem and branch.
// Movement of the stem: 甲己 earth, 乙庚 metal, 丙辛 water, 丁壬 wood, 戊癸 fire; yang stems in excess.
std::string MovementByStem(int k) {
  const char* const elements[] = {"土", "金", "水", "木", "火"};
  return std::string(elements[StemOf(k) % 5]) + "運" + (StemOf(k) % 2 == 0 ? "太過" : "不及");
}
// Heaven qi of the branch: 子午 少陰君火, 丑未 太陰湿土, 寅申 少陽相火, 卯酉 陽明燥金, 辰戌 太陽寒水, 巳亥 厥陰風木.
std::string HeavenQiByBranch(int k) {
  const char* const qi[] = {"少陰君火", "太陰湿土", "少陽相火", "陽明燥金", "太陽寒水", "厥陰風木"};
  return qi[BranchOf(k) % 6];
}
// Earth qi: the qi facing the heaven qi, three places on in 厥陰 少陰 太陰 少陽 陽明 太陽.
std::string EarthQiByBranch(int k) {
  const char* const ring[] = {"厥陰風木", "少陰君火", "太陰湿土", "少陽相火", "陽明燥金", "太陽寒水"};
  const std::string heaven = HeavenQiByBranch(k);
  for (int i = 0; i < 6; ++i)
    if (heaven == ring[i]) return ring[(i + 3) % 6];
  return {};
}

// The element is the first character of a movement and the last of a qi (three bytes each).
std::string FirstElement(const std::string& s) { return s.substr(0, 3); }
std::string LastElement(const std::string& s) { return s.substr(s.size() - 3); }

int ElementIndex(const std::string& element) {
  const char* const generating[] = {"木", "火", "土", "金", "水"};  // each generates the next
  for (int i = 0; i < 5; ++i)
    if (element == generating[i]) return i;
  return -1;
}
bool Generates(int a, int b) { return (a + 1) % 5 == b; }
bool Overcomes(int a, int b) { return (a + 2) % 5 == b; }  // 木 土 水 火 金

// The relation of movement and heaven qi as the classical definitions give it. The year
// that is both 同天符 and 歳会 is returned with "?" for its comma, which differs between years.
std::string RelationByRule(int k) {
  const std::string movement = MovementByStem(k);
  const int m = ElementIndex(FirstElement(movement));
  const int h = ElementIndex(LastElement(HeavenQiByBranch(k)));
  const int e = ElementIndex(LastElement(EarthQiByBranch(k)));
  const bool excess = movement.find("太過") != std::string::npos;
  // 歳会: the movement meets the element of the year's branch at its own station: wood at 卯,
  // fire at 午, metal at 酉, water at 子, earth at 辰 戌 丑 未.
  const int b = BranchOf(k);
  const int station = b == 3 ? 0 : b == 6 ? 1 : b == 9 ? 3 : b == 0 ? 4 : (b == 4 || b == 10 || b == 1 || b == 7) ? 2 : -1;
  const bool accord = m == h;
  const bool meeting = m == station;
  if (accord && meeting) return "太乙天符";
  if (accord) return "天符";
  if (excess && m == e) return meeting ? "同天符?歳会" : "同天符";
  if (meeting) return "歳会";
  if (!excess && m == e) return "同歳会";
  if (Generates(m, h)) return "相生・五運中心";
  if (Generates(h, m)) return "相生・六気中心";
  if (Overcomes(m, h)) return "相克・五運中心";
  if (Overcomes(h, m)) return "相克・六気中心";
  return "?";
}

TEST(YearOfQi, EveryIndexHoldsWhatItsStemAndBranchGive) {
  // L = 100 with S = 280 lies in the qi year begun at oukei of the same civil year.
  for (int k = 0; k < 60; ++k) {
    EXPECT_EQ(AnnualMovement(k, 100, 280, 300), MovementByStem(k)) << k;
    EXPECT_EQ(HeavenQiOfYear(k, 100, 280, 300), HeavenQiByBranch(k)) << k;
    EXPECT_EQ(EarthQiOfYear(k, 100, 280, 300), EarthQiByBranch(k)) << k;
    std::string relation = MovementQiRelation(k, 100, 280, 300);
    const std::string rule = RelationByRule(k);
    if (rule == "同天符?歳会") {
      const bool fullWidth = relation == "同天符，歳会";
      const bool ideographic = relation == "同天符、歳会";
      EXPECT_TRUE(fullWidth || ideographic) << k << " " << relation;
    } else {
      EXPECT_EQ(relation, rule) << k;
    }
  }
}

TEST(YearOfQi, TextsAreTheSharedConstants) {
  // Every text one lookup produces is found, spelled alike, where another lookup expects it.
  for (int k = 0; k < 60; ++k) {
    const std::string heaven = HeavenQiOfYear(k, 100, 280, 315);
    const std::string earth = EarthQiOfYear(k, 100, 280, 315);
    const std::string movement = AnnualMovement(k, 100, 280, 315);
    EXPECT_NE(std::find(kQiHostOrder.begin(), kQiHostOrder.end(), heaven), kQiHostOrder.end()) << k;
    EXPECT_NE(std::find(kQiHostOrder.begin(), kQiHostOrder.end(), earth), kQiHostOrder.end()) << k;
    EXPECT_NE(std::find(kMovementsHostOrder.begin(), kMovementsHostOrder.end(), movement.substr(0, 6)),
              kMovementsHostOrder.end())
        << k;
    // The guest qi of step 3 is the heaven qi and of step 6 the earth qi.
    EXPECT_EQ(GuestQi(heaven, 100, 315), heaven) << k;
    EXPECT_EQ(GuestQi(heaven, 300, 315), earth) << k;
  }
  // Guest order: the host order with its third and fourth entries exchanged.
  EXPECT_EQ(kQiGuestOrder[2], kQiHostOrder[3]);
  EXPECT_EQ(kQiGuestOrder[3], kQiHostOrder[2]);
}

TEST(YearOfQi, CommasAndDotsByteForByte) {
  EXPECT_EQ(MovementQiRelation(14, 100, 280, 300), "同天符\xEF\xBC\x8C歳会");  // U+FF0C
  EXPECT_EQ(MovementQiRelation(44, 100, 280, 300), "同天符\xE3\x80\x81歳会");  // U+3001
  EXPECT_EQ(MovementQiRelation(1, 100, 280, 300), "相生\xE3\x83\xBB六気中心");  // U+30FB
  for (int k = 0; k < 60; ++k) {
    const std::string text = AnnualMovement(k, 100, 280, 300);
    if (text.find("過") != std::string::npos) {
      EXPECT_EQ(text.substr(6, 3), "\xE5\xA4\xAA") << k;  // 太 U+592A
    }
  }
}

struct YearCase {
  const char* name;
  int year;
  double longitude, start, oukei;
  const char* movement;
  const char* heaven;
  const char* earth;
  const char* relation;
};

TEST(YearOfQi, StatedYears) {
  const YearCase cases[] = {
      {"2024 after oukei 300", 2024, 305, 279.66, 300, "土運太過", "太陽寒水", "太陰湿土", "同天符、歳会"},
      {"2024 before the year's end", 2024, 278, 280.43, 315, "土運太過", "太陽寒水", "太陰湿土", "同天符、歳会"},
      {"2025 from 1 January to oukei", 2025, 290, 280.43, 300, "土運太過", "太陽寒水", "太陰湿土", "同天符、歳会"},
      {"2025 after oukei", 2025, 300, 280.43, 300, "金運不及", "厥陰風木", "少陽相火", "相克・五運中心"},
      {"2035 from its start", 2035, 316, 280, 315, "金運不及", "陽明燥金", "少陰君火", "天符"},
      {"2036 before its start", 2036, 314, 280, 315, "金運不及", "陽明燥金", "少陰君火", "天符"},
      {"1993 before the spring equinox", 1993, 350, 280, 300, "火運不及", nullptr, nullptr, nullptr},
      {"1993 after the spring equinox", 1993, 10, 280, 300, "火運不及", nullptr, nullptr, nullptr},
      {"1986", 1986, 100, 280, 300, nullptr, nullptr, nullptr, "相克・五運中心"},
      {"1995", 1995, 100, 280, 300, nullptr, nullptr, nullptr, "相克・五運中心"},
      {"1997", 1997, 100, 280, 300, nullptr, nullptr, nullptr, "相克・五運中心"},
      {"oukei 300 at 299.99 is still 2024", 2025, 299.99, 280, 300, "土運太過", nullptr, nullptr, nullptr},
      {"oukei 315 between 300 and 315", 2025, 310, 280, 315, "土運太過", nullptr, nullptr, nullptr},
      {"oukei 290 turns the year at 290", 2025, 290, 280, 290, "金運不及", nullptr, nullptr, nullptr},
      {"oukei 290, just before", 2025, 289.9, 280, 290, "土運太過", nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    if (c.movement) {
      EXPECT_EQ(AnnualMovement(c.year, c.longitude, c.start, c.oukei), c.movement) << c.name;
    }
    if (c.heaven) {
      EXPECT_EQ(HeavenQiOfYear(c.year, c.longitude, c.start, c.oukei), c.heaven) << c.name;
    }
    if (c.earth) {
      EXPECT_EQ(EarthQiOfYear(c.year, c.longitude, c.start, c.oukei), c.earth) << c.name;
    }
    if (c.relation) {
      EXPECT_EQ(MovementQiRelation(c.year, c.longitude, c.start, c.oukei), c.relation) << c.name;
    }
  }
}

TEST(YearOfQi, EmptyWhereNoRowMatches) {
  for (double l : {0.0, 360.0, -0.5, 1e300, kNan}) {
    for (int year : {2024, -1, INT_MIN}) {
      EXPECT_EQ(AnnualMovement(year, l, 280, 300), "") << l;
      EXPECT_EQ(HeavenQiOfYear(year, l, 280, 300), "") << l;
      EXPECT_EQ(EarthQiOfYear(year, l, 280, 300), "") << l;
      EXPECT_EQ(MovementQiRelation(year, l, 280, 300), "") << l;
    }
  }
  for (int year : {-1, -59, INT_MIN}) EXPECT_EQ(AnnualMovement(year, 100, 280, 300), "") << year;
  EXPECT_EQ(AnnualMovement(-60, 100, 280, 300), "金運太過");
  EXPECT_EQ(AnnualMovement(INT_MAX, 100, 280, 300), "木運不及");  // index 7
}

struct StepCase {
  const char* name;
  double longitude, oukei;
  const char* movement;
  const char* hostQi;
  int guestStep;  // 0: empty
};

TEST(HostAndGuest, BandEdgesOfBothStarts) {
  const StepCase cases[] = {
      {"300: on the start", 300, 300, "木運", "厥陰風木", 1},
      {"300: just before the start", 299.99, 300, "水運", "太陽寒水", 6},
      {"300: 0 is in step 1 of the movements and step 2 of the qi", 0, 300, "木運", "少陰君火", 2},
      {"300: just before 12", 11.99, 300, "木運", "少陰君火", 2},
      {"300: on 12", 12, 300, "火運", "少陰君火", 2},
      {"300: on 60", 60, 300, "火運", "少陽相火", 3},
      {"300: on 84", 84, 300, "土運", "少陽相火", 3},
      {"300: on 120", 120, 300, "土運", "太陰湿土", 4},
      {"300: on 156", 156, 300, "金運", "太陰湿土", 4},
      {"300: on 180", 180, 300, "金運", "陽明燥金", 5},
      {"300: on 228", 228, 300, "水運", "陽明燥金", 5},
      {"300: on 240", 240, 300, "水運", "太陽寒水", 6},
      {"300: 359.99", 359.99, 300, "木運", "厥陰風木", 1},
      {"315: 0", 0, 315, "木運", "厥陰風木", 1},
      {"315: just before 15", 14.99, 315, "木運", "厥陰風木", 1},
      {"315: on 15", 15, 315, "木運", "少陰君火", 2},
      {"315: on 27", 27, 315, "火運", "少陰君火", 2},
      {"315: on 75", 75, 315, "火運", "少陽相火", 3},
      {"315: on 99", 99, 315, "土運", "少陽相火", 3},
      {"315: on 135", 135, 315, "土運", "太陰湿土", 4},
      {"315: on 171", 171, 315, "金運", "太陰湿土", 4},
      {"315: on 195", 195, 315, "金運", "陽明燥金", 5},
      {"315: on 243", 243, 315, "水運", "陽明燥金", 5},
      {"315: on 255", 255, 315, "水運", "太陽寒水", 6},
      {"315: 300", 300, 315, "水運", "太陽寒水", 6},
      {"315: just before the start", 314.99, 315, "水運", "太陽寒水", 6},
      {"315: on the start", 315, 315, "木運", "厥陰風木", 1},
      {"other start", 100, 290, "", "", 0},
      {"360 is in no band", 360, 300, "", "", 0},
      {"below 0", -0.01, 315, "", "", 0},
      {"not a number", kNan, 300, "", "", 0},
  };
  // The steps 1 to 6 of the guest qi for two heaven qi.
  const char* const underShaoYin[] = {"太陽寒水", "厥陰風木", "少陰君火", "太陰湿土", "少陽相火", "陽明燥金"};
  const char* const underYangMing[] = {"太陰湿土", "少陽相火", "陽明燥金", "太陽寒水", "厥陰風木", "少陰君火"};
  for (const auto& c : cases) {
    double oukei = c.oukei;
    EXPECT_EQ(HostMovement(c.longitude, c.oukei), c.movement) << c.name;
    EXPECT_EQ(HostQi(c.longitude, oukei), c.hostQi) << c.name;
    EXPECT_EQ(oukei, c.oukei) << c.name;
    EXPECT_EQ(GuestQi("少陰君火", c.longitude, c.oukei), c.guestStep ? underShaoYin[c.guestStep - 1] : "") << c.name;
    EXPECT_EQ(GuestQi("陽明燥金", c.longitude, c.oukei), c.guestStep ? underYangMing[c.guestStep - 1] : "") << c.name;
  }
}

TEST(HostAndGuest, StartThatIsNotAWholeNumber) {
  struct Case {
    const char* name;
    double oukei;
    double stored;  // what HostQi leaves in the caller's variable
    const char* hostQi;
  };
  const Case cases[] = {
      {"300.4 rounds to 300", 300.4, 300, "太陽寒水"},
      {"299.6 rounds to 300", 299.6, 300, "太陽寒水"},
      {"300.5 rounds to the even 300", 300.5, 300, "太陽寒水"},
      {"314.5 rounds to the even 314", 314.5, 314, ""},
      {"315.5 rounds to the even 316", 315.5, 316, ""},
      {"beyond the 16-bit range: left alone", 40000, 40000, ""},
      {"far below: left alone", -1e300, -1e300, ""},
  };
  for (const auto& c : cases) {
    double oukei = c.oukei;
    EXPECT_EQ(HostQi(250, oukei), c.hostQi) << c.name;
    EXPECT_EQ(oukei, c.stored) << c.name;
    EXPECT_EQ(HostMovement(250, c.oukei), "") << c.name;
    EXPECT_EQ(GuestQi("少陰君火", 250, c.oukei), "") << c.name;
  }
  double nan = kNan;
  EXPECT_EQ(HostQi(250, nan), "");
  EXPECT_TRUE(std::isnan(nan));
}

TEST(HostAndGuest, GuestNeedsOneOfTheSixQi) {
  // At L = 0 the year tables are empty; the guest qi follows, the host values still answer.
  const std::string heaven = HeavenQiOfYear(2024, 0, 280, 300);
  EXPECT_EQ(heaven, "");
  EXPECT_EQ(GuestQi(heaven, 0, 300), "");
  EXPECT_EQ(HostMovement(0, 300), "木運");
  double oukei = 300;
  EXPECT_EQ(HostQi(0, oukei), "少陰君火");
  for (const char* notQi : {"少陰君火 ", "少陰", "木運", "厥陰風木厥陰風木"}) EXPECT_EQ(GuestQi(notQi, 100, 300), "") << notQi;
}

}  // namespace
}  // namespace engine
