/*
 * Checks the four texts attached to each of 72 five-degree bands of longitude, read either by
 * exact bounds or by day-based bounds lowered by 1.01456 degrees. The edge and row-for-row tests
 * use the exact lookup at a band's middle as the reference for the day-based one. Literal strings
 * then anchor that reference, and a form check covers all the rows. Many literals include trailing
 * blanks, so an editor that trims or normalises spaces would change what is tested.
 */
#include "engine/pentads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/solarterms.h"

namespace engine {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// This is three bytes long in UTF-8, which the offsets and resizes further down depend on.
const std::string kIdeographicSpace = "\u3000";

// The middle of the exact band of row k.
double Middle(int k) { return 5.0 * k - 2.5; }

// The four columns of one row travel together, so a lookup that picks different rows for different
// columns is caught.
struct Texts {
  std::string chineseName, chineseGloss, japaneseName, japaneseReading;
};

Texts Exact(double l) {
  return {PentadChineseName(l), PentadChineseGloss(l), PentadJapaneseName(l), PentadJapaneseReading(l)};
}
Texts OfDay(double l) {
  return {PentadChineseNameOfDay(l), PentadChineseGlossOfDay(l), PentadJapaneseNameOfDay(l),
          PentadJapaneseReadingOfDay(l)};
}

struct RowCase {
  const char* name;
  double longitude;
  bool ofDay;
  int row;  // 0: every text empty
};

TEST(Pentad, BandEdgesInBothKinds) {
  // With 1.01456 taken off, the bound at 250 becomes 248.98544. So 249 is already row 51 by day,
  // while the exact lookup would still give row 50. Row 1 also takes the stretch from 358.98544 up
  // to 360, hence row 1 for 359.5 but row 72 for 358.5. The bounds themselves, lowered or not,
  // belong to no row, and 0 stays a bound in both kinds.
  const RowCase cases[] = {
      {"exact 0.5", 0.5, false, 1},
      {"exact on 5", 5, false, 0},
      {"exact just above 5", 5.001, false, 2},
      {"exact 247", 247, false, 50},
      {"exact 359.9", 359.9, false, 72},
      {"exact 0", 0, false, 0},
      {"exact 360", 360, false, 0},
      {"day-based first row", 359.5, true, 1},
      {"day-based 3.99, above the lowered bound", 3.99, true, 2},
      {"day-based 3.98", 3.98, true, 1},
      {"day-based 358.5", 358.5, true, 72},
      {"day-based 0", 0, true, 0},
      {"day-based on 360 - 1.01456", 360 - 1.01456, true, 0},
      {"day-based on 5 - 1.01456", 5 - 1.01456, true, 0},
      {"day-based on 250 - 1.01456", 250 - 1.01456, true, 0},
      {"day-based just above 250 - 1.01456", 249, true, 51},
      {"day-based 360", 360, true, 0},
  };
  for (const auto& c : cases) {
    const Texts got = c.ofDay ? OfDay(c.longitude) : Exact(c.longitude);
    // A default Texts holds four empty strings, the expected result on a bound. Otherwise the
    // expectation comes from the exact lookup at the row's middle, even for day-based cases.
    const Texts want = c.row == 0 ? Texts{} : Exact(Middle(c.row));
    EXPECT_EQ(got.chineseName, want.chineseName) << c.name;
    EXPECT_EQ(got.chineseGloss, want.chineseGloss) << c.name;
    EXPECT_EQ(got.japaneseName, want.japaneseName) << c.name;
    EXPECT_EQ(got.japaneseReading, want.japaneseReading) << c.name;
  }
  // The loop only compares lookups with each other, so a wrong text shared by both kinds would
  // pass it. These literals tie the rows to real content.
  EXPECT_EQ(PentadChineseName(0.5), "初候･玄鳥至");
  EXPECT_EQ(PentadJapaneseName(0.5), "初候･雀始巣");
  EXPECT_EQ(PentadChineseName(247), "天気上騰地気下降");
  EXPECT_EQ(PentadJapaneseName(247), "二候･朔風拂葉　　");
  EXPECT_EQ(PentadChineseName(359.9), "三候･鷹化為鳩");
  EXPECT_EQ(PentadChineseNameOfDay(3.99), "二候･雷乃発声");
  EXPECT_EQ(PentadJapaneseReadingOfDay(3.99), "さくら、はじめてさく");
}

TEST(Pentad, DayBasedRowsCarryTheExactTextsRowForRow) {
  for (int k = 1; k <= 72; ++k) {
    const Texts exact = Exact(Middle(k));
    // Moving the middle down by the same amount as the bounds keeps it well inside the day-based
    // row. For row 1 it becomes 1.48544, still above the bound at 0.
    const Texts ofDay = OfDay(Middle(k) - 1.01456);
    EXPECT_EQ(ofDay.chineseName, exact.chineseName) << k;
    EXPECT_EQ(ofDay.chineseGloss, exact.chineseGloss) << k;
    EXPECT_EQ(ofDay.japaneseName, exact.japaneseName) << k;
    EXPECT_EQ(ofDay.japaneseReading, exact.japaneseReading) << k;
  }
}

TEST(Pentad, NoLongitudeOutsideTheCircleGivesAText) {
  // Values past the ends must not be wrapped: -0.5 gives no text, although 359.5 does.
  for (double l : {-1e300, -5.0, -0.5, 360.0, 360.5, 1e300, kNan}) {
    const Texts exact = Exact(l);
    const Texts ofDay = OfDay(l);
    for (const std::string* text : {&exact.chineseName, &exact.chineseGloss, &exact.japaneseName,
                                    &exact.japaneseReading, &ofDay.chineseName, &ofDay.chineseGloss,
                                    &ofDay.japaneseName, &ofDay.japaneseReading})
      EXPECT_EQ(*text, "") << l;
  }
}

// Starting rfind at position 0 lets it match only there, so it does not search the rest of the
// string.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& end) {
  // The length test has to come first, since the unsigned subtraction would wrap for a string
  // shorter than its ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST(Pentad, EveryRowHasTheFixedForm) {
  // Row numbers, counted from 1, whose gloss carries an explanation. The list is checked both
  // ways: a listed row without one fails, and so does an unlisted row that has one.
  const int explained[] = {1,  8,  9,  11, 13, 15, 21, 23, 24, 25, 26, 28, 32, 36, 37, 38,
                           39, 40, 45, 49, 50, 51, 52, 55, 58, 61, 62, 63, 66, 67, 68, 72};
  const char* const positions[] = {"初候･", "二候･", "三候･"};
  for (int k = 1; k <= 72; ++k) {
    const Texts t = Exact(Middle(k));
    // Three rows make one solar term, so rows 1, 2 and 3 take the three positions in order and row
    // 4 starts again with the first.
    const std::string position = positions[(k - 1) % 3];
    // The pentads of a row share its solar term's band.
    EXPECT_EQ(SolarTermName(Middle(k)), SolarTermName(15.0 * ((k + 2) / 3) - 7.5)) << k;
    if (k != 50) {
      EXPECT_TRUE(StartsWith(t.chineseName, position)) << k;
    }
    // The Japanese name of row 50 does carry its position, so this check needs no exception.
    EXPECT_TRUE(StartsWith(t.japaneseName, position)) << k;
    // Gloss: a sentence, then in the listed rows two ideographic spaces and an explanation.
    std::string gloss = t.chineseGloss;
    // Row 23's closing blank is cut off first. Left in place, it would break the check on the last
    // word and count as a stray space after the explanation.
    if (k == 23) gloss.resize(gloss.size() - kIdeographicSpace.size());
    const auto split = gloss.find(kIdeographicSpace + kIdeographicSpace);
    const bool isExplained = std::find(std::begin(explained), std::end(explained), k) != std::end(explained);
    EXPECT_EQ(split != std::string::npos, isExplained) << k;
    if (isExplained) {
      EXPECT_TRUE(EndsWith(gloss, "季節")) << k;
      // The two separating spaces take six bytes, so the search resumes right after them and must
      // find no further one.
      EXPECT_EQ(gloss.find(kIdeographicSpace, split + 6), std::string::npos) << k;
    }
    // Counting single bytes works on UTF-8 text, because an ASCII parenthesis cannot occur inside
    // a multi-byte character.
    EXPECT_EQ(std::count(gloss.begin(), gloss.end(), '('), std::count(gloss.begin(), gloss.end(), ')')) << k;
    EXPECT_EQ(gloss.find("（"), std::string::npos) << k;
    // Reading: hiragana with one "、" between subject and predicate.
    std::string reading = t.japaneseReading;
    if (k == 23) reading.resize(reading.size() - kIdeographicSpace.size());
    int commas = 0;
    // Hiragana and the comma "、" are three bytes each, so the text is walked in steps of three. A
    // character of another width would shift the later slices and make the range check fail.
    for (std::size_t i = 0; i < reading.size(); i += 3) {
      const std::string ch = reading.substr(i, 3);
      if (ch == "、") {
        ++commas;
        continue;
      }
      // Strings compare byte by byte as unsigned values, which for UTF-8 follows code point order,
      // so the two comparisons test a range of kana.
      EXPECT_TRUE(ch >= "ぁ" && ch <= "ゖ") << k << " " << reading;
    }
    EXPECT_EQ(commas, 1) << k << " " << reading;
  }
}

TEST(Pentad, StoredBlanksAndRareCharactersByteForByte) {
  // Row 1 unpadded; rows padded with ideographic spaces; row 64 with mixed blanks.
  EXPECT_EQ(PentadJapaneseName(2.5), "初候･雀始巣");
  EXPECT_EQ(PentadJapaneseName(7), "二候･桜始開\u3000\u3000\u3000");
  EXPECT_EQ(PentadJapaneseName(12.5), "三候･雷乃発生\u3000\u3000");
  // The padding here is an ideographic space, an ASCII blank, another ideographic space and two
  // ASCII blanks. They look alike in many fonts but are different bytes.
  EXPECT_EQ(PentadJapaneseName(317.5), "初候･東風解凍\u3000 \u3000  ");
  // Row 23 ends in one ideographic space in three columns and four in its Japanese name.
  EXPECT_EQ(PentadChineseName(112.5), "二候･蟋蟀居壁\u3000");
  EXPECT_EQ(PentadChineseGloss(112.5), "蟋蟀(しっそつ、キリギリス)壁に居る\u3000\u3000きりぎりすが壁で鳴く季節\u3000");
  EXPECT_EQ(PentadJapaneseReading(112.5), "はす、はじめてひらく\u3000");
  EXPECT_EQ(PentadJapaneseName(112.5), "二候･蓮始開\u3000\u3000\u3000\u3000");
  // Row 50: no position and no dot.
  EXPECT_EQ(PentadChineseName(247.5), "天気上騰地気下降");
  EXPECT_EQ(PentadChineseGloss(247.5), "天気上騰し地気下降す\u3000\u3000暑さ寒さが逆になる季節");
  // The dot is the half-width U+FF65 everywhere.
  EXPECT_EQ(PentadChineseName(2.5).substr(6, 3), "\uFF65");
  // Rare characters as component pairs or in kana.
  EXPECT_EQ(PentadChineseName(47.5), "初候･螻(虫國)鳴");
  EXPECT_EQ(PentadJapaneseName(47.5), "初候･螻(虫國)始鳴\u3000\u3000");
  EXPECT_EQ(PentadChineseGloss(47.5), "螻(虫國)(ろうこく、かえる)鳴く");
  EXPECT_EQ(PentadChineseName(297.5), "三候･雉鶏始(句隹)");
  EXPECT_EQ(PentadJapaneseName(297.5), "三候･雉鶏始(句隹)\u3000\u3000");
  EXPECT_EQ(PentadChineseName(307.5), "二候･征鳥れい疾");
  EXPECT_EQ(PentadJapaneseName(267.5), "三候･けつ魚群\u3000\u3000");
  EXPECT_EQ(PentadJapaneseName(322.5), "二候･黄鶯けんかん\u3000\u3000");
  EXPECT_EQ(PentadJapaneseName(337.5), "二候･霞始れい\u3000\u3000\u3000");
  // The rows whose gloss and reading are given.
  EXPECT_EQ(PentadChineseGloss(2.5), "玄鳥(ツバメ)至る\u3000\u3000つばめが来る季節");
  EXPECT_EQ(PentadChineseGloss(7.5), "雷すなわち声を発す");
  EXPECT_EQ(PentadChineseGloss(37.5), "鳴鳩(めいきゅう、鳩)その羽を払う\u3000\u3000鳩などが羽を払う季節");
  EXPECT_EQ(PentadChineseGloss(357.5), "鷹化して鳩となる\u3000\u3000鷹が春の気を感じて鳩になる季節");
  EXPECT_EQ(PentadJapaneseReading(2.5), "すずめ、はじめてすくう");
  EXPECT_EQ(PentadJapaneseReading(317.5), "はるかぜ、こおりをとく");
  EXPECT_EQ(PentadJapaneseReading(357.5), "なむし、ちょうとなる");
}

}  // namespace
}  // namespace engine
