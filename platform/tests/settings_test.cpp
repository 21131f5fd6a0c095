#include "platform/settings.h"

#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

namespace platform::settings {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  testsupport::TempSettings store;
};

TEST_F(SettingsTest, RoundTripInAnyLetterCase) {
  Write("COMBO", QStringLiteral("大阪"));
  EXPECT_EQ(Read("combo"), QStringLiteral("大阪"));
  Write("oukei", "300");
  EXPECT_EQ(Read("OUKEI"), "300");
  EXPECT_EQ(Read("Oukei"), "300");
}

TEST_F(SettingsTest, MissingKeyReadsEmpty) { EXPECT_EQ(Read("never-written"), QString()); }

TEST_F(SettingsTest, FirstRunDefaultsExactly) {
  WriteFirstRunDefaults();
  const std::pair<const char*, const char*> expected[] = {
      {"keido", "135.29"}, {"ido", "34.39"},        {"COMBO", "大阪"},      {"COMBO2", "立春"},
      {"COMBO3", "神戸"},  {"jst", "2451075.5"},     {"oukei", "315"},       {"SITIJUNIKOU", "JAPAN"},
      {"MOONR", "10"},     {"MOONY", "40"},          {"MOONG", "90"},        {"PASSWOR04", "15457483"},
      {"PASSWORD3", "140"}, {"hyoji", "0"},          {"end-iti", "1"},       {"ClientLeft", "165"},
      {"ClientTop", "165"}, {"form-little-size", "2"}, {"SEKKI", "2"},      {"sinmoon", "1"},
      {"manmoon", "99"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(Read(key), QString::fromUtf8(text)) << key;
}

TEST_F(SettingsTest, DefaultsPutBackOverAUsedStore) {
  WriteFirstRunDefaults();
  Write("oukei", "300");
  Write("COMBO2", QStringLiteral("大寒"));
  Write("MOONR", "15");
  EnsureFirstRun();  // already set up: changes nothing
  EXPECT_EQ(Read("MOONR"), "15");
  WriteFirstRunDefaults();
  EXPECT_EQ(Read("oukei"), "315");
  EXPECT_EQ(Read("COMBO2"), QStringLiteral("立春"));
  EXPECT_EQ(Read("MOONR"), "10");
}

TEST_F(SettingsTest, TypedReadersFallBackToTheDefault) {
  Write("keido", "abc");
  Write("MOONR", "70000");
  Write("MOONY", "40.5");
  Write("ido", "35.5");
  EXPECT_FLOAT_EQ(ReadSingle("keido"), 135.29f);  // not a number
  EXPECT_EQ(ReadInt16("MOONR"), 10);              // beyond 16 bits
  EXPECT_EQ(ReadInt16("MOONY"), 40);              // halves to even
  EXPECT_FLOAT_EQ(ReadSingle("ido"), 35.5f);
  EXPECT_EQ(ReadInt16("MOONG"), 90);              // missing
  EXPECT_EQ(ReadInt16("no-default"), 0);
  // Many reads through one opening give the same values.
  const Reader many;
  EXPECT_FLOAT_EQ(many.readSingle("KEIDO"), 135.29f);
  EXPECT_EQ(many.readInt16("moonr"), 10);
  EXPECT_EQ(many.readInt16("MOONY"), 40);
  EXPECT_FLOAT_EQ(many.readSingle("ido"), 35.5f);
  EXPECT_EQ(many.readInt16("MOONG"), 90);
  EXPECT_EQ(many.readInt32("no-default"), 0);
  EXPECT_EQ(many.readDouble("SEKKI"), 2);
  EXPECT_EQ(many.read("keido"), "abc");
}

TEST_F(SettingsTest, ThemeColourFromItsStoredDouble) {
  WriteFirstRunDefaults();
  EXPECT_EQ(ColorFromStored(ReadDouble("PASSWOR04")), QColor(0xCB, 0xDC, 0xEB));
  Write("PASSWOR04", QString::number(static_cast<double>(kButtonFace), 'f', 0));
  EXPECT_EQ(Read("PASSWOR04"), "-2147483633");
  EXPECT_EQ(ColorFromStored(ReadDouble("PASSWOR04")), VbColor(0x8000000F));
  Write("PASSWOR04", "255.9");  // the integer part: red
  EXPECT_EQ(ColorFromStored(ReadDouble("PASSWOR04")), QColor(255, 0, 0));
}

}  // namespace
}  // namespace platform::settings
