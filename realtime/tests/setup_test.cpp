/*
 * Checks the way of the setup values in both directions. PlanSetupSave turns the typed input into
 * an ordered list of key and text pairs or a refusal, StoreSetup carries out a plan that was not
 * refused, and LoadSetupValues reads the store back in the form the window shows.
 */
#include "realtime/setup.h"

#include "platform/look.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace st = platform::settings;

// The map loses the order of the writes, and a repeated key would keep its last value, so order
// and number are checked on the list itself.
std::map<QString, QString> writesOf(const orrindel::SetupSave& save) {
  std::map<QString, QString> m;
  for (const auto& [k, v] : save.writes) m[k] = v;
  return m;
}

// A complete input that is accepted; each test changes only the fields it is about.
orrindel::SetupInput typical() {
  orrindel::SetupInput in;
  in.longitude = QStringLiteral("135.44");
  in.latitude = QStringLiteral("35.01");
  in.place = QStringLiteral("京都");
  in.moonRed = QStringLiteral("10");
  in.moonYellow = QStringLiteral("40");
  in.moonGreen = QStringLiteral("90");
  in.termMethod = 2;
  in.themeColour = 0xEBDCCB;
  return in;
}

TEST(SetupSave, StoresTextsAsTypedAndThresholdsRoundedHalfToEven) {
  auto in = typical();
  in.longitude = QStringLiteral(" 135.4400");
  in.place = QStringLiteral("どこか遠く");
  // Both values lie halfway: 10.5 goes down to 10 and 11.5 up to 12, where rounding half up would
  // give 11 for the first.
  in.moonRed = QStringLiteral("10.5");
  in.moonYellow = QStringLiteral("11.5");
  in.alwaysOnTop = true;
  const auto save = orrindel::PlanSetupSave(in);
  ASSERT_TRUE(save.refusal.isEmpty());
  ASSERT_EQ(save.writes.size(), 10u);
  EXPECT_EQ(save.writes.front().first, QStringLiteral("keido"));
  EXPECT_EQ(save.writes.back().first, QStringLiteral("PASSWOR04"));
  auto w = writesOf(save);
  EXPECT_EQ(w["keido"], QStringLiteral(" 135.4400"));
  EXPECT_EQ(w["ido"], QStringLiteral("35.01"));
  EXPECT_EQ(w["COMBO"], QStringLiteral("どこか遠く"));
  EXPECT_EQ(w["MOONR"], QStringLiteral("10"));
  EXPECT_EQ(w["MOONY"], QStringLiteral("12"));
  EXPECT_EQ(w["MOONG"], QStringLiteral("90"));
  EXPECT_EQ(w["hyoji"], QStringLiteral("1"));
  EXPECT_EQ(w["end-iti"], QStringLiteral("0"));
  EXPECT_EQ(w["SEKKI"], QStringLiteral("2"));
  // The colour 0xEBDCCB as a decimal number.
  EXPECT_EQ(w["PASSWOR04"], QStringLiteral("15457483"));
}

TEST(SetupSave, ButtonFaceStoresAsItsSignedValueAndNoTermOptionKeepsTheStoredMethod) {
  auto in = typical();
  in.themeColour = platform::kButtonFace;
  in.termMethod = 0;
  auto w = writesOf(orrindel::PlanSetupSave(in));
  // 0x8000000F read as a signed 32-bit number: -2147483648 + 15.
  EXPECT_EQ(w["PASSWOR04"], QStringLiteral("-2147483633"));
  // Uses count, since indexing the map would insert an empty entry and hide that the key is
  // missing.
  EXPECT_EQ(w.count("SEKKI"), 0u);
}

TEST(SetupSave, RefusesWhatDoesNotReadAsANumber) {
  struct Case {
    const char* name;
    // A pointer to member, so each case spoils one field of an otherwise good input and the
    // refusal can have no other cause.
    QString orrindel::SetupInput::*field;
    const char* text;
  };
  using In = orrindel::SetupInput;
  // The two numeric texts fail by range: 40000 is above 32767, and 1e39 is above the
  // single-precision limit of about 3.4e38.
  for (const Case& c : {Case{"letters_in_longitude", &In::longitude, "東経135"}, Case{"empty_latitude", &In::latitude, ""},
                        Case{"lone_minus_latitude", &In::latitude, "-"}, Case{"red_word", &In::moonRed, "ten"},
                        Case{"yellow_beyond_16_bits", &In::moonYellow, "40000"},
                        Case{"green_empty", &In::moonGreen, ""}, Case{"longitude_beyond_single", &In::longitude, "1e39"}}) {
    auto in = typical();
    in.*c.field = QString::fromUtf8(c.text);
    const auto save = orrindel::PlanSetupSave(in);
    EXPECT_FALSE(save.refusal.isEmpty()) << c.name;
    EXPECT_TRUE(save.writes.empty()) << c.name;
  }
}

TEST(SetupLoad, ShowsTheStoreInTheWindowsForms) {
  testsupport::TempSettings store;
  // The defaults go in first, so the keys not overwritten below show their first-run values.
  st::WriteFirstRunDefaults();
  st::Write(QStringLiteral("keido"), QStringLiteral("135.123456789"));
  st::Write(QStringLiteral("ido"), QStringLiteral("北緯"));  // not a number: the default
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("3"));
  st::Write(QStringLiteral("MOONY"), QStringLiteral("40.5"));
  st::Write(QStringLiteral("PASSWOR04"), QStringLiteral("15457483.9"));
  const auto v = orrindel::LoadSetupValues();
  EXPECT_EQ(v.longitude, QStringLiteral("135.1235"));
  EXPECT_EQ(v.latitude, QStringLiteral("34.39"));
  EXPECT_EQ(v.place, QStringLiteral("大阪"));
  // The stored 3 matches no option, so it loads as 0, the value that leaves the stored method
  // alone when saved.
  EXPECT_EQ(v.termMethod, 0);
  EXPECT_EQ(v.moonRed, 10);
  // 40.5 rounds half to even here too.
  EXPECT_EQ(v.moonYellow, 40);
  EXPECT_EQ(v.pentadSet, QStringLiteral("JAPAN"));
  EXPECT_EQ(v.themeColour, 0xEBDCCB);
}

TEST(ThemeColourValue, IntegerPartAsASigned32BitColour) {
  EXPECT_EQ(orrindel::ThemeColourValue(15457483.7), 15457483);
  EXPECT_EQ(orrindel::ThemeColourValue(-2147483633.0), platform::kButtonFace);
  // The integer part is taken downwards, so -0.5 gives -1 and not 0.
  EXPECT_EQ(orrindel::ThemeColourValue(-0.5), -1);
  // 2 to the power 32 does not fit a signed 32-bit number and falls back to the button face.
  EXPECT_EQ(orrindel::ThemeColourValue(4294967296.0), platform::kButtonFace);
}

TEST(SetupSave, StoreWritesNothingWhenRefused) {
  testsupport::TempSettings store;
  orrindel::SetupSave refused;
  // The plan holds a write as well as a refusal, which shows that the refusal alone stops the
  // store.
  refused.writes.emplace_back(QStringLiteral("keido"), QStringLiteral("1"));
  refused.refusal = QStringLiteral("no");
  EXPECT_FALSE(orrindel::StoreSetup(refused));
  EXPECT_EQ(st::Read(QStringLiteral("keido")), QString());
  EXPECT_TRUE(orrindel::StoreSetup(orrindel::PlanSetupSave(typical())));
  EXPECT_EQ(st::Read(QStringLiteral("COMBO")), QStringLiteral("京都"));
}

}  // namespace
