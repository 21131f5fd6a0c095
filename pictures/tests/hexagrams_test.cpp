#include "pictures/hexagrams.h"

#include "picturesheet.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

namespace {

struct NameCase {
  const char* lines;  // from the bottom line up; 1 whole, 0 broken
  const char* name;
};

// Read from their trigrams: 泰 is heaven below earth, 既済 fire below water, and so on.
TEST(Hexagrams, NamesFollowTheLinesFromTheBottomUp) {
  const NameCase cases[] = {{"111111", "乾"}, {"000000", "坤"}, {"111000", "泰"},   {"000111", "否"},
                            {"101010", "既済"}, {"010101", "未済"}, {"100000", "復"}, {"000001", "剥"},
                            {"011111", "姤"}, {"111110", "夬"},   {"100010", "屯"}, {"010001", "蒙"},
                            {"101101", "離"}, {"010010", "坎"},   {"001100", "小過"}, {"110011", "中孚"}};
  for (const NameCase& c : cases) {
    const int lines = QString::fromLatin1(c.lines).toInt(nullptr, 2);
    EXPECT_EQ(pictures::HexagramName(lines), QString::fromUtf8(c.name)) << c.lines;
  }
  QSet<QString> names;
  for (int lines = 0; lines < 64; ++lines) names.insert(pictures::HexagramName(lines));
  EXPECT_EQ(names.size(), 64);
  EXPECT_FALSE(names.contains(QString()));
  EXPECT_TRUE(pictures::HexagramName(64).isEmpty());
  EXPECT_TRUE(pictures::HexagramName(-1).isEmpty());
}

// 復 returns at the winter solstice, 乾 stands at the summer solstice with 姤 after it, 坤
// before the winter solstice; 離 lies near the east and 坎 near the west.
TEST(Hexagrams, RingRunsFromFuAtTheWinterSolsticeToQianAtTheSummerSolstice) {
  struct {
    double longitude;
    const char* name;
  } const cases[] = {{270.1, "復"}, {89.9, "乾"}, {90.1, "姤"}, {269.9, "坤"},
                     {-90.1, "坤"}, {360 + 90.1, "姤"}, {345.0, "離"}, {165.0, "坎"}};
  for (const auto& c : cases)
    EXPECT_EQ(pictures::HexagramName(pictures::HexagramAtLongitude(c.longitude)), QString::fromUtf8(c.name))
        << c.longitude;
  QSet<int> seen;
  for (int slot = 0; slot < 64; ++slot) seen.insert(pictures::HexagramOnRing(slot));
  EXPECT_EQ(seen.size(), 64);
}

// The hand of 3300 twips from the chart's centre ends on the ring of the lines, and there
// 乾's slot shows six whole lines across its middle while 坤's shows the gaps of six broken ones.
TEST(Hexagrams, HandEndsOnTheLinesAndTheLinesShowTheHexagramOfTheSlot) {
  const double hand = 3300.0 / 15;
  EXPECT_GT(hand, pictures::kHexagramLinesInner);
  EXPECT_LT(hand, pictures::kHexagramLinesOuter);
  EXPECT_EQ(pictures::HexagramChartCentre(pictures::kHexagramChartSize), QPointF(3920.0 / 15, 3890.0 / 15));

  const QImage image = pictures::HexagramChartPicture();
  ASSERT_EQ(image.size(), pictures::kHexagramChartSize);
  const QPointF centre = pictures::HexagramChartCentre(image.size());
  auto inkAlongMiddle = [&](double longitude) {
    int dark = 0;
    for (double r = pictures::kHexagramLinesInner; r <= pictures::kHexagramLinesOuter; r += 0.5) {
      const double a = longitude * 3.14159265358979323846 / 180.0;
      const QColor c = image.pixelColor(QPointF(centre.x() - r * std::cos(a), centre.y() - r * std::sin(a)).toPoint());
      if (c.lightness() < 160) ++dark;
    }
    return dark;
  };
  const double slot = 360.0 / 64;
  EXPECT_GT(inkAlongMiddle(90 - slot / 2), 15);  // 乾
  EXPECT_EQ(inkAlongMiddle(270 - slot / 2), 0);  // 坤
}

TEST(Hexagrams, Snapshot) {
  EXPECT_FALSE(SavePictureSnapshot(pictures::HexagramChartPicture(), QStringLiteral("pictures_hexagrams")).isEmpty());
}

}  // namespace
