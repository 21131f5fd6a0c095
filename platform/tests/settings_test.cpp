#include "platform/settings.h"

#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>

#include <gtest/gtest.h>

namespace platform::settings {
namespace {

// Every key the first run sets, with its text.
const std::pair<const char*, const char*> kFirstRun[] = {
    {"keido", "135.29"}, {"ido", "34.39"},        {"COMBO", "大阪"},      {"COMBO2", "立春"},
    {"COMBO3", "神戸"},  {"jst", "2451075.5"},     {"oukei", "315"},       {"SITIJUNIKOU", "JAPAN"},
    {"MOONR", "10"},     {"MOONY", "40"},          {"MOONG", "90"},        {"PASSWOR04", "15457483"},
    {"PASSWORD3", "140"}, {"hyoji", "0"},          {"end-iti", "1"},       {"ClientLeft", "165"},
    {"ClientTop", "165"}, {"form-little-size", "2"}, {"SEKKI", "2"},      {"sinmoon", "1"},
    {"manmoon", "99"},
};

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
  for (const auto& [key, text] : kFirstRun) EXPECT_EQ(Read(key), QString::fromUtf8(text)) << key;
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

const Entries kTokyo{{"keido", "139.8"}, {"ido", "35.7"}, {"COMBO", QStringLiteral("東京")}};

// A write of several keys tells whether the file took them all. A save the user asked for
// that did not land is taken back whole: the program reads what the file holds, not the
// change it could not store.
TEST_F(SettingsTest, AWriteTellsWhetherTheFileTookIt) {
  const struct {
    const char* name;
    std::function<void(const QString& file)> meet;  // what befalls the file before the write
    bool lands;
    const char* place;  // what the program reads after the save
  } cases[] = {
      {"a writable folder", [](const QString&) {}, true, "東京"},
      // Qt finds the file malformed as it writes it, and its status then tells nothing more.
      {"lines edited by hand that Qt cannot read",
       [](const QString& file) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::Append));
         f.write("[startup\nno equals sign\n");
       },
       true, "東京"},
      {"the file's path taken by a folder",
       [](const QString& file) {
         ASSERT_TRUE(QFile::remove(file));
         ASSERT_TRUE(QDir().mkdir(file));
       },
       false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempSettings own;
    WriteFirstRunDefaults();
    ASSERT_EQ(Read("COMBO"), QStringLiteral("大阪"));
    c.meet(QDir(own.folder()).filePath("vornleaf.ini"));
    EXPECT_EQ(Write(kTokyo), c.lands);
    EXPECT_EQ(Write("COMBO", QStringLiteral("京都")), c.lands);
    EXPECT_EQ(Read("COMBO"), QStringLiteral("京都")) << "the program's own write serves its reads";
    testsupport::Recorders quiet;
    EXPECT_EQ(Save(kTokyo, QStringLiteral("設定")), c.lands);
    EXPECT_EQ(Read("COMBO"), QString::fromUtf8(c.place ? c.place : "京都"));
  }
}

// Writes the programs make on their own say nothing; a save the user asked for that does not
// land says so once, naming the file, cut short when its path is long.
TEST_F(SettingsTest, ASaveThatDoesNotLandSaysSoOnceNamingTheFile) {
  testsupport::Recorders r;
  const auto message = [](const QString& shown) {
    return QStringLiteral("設定を保存できませんでした。\n設定ファイルに書き込めません：\n%1").arg(shown);
  };
  {
    testsupport::UnwritableSettings unwritable;
    EnsureFirstRun();
    EXPECT_FALSE(Write("COMBO", QStringLiteral("京都")));
    EXPECT_TRUE(r.messages.messages.isEmpty());
    EXPECT_FALSE(Save(kTokyo, QStringLiteral("設定")));
    EXPECT_EQ(r.messages.messages, QStringList{message(unwritable.fileName())});
  }

  // A folder deep enough that the path of the file runs past 200 characters.
  QString deep = store.folder();
  while (deep.size() < 200) deep += QLatin1Char('/') + QString(40, QLatin1Char('d'));
  ASSERT_TRUE(QDir().mkpath(deep));
  const QString taken = deep + QStringLiteral("/settings");
  QFile plain(taken);
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  UseFolder(taken);
  const QString file = FileName();
  ASSERT_GT(file.size(), 200);
  r.messages.messages.clear();
  EXPECT_FALSE(Save(kTokyo, QStringLiteral("設定")));
  EXPECT_EQ(r.messages.messages, QStringList{message(file.left(200) + QChar(0x2026))});
  UseFolder(store.folder());

  r.messages.messages.clear();
  EXPECT_TRUE(Save(kTokyo, QStringLiteral("設定")));
  EXPECT_TRUE(r.messages.messages.isEmpty());
  EXPECT_EQ(Read("COMBO"), QStringLiteral("東京"));
}

// Puts the text in the settings file as another program would, past this program's store.
void WriteFileAsAnotherProgram(const QString& fileName, const QByteArray& text) {
  QFile f(fileName);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << fileName.toStdString();
  f.write(text);
}

// A program whose settings folder cannot be written runs on its first-run values and on what it
// set itself, through every reader, until a write of the key lands; a save the user asked for
// that could not land is kept nowhere.
TEST_F(SettingsTest, WritesTheStoreCannotKeepServeTheProgramsReads) {
  testsupport::Recorders quiet;
  testsupport::UnwritableSettings unwritable;
  EnsureFirstRun();
  for (const auto& [key, text] : kFirstRun) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Read(key), QString::fromUtf8(text));
    EXPECT_EQ(Reader().read(QString::fromLatin1(key).toUpper()), QString::fromUtf8(text));
  }
  EXPECT_EQ(Read("never-written"), QString());

  // The hub's year start at every start: the typed readers take it, not the first-run 315.
  EXPECT_FALSE(Write("oukei", "300"));
  EXPECT_EQ(Read("OUKEI"), "300");
  EXPECT_EQ(ReadSingle("oukei"), 300.0f);
  EXPECT_EQ(ReadInt16("oukei"), 300);
  EXPECT_EQ(ReadInt32("oukei"), 300);
  EXPECT_EQ(ReadDouble("oukei"), 300.0);
  const Reader many;
  EXPECT_EQ(many.readSingle("Oukei"), 300.0f);
  EXPECT_EQ(many.readInt16("ido"), 34);

  EXPECT_FALSE(Save({{"oukei", "315"}, {"COMBO", QStringLiteral("東京")}, {"MOONR", "12"}}, QStringLiteral("設定")));
  EXPECT_TRUE(unwritable.toldOnce(quiet.messages.messages));
  EXPECT_EQ(Read("oukei"), "300");
  EXPECT_EQ(Read("COMBO"), QStringLiteral("大阪"));
  EXPECT_EQ(Read("MOONR"), "10");
  EXPECT_EQ(ReadInt16("MOONR"), 10);

  // The folder becomes writable: a kept key written again lands in the file and is read from
  // there from then on; a kept key not written again is still served as the program set it.
  const QString folder = QFileInfo(unwritable.fileName()).path();
  ASSERT_TRUE(QFile::remove(folder));
  ASSERT_TRUE(QDir().mkdir(folder));
  EXPECT_TRUE(Write("OUKEI", "320"));
  {
    QSettings file(unwritable.fileName(), QSettings::IniFormat);
    EXPECT_EQ(file.value("startup/oukei").toString(), "320");
  }
  WriteFileAsAnotherProgram(unwritable.fileName(), "[startup]\noukei=299.5\nkeido=140\n");
  EXPECT_EQ(Read("oukei"), "299.5");
  EXPECT_EQ(ReadDouble("oukei"), 299.5);
  EXPECT_EQ(Read("keido"), "135.29");
}

// A store that takes the writes keeps nothing beside its file: what another program saves
// is what this one reads.
TEST_F(SettingsTest, AWritableStoreKeepsNothingBesideTheFile) {
  WriteFirstRunDefaults();
  EXPECT_TRUE(Write("oukei", "300"));
  EXPECT_TRUE(Write({{"COMBO", QStringLiteral("京都")}, {"keido", "135.75"}}));
  WriteFileAsAnotherProgram(QDir(store.folder()).filePath("vornleaf.ini"),
                            "[startup]\nido=35.5\ncombo=\xe6\x9d\xb1\xe4\xba\xac\n");
  EXPECT_EQ(Read("oukei"), QString());
  EXPECT_EQ(ReadSingle("oukei"), 315.0f);
  EXPECT_EQ(Read("COMBO"), QStringLiteral("東京"));
  EXPECT_EQ(Read("keido"), QString());
  EXPECT_EQ(Reader().read("ido"), "35.5");

  // What a store that could not be written kept goes with it.
  {
    testsupport::UnwritableSettings unwritable;
    EXPECT_FALSE(Write("oukei", "300"));
    EXPECT_EQ(Read("oukei"), "300");
  }
  EXPECT_EQ(Read("oukei"), QString());
}

}  // namespace
}  // namespace platform::settings
