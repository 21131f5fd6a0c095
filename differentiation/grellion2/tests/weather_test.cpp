/*
 * Checks how the texts picked in the weather and climate lists are turned into a table column, a
 * colour or a timeliness answer. The lookups go by the text itself, so a prompt or a label from
 * another list gives an empty optional, and an unmatched verdict falls back to the button text
 * colour.
 */
#include "grellion2/weather.h"

#include "platform/look.h"
#include "records/layouts.h"

#include <gtest/gtest.h>

namespace grellion2 {
namespace {

TEST(WeatherColumn, TheListSelectsTheTablesColumns) {
  const QStringList choices = WeatherChoices();
  ASSERT_EQ(choices.size(), 11);
  // Position and column agree only for these ten entries; a column cannot be computed from the
  // index, because the last entry returns to column 5.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(WeatherColumn(choices[i]), i + 1) << i;
  EXPECT_EQ(choices[10], QStringLiteral("雨が降ってから急に寒くなった"));
  EXPECT_EQ(WeatherColumn(choices[10]), 5) << "the eleventh entry repeats the fifth";
  EXPECT_EQ(choices[3], QStringLiteral("天気下り坂で寒い"));
  EXPECT_EQ(choices[6], QStringLiteral("よく晴れて、日中暖かく、朝晩寒い（涼しい）"));
  // The editors' longer fourth label is no entry of this list.
  EXPECT_EQ(WeatherColumn(QString::fromUtf8(records::kWeatherKinds[3].data(), records::kWeatherKinds[3].size())),
            std::nullopt);
  EXPECT_EQ(WeatherColumn(QStringLiteral("現在の気象を以下より選択して下さい")), std::nullopt);
}

// VbColor takes blue-green-red order, so 0x0000FF is red. Without its ten blanks 虚風 is not
// recognised.
TEST(EightWindColour, GreenForRealRedForVoidAsStored) {
  const QString blanks(10, QLatin1Char(' '));
  EXPECT_EQ(EightWindColour(QStringLiteral("実風") + blanks), platform::VbColor(0x008000));
  EXPECT_EQ(EightWindColour(QStringLiteral("虚風") + blanks), platform::VbColor(0x0000FF));
  EXPECT_EQ(EightWindColour(QStringLiteral("虚風")), ButtonTextColour());
  EXPECT_EQ(EightWindColour(QStringLiteral("朝晩虚風昼実風")), ButtonTextColour());
}

TEST(TimelinessAnswerOf, TheTwoAnswers) {
  const QStringList answers = ClimateAnswers();
  // The answers are indexed below, so a wrong count must end the test first.
  ASSERT_EQ(answers.size(), 2);
  const auto usual = TimelinessAnswerOf(answers[0]);
  ASSERT_TRUE(usual.has_value());
  EXPECT_EQ(usual->text, QStringLiteral("得時之和"));
  EXPECT_EQ(usual->colour, platform::VbColor(0x008000));
  EXPECT_TRUE(usual->stopMarker);
  const auto unusual = TimelinessAnswerOf(answers[1]);
  ASSERT_TRUE(unusual.has_value());
  EXPECT_EQ(unusual->text, QStringLiteral("失時之和"));
  EXPECT_EQ(unusual->colour, platform::VbColor(0x0000C0));
  EXPECT_FALSE(unusual->stopMarker);
  EXPECT_FALSE(TimelinessAnswerOf(ClimatePrompt()).has_value());
}

}  // namespace
}  // namespace grellion2
