/*
 * Checks the chain from stored texts to a record number. A weather verdict and a timeliness answer
 * each become a code plus a marker action, and these two codes with a moon code select a record
 * from 1 to 22. An empty optional means that nothing matched, whereas kNotChosen is itself a code
 * that the later steps take as input.
 */
#include "grellion2/overall.h"

#include <gtest/gtest.h>

#include <set>

namespace grellion2 {
namespace {

QString Padded(const char* text, int blanks) { return QString::fromUtf8(text) + QString(blanks, QLatin1Char(' ')); }

// Trailing blanks are part of the match: 実風 with ten gives code 1, with nine neither code nor
// marker.
TEST(WindCodeOf, OnlyTheSixVerdictsAsStored) {
  const struct {
    QString text;
    std::optional<int> code;
    MarkerAction marker;
  } cases[] = {
      {Padded("虚風", 10), 0, MarkerAction::Start},
      {Padded("実風", 10), 1, MarkerAction::Stop},
      {Padded("朝晩虚風昼実風", 0), 2, MarkerAction::Restart},
      {Padded("朝晩虚風", 6), 2, MarkerAction::Restart},
      {Padded("実風、邪気強い", 0), 3, MarkerAction::Stop},
      {Padded("実風？虚風？", 0), kNotChosen, MarkerAction::Stop},
      // Not as stored: no code, no marker.
      {Padded("虚風", 0), {}, MarkerAction::None},
      {Padded("実風", 9), {}, MarkerAction::None},
      {Padded("", 14), {}, MarkerAction::None},
      {QString(), {}, MarkerAction::None},
  };
  for (const auto& c : cases) {
    const CodeReading r = WindCodeOf(c.text);
    // The closing bar makes trailing blanks visible in a failure message.
    EXPECT_EQ(r.code, c.code) << c.text.toStdString() << "|";
    EXPECT_EQ(r.marker, c.marker) << c.text.toStdString() << "|";
  }
}

TEST(TimelinessCodeOf, AnswersAndTheEmptyField) {
  EXPECT_EQ(TimelinessCodeOf(QStringLiteral("失時之和")).code, 0);
  EXPECT_EQ(TimelinessCodeOf(QStringLiteral("失時之和")).marker, MarkerAction::Start);
  EXPECT_EQ(TimelinessCodeOf(QStringLiteral("得時之和")).code, 1);
  EXPECT_EQ(TimelinessCodeOf(QStringLiteral("得時之和")).marker, MarkerAction::None);
  // A null string counts as unanswered here and stops the marker, while WindCodeOf gives no code
  // for it.
  EXPECT_EQ(TimelinessCodeOf(QString()).code, kNotChosen);
  EXPECT_EQ(TimelinessCodeOf(QString()).marker, MarkerAction::Stop);
  EXPECT_EQ(TimelinessCodeOf(QStringLiteral("得時之和 ")).code, std::nullopt);
}

TEST(OverallRecordFor, TheRuleTable) {
  // Must differ from kNotChosen, or the rows that expect no record without an answer would also be
  // tried with 0 and 1.
  constexpr int kAnyAnswer = -1;  // the case holds for both answers and for none
  const struct {
    int wind;
    int moon;
    int timeliness;
    std::optional<int> record;
  } cases[] = {
      {0, 0, 0, 1},    {0, 0, 1, 2},    {0, 1, kAnyAnswer, 3},  {1, 0, kAnyAnswer, 4},  {1, 1, kAnyAnswer, 5},
      {0, 2, kAnyAnswer, 6},  {1, 2, kAnyAnswer, 7},  {1, 4, kAnyAnswer, 8},  {0, 4, kAnyAnswer, 9},
      {2, 0, 0, 10},   {2, 0, 1, 11},   {2, 1, kAnyAnswer, 12}, {2, 2, kAnyAnswer, 13}, {2, 4, kAnyAnswer, 14},
      {3, 0, kAnyAnswer, 15}, {3, 1, kAnyAnswer, 16}, {3, 2, kAnyAnswer, 17}, {3, 4, kAnyAnswer, 18},
      {1, 3, kAnyAnswer, 19}, {0, 3, kAnyAnswer, 20}, {2, 3, kAnyAnswer, 21}, {3, 3, kAnyAnswer, 22},
      // (0, 0) and (2, 0) need an answer.
      {0, 0, kNotChosen, {}}, {2, 0, kNotChosen, {}},
      // No weather chosen: no rule.
      {kNotChosen, 2, 1, {}}, {kNotChosen, 0, 0, {}},
  };
  for (const auto& c : cases) {
    for (int h : c.timeliness == kAnyAnswer ? std::vector<int>{0, 1, kNotChosen} : std::vector<int>{c.timeliness})
      EXPECT_EQ(OverallRecordFor(c.wind, c.moon, h), c.record) << c.wind << c.moon << h;
  }
}

TEST(OverallRecordFor, ReachesRecordsOneToTwentyTwoAndNeverTwentyThree) {
  std::set<int> reached;
  for (int w = 0; w <= 3; ++w)
    for (int m = 0; m <= 4; ++m)
      for (int h : {0, 1}) {
        const auto record = OverallRecordFor(w, m, h);
        ASSERT_TRUE(record.has_value()) << w << m << h;
        reached.insert(*record);
      }
  // The 40 inputs collapse to 22 records: 18 wind and moon pairs ignore the answer, and (0, 0) and
  // (2, 0) give two each. With 22 distinct integers, a minimum of 1 and a maximum of 22 leave no
  // gap.
  EXPECT_EQ(reached.size(), 22u);
  EXPECT_EQ(*reached.begin(), 1);
  EXPECT_EQ(*reached.rbegin(), 22);
}

// 0 is a real choice for either argument, so only kNotChosen may cause a prompt.
TEST(OverallPrompt, AsksForWhatIsMissing) {
  EXPECT_EQ(OverallPrompt(kNotChosen, kNotChosen), QStringLiteral("現在の気象と「時之和」を選択してください"));
  EXPECT_EQ(OverallPrompt(1, kNotChosen), QStringLiteral("「時之和」を選択してください"));
  EXPECT_EQ(OverallPrompt(kNotChosen, 0), QStringLiteral("現在の気象を選択してください"));
  EXPECT_EQ(OverallPrompt(0, 1), std::nullopt);
}

}  // namespace
}  // namespace grellion2
