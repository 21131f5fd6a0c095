/*
 * Pins the texts that TermCommentary, TermText and MoonCommentary return across their bands.
 * Longitude bands are expected to be open at both ends, so a boundary value gives an empty text,
 * and many cases sit 0.0001 to one side of an edge. The broad tests sweep the columns built by
 * allColumns, while the case lists check single remarks. Moon cases pair a lit percentage with an
 * age that decides between waxing and waning.
 */
#include "realtime/commentary.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orrindel {
namespace {

constexpr const char* kVernalEquinox = "春分です。本格的な春の到来です。木気の上昇が盛ん。";
constexpr const char* kBeforeSpring = "もうすぐ立春です。立春に先立って暖かい東南風(春一番)が吹くのか，立春の後に吹くのかどうかに注意。→運気論";
constexpr const char* kSpringBegins = "立春です。春はもうすぐ、傷寒、温病がいよいよ盛んになるので注意。順風、逆風が交互にきやすい。木気が上昇を始める。";
constexpr const char* kRainWater = "雨水です。";
constexpr const char* kInsectsWake = "啓蟄です。どんな虫が出てきていますか？日に日に暖かくなってきました。木気盛んで，内熱が鬱してくる。朝晩の冷え込みで風寒邪受けぬよう注意。";

// NaN fails every ordered comparison, so it should fall into no band and give an empty text.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Every column of the commentary: the term remark and the 32 (topic, situation) pairs.
struct Column {
  TermTopic topic;
  int situation;
};
// Builds 33 columns: one for Commentary, where situation 0 is a mere filler because that topic
// ignores it, and 4 topics times 8 situations.
std::vector<Column> allColumns() {
  std::vector<Column> columns{{TermTopic::Commentary, 0}};
  for (TermTopic t : {TermTopic::Wind, TermTopic::Suitability, TermTopic::Evils, TermTopic::Illnesses})
    for (int s = 1; s <= 8; ++s) columns.push_back({t, s});
  return columns;
}
// Identifies the column and longitude in a failure message, since the sweeps have no case names;
// std::to_string prints six decimals, enough to tell 14.9999 from 15.
std::string label(const Column& c, double L) {
  return "topic " + std::to_string(static_cast<int>(c.topic)) + " situation " + std::to_string(c.situation) +
         " L " + std::to_string(L);
}

TEST(TermCommentary, AtItsBandEdges) {
  struct Case {
    const char* name;
    double L;
    const char* text;
  };
  // The trailing space in the text for 140 is part of the expected value. The stretch from 300 to
  // 315 is split at 310, so 大寒 ends there and 312 has a remark of its own. Longitudes are not
  // reduced by whole turns: 372 would otherwise become 12 and give the text of the first band.
  const Case cases[] = {
      {"0 is no band", 0, ""},
      {"just above 0", 0.0001, kVernalEquinox},
      {"just below 15", 14.9999, kVernalEquinox},
      {"15 is a boundary", 15, ""},
      {"just above 15", 15.0001, "清明"},
      {"立秋 keeps its blank", 140, "立秋 "},
      {"大寒 from 300", 300.0001, "大寒"},
      {"大寒 ends at 310", 309.9999, "大寒"},
      {"310 is a boundary", 310, ""},
      {"before 立春", 312, kBeforeSpring},
      {"315 is a boundary", 315, ""},
      {"立春", 315.0001, kSpringBegins},
      {"雨水", 335, kRainWater},
      {"啓蟄 up to 360", 359.9999, kInsectsWake},
      {"360 is no band", 360, ""},
      {"not reduced below 0", -45, ""},
      {"not reduced above 360", 372, ""},
      {"not a number", kNan, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TermCommentary(c.L), c.text) << c.name;
}

TEST(TermText, BoundariesAndOutsideGiveNothingInEveryColumn) {
  // 310 is listed by hand because it is the one inner boundary that is not a multiple of 15; the
  // loop adds 0 to 345. That makes 29 values for each of the 33 columns.
  std::vector<double> edges{-0.5, 310, 360, 360.5, kNan};
  for (int k = 0; k < 24; ++k) edges.push_back(15.0 * k);
  for (const Column& c : allColumns())
    for (double L : edges) EXPECT_EQ(TermText(c.topic, c.situation, L), "") << label(c, L);
}

TEST(TermText, TermNamesOutsideLateWinterAndEarlySpring) {
  struct Case {
    double L;
    const char* name;
  };
  // Samples between 15 and 300, where the topic and situation are expected to make no difference.
  const Case cases[] = {{15.0001, "清明"}, {140, "立秋 "}, {200, "寒露"}, {299.9999, "小寒"}};
  for (const Column& c : allColumns())
    for (const Case& k : cases) EXPECT_EQ(TermText(c.topic, c.situation, k.L), k.name) << label(c, k.L);
  // 大寒 everywhere but where suitability 1 speaks of the cold.
  for (const Column& c : allColumns()) {
    // At 305 this one column has its own remark, and the other 32 give the term name.
    const bool cold = c.topic == TermTopic::Suitability && c.situation == 1;
    EXPECT_EQ(TermText(c.topic, c.situation, 305), cold ? "寒邪強い" : "大寒") << label(c, 305);
  }
}

TEST(TermText, ColumnsThatReplaceNothingGiveTheTermInEveryBand) {
  struct Case {
    double L;
    const char* name;
  };
  // One longitude inside each band from 300 round to 15. 312 expects an empty text, because these
  // columns have no term name to show between 310 and 315, although TermCommentary has a remark
  // there.
  const Case cases[] = {{7.5, "春分"}, {305, "大寒"}, {312, ""}, {322.5, "立春"}, {337.5, "雨水"}, {352.5, "啓蟄"}};
  const Column plain[] = {{TermTopic::Wind, 3}, {TermTopic::Suitability, 6}, {TermTopic::Suitability, 7},
                          {TermTopic::Suitability, 8}};
  for (const Column& c : plain)
    for (const Case& k : cases) EXPECT_EQ(TermText(c.topic, c.situation, k.L), k.name) << label(c, k.L);
}

TEST(TermText, TopicRemarks) {
  struct Case {
    const char* name;
    TermTopic topic;
    int situation;
    double L;
    const char* text;
  };
  // Bands are numbered upward from 0 degrees: 1 is 0 to 15, 21 is 300 to 310, 22 is 310 to 315, 23
  // starts at 315 and 25 ends at 360. A column may give its own remark, the term name or nothing,
  // and the last two must stay distinct: at 335 suitability 2 gives an empty text, not 雨水.
  const Case cases[] = {
      {"band 22 of suitability 1", TermTopic::Suitability, 1, 312, "寒邪最も強い。"},
      {"band 22 of evils 2", TermTopic::Evils, 2, 312, "温邪・風邪・湿邪"},
      {"band 22 of illnesses 2", TermTopic::Illnesses, 2, 312, "温邪・風邪・湿邪"},
      {"band 22 kept empty by wind 1", TermTopic::Wind, 1, 312, ""},
      {"band 21 of suitability 1", TermTopic::Suitability, 1, 305, "寒邪強い"},
      {"band 21 of evils 2 is the term", TermTopic::Evils, 2, 305, "大寒"},
      {"suitability 2 empties band 24", TermTopic::Suitability, 2, 335, ""},
      {"suitability 3 empties band 25", TermTopic::Suitability, 3, 350, ""},
      {"suitability 3 in band 24", TermTopic::Suitability, 3, 344.9999, "適"},
      {"wind 1 just inside band 1", TermTopic::Wind, 1, 0.0001, "逆風。"},
      {"wind 2 leaves band 1 to the term", TermTopic::Wind, 2, 0.0001, "春分"},
      {"wind 1 just inside band 23", TermTopic::Wind, 1, 315.0001, "逆風。風寒邪に注意。立春より風寒化熱しやすい"},
      {"wind 2 at the top of band 23", TermTopic::Wind, 2, 329.9999, "順風、強風なら春一番。内熱や陽気の急激な上昇に注意。"},
      {"wind 5 in band 25", TermTopic::Wind, 5, 359.9999, "日中順風、朝晩逆風"},
      {"suitability 4 in band 1", TermTopic::Suitability, 4, 14.9999, "風寒邪の侵入。"},
      {"suitability 5 in band 25", TermTopic::Suitability, 5, 345.0001, "日中六淫少ない、朝晩風寒邪侵入しやすい。"},
      {"evils 1 leaves band 1 to the term", TermTopic::Evils, 1, 7.5, "春分"},
      {"evils 5 in band 23", TermTopic::Evils, 5, 320, "朝晩風寒邪。日中六淫少。"},
      {"evils 8 in band 24", TermTopic::Evils, 8, 340, "風寒邪・湿邪"},
      {"illnesses 1 in band 1", TermTopic::Illnesses, 1, 1, "傷寒・温病・卒中風・真心痛"},
      {"illnesses 2 in band 25", TermTopic::Illnesses, 2, 350, "温病、喘息、アトピー、頭痛、肩凝など"},
      {"illnesses 7 in band 23", TermTopic::Illnesses, 7, 316, "湿邪・寒邪"},
      {"illnesses 8 leaves band 22 empty", TermTopic::Illnesses, 8, 311, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TermText(c.topic, c.situation, c.L), c.text) << c.name;
}

TEST(TermText, SituationOutsideTheListGivesNothing) {
  // 320 lies inside a band where a valid situation such as wind 3 gives 立春, so the empty result
  // comes from the situation and not from the longitude.
  for (int situation : {0, 9, -1})
    for (TermTopic t : {TermTopic::Wind, TermTopic::Suitability, TermTopic::Evils, TermTopic::Illnesses})
      EXPECT_EQ(TermText(t, situation, 320), "") << situation;
  // Commentary ignores the situation, so even 99 gives the full remark.
  EXPECT_EQ(TermText(TermTopic::Commentary, 99, 335), kRainWater);
}

TEST(MoonCommentary, AtItsBandEdges) {
  struct Case {
    const char* name;
    double P;
    double A;
    const char* text;
  };
  // P is the lit percentage and A the moon's age; 14.75 separates waxing from waning and belongs
  // to neither. The limits 1, 20, 50, 70, 90, 99 and 100 give nothing where they are tested, while
  // 0 still counts as new moon. Age plays no part below 1 or above 99 percent, so 99.5 at age 3 is
  // a full moon. The 90 percent split exists for the waning side: 80 at age 20 carries the warning
  // and 95 does not.
  const Case cases[] = {
      {"new moon whatever the age", 0.5, 29, "新月です。正気最衰。逆風、寒温不適重なると危険。"},
      {"new moon at age 0", 0, 0, "新月です。正気最衰。逆風、寒温不適重なると危険。"},
      {"1 percent is no band", 1, 2, ""},
      {"thin waxing", 1.0001, 2, "↑　正気衰。"},
      {"thin waxing to 20", 19.9999, 5, "↑　正気衰。"},
      {"20 percent waxing", 20, 5, ""},
      {"waxing 20 to 50 says nothing", 30, 10, ""},
      {"waning 1 to 50", 30, 20, "↓　正気衰。"},
      {"waning just above 1", 1.0001, 28, "↓　正気衰。"},
      {"50 percent", 50, 20, ""},
      {"half waxing", 60, 10, "↑"},
      {"half waning", 60, 20, "↓"},
      {"age 14.75 is neither half", 60, 14.75, ""},
      {"70 percent", 70, 10, ""},
      {"full waxing", 80, 10, "↑　正気盛"},
      {"full waxing to 99", 98.9999, 14, "↑　正気盛"},
      {"waning below 90", 80, 20, "↓　正気盛だが下降していくので注意"},
      {"90 percent waning", 90, 20, ""},
      {"waning above 90", 95, 20, "↓　正気盛"},
      {"99 percent", 99, 15, ""},
      {"full moon", 99.5, 3, "満月です。正気充実。"},
      {"100 percent", 100, 15, ""},
      {"not a number", kNan, 10, ""},
      {"age not a number", 60, kNan, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MoonCommentary(c.P, c.A), c.text) << c.name;
}

}  // namespace
}  // namespace orrindel
