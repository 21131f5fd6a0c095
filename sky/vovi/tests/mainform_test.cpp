#include "windowfixture.h"

#include "skycore/moment.h"
#include "skycore/tick.h"

#include <QFontMetrics>
#include <QImage>

#include <tuple>

namespace {

using vovi::北斗日月五星表示;

// (enabled, interval) of Timer1 and Timer2.
using TimerState = std::tuple<bool, int, bool, int>;
TimerState Timers(const 北斗日月五星表示& w) {
  return {w.Timer1.enabled(), w.Timer1.interval(), w.Timer2.enabled(), w.Timer2.interval()};
}

std::vector<QColor> ModeColours(const 北斗日月五星表示& w) {
  return {platform::BackColor(w.Command20), platform::BackColor(w.Command21), platform::BackColor(w.Command22)};
}

const QColor kChosen = platform::VbColor(0xC0FFFF);
const QColor kGrey = platform::VbColor(0xC0C0C0);

// Before the first tick: the design's date and time, the settings' place in whole degrees,
// zone 9, the live timer waiting a second, the first mode button lit and the pictures empty.
TEST_F(SkyWindowTest, StartsLiveWithTheSettingsPlace) {
  writeDefaults();
  北斗日月五星表示& w = open({2024, 6, 21, 20, 0, 0, 0});
  EXPECT_EQ(dateTexts(w), (QStringList{"1998", "1", "1", "20", "0"}));
  EXPECT_EQ(w.Text2->text(), "135.29");
  EXPECT_EQ(w.Text3->text(), "34.39");
  EXPECT_EQ(w.Text14->text(), "9");
  EXPECT_EQ(w.Combo1->currentText(), "大阪");
  EXPECT_EQ(w.keido, 135);
  EXPECT_EQ(w.ido, 34);
  EXPECT_EQ(w.jisa, 9);
  EXPECT_EQ(Timers(w), TimerState(true, 0, true, 1000));
  EXPECT_FALSE(w.Timer1.running());
  EXPECT_TRUE(w.Timer2.running());
  EXPECT_EQ(platform::BackColor(w.Command20), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command21), platform::VbColor(platform::kButtonFace));
  EXPECT_TRUE(w.Picture1->picture().isNull());
  EXPECT_TRUE(w.Picture2->picture().isNull());
  EXPECT_TRUE(w.Picture8->picture().isNull());
  EXPECT_FALSE(w.lastTick);
  EXPECT_EQ(w.windowTitle(), "日月・五星・北辰・vovi");
}

// An empty store: longitude and latitude "1", computed at 1° E and 1° N, no place name.
TEST_F(SkyWindowTest, EmptySettings) {
  北斗日月五星表示& w = open({2024, 6, 21, 20, 0, 0, 0});
  EXPECT_EQ(w.Text2->text(), "1");
  EXPECT_EQ(w.Text3->text(), "1");
  EXPECT_EQ(w.Combo1->currentText(), "");
  w.Timer2_Timer();
  ASSERT_TRUE(w.lastTick);
  EXPECT_EQ(w.lastTick->keido, 1);
  EXPECT_EQ(w.lastTick->ido, 1);
  EXPECT_EQ(w.Text19->text(), "1");
}

// Settings and typed texts that do not read as 16-bit whole numbers are shown but not used:
// the tick keeps the last place it could read, and every field still shows a number.
TEST_F(SkyWindowTest, PlaceTextsThatAreNoNumbersAreNotUsed) {
  writePlace("東経", "-", "どこか");
  北斗日月五星表示& w = open({2024, 6, 21, 20, 0, 0, 0});
  EXPECT_EQ(w.Text2->text(), "東経");
  EXPECT_EQ(w.Text3->text(), "-");
  EXPECT_EQ(w.keido, 135);
  EXPECT_EQ(w.ido, 35);

  struct Case {
    const char* longitude;
    const char* latitude;
    double keido, ido;
    const char* pole;
  };
  const Case cases[] = {
      {"139.8", "34.39", 140, 34, "34.39"},
      {"135.5", "34.5", 136, 34, "34.5"},  // halves to the even degree
      {"abc", "", 136, 1, "1"},           // an emptied latitude becomes "1"
      {"40000", "1e9", 136, 1, "1"},      // outside 16 bits
      {"-12", "-33.9", -12, -34, "-33.9"},
  };
  for (const Case& c : cases) {
    w.Text2->setText(QString::fromUtf8(c.longitude));
    w.Text3->setText(QString::fromUtf8(c.latitude));
    w.Timer2_Timer();
    ASSERT_TRUE(w.lastTick);
    EXPECT_EQ(w.lastTick->keido, c.keido) << c.longitude;
    EXPECT_EQ(w.lastTick->ido, c.ido) << c.latitude;
    EXPECT_EQ(w.Text19->text(), QString::fromUtf8(c.pole)) << c.latitude;
    for (QLineEdit* box : w.findChildren<QLineEdit*>())
      EXPECT_FALSE(box->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << box->objectName().toStdString();
  }
}

// The zone field: 8 and 9 are taken, with the hour set so that both mean 20:00 Japan time;
// any other zone, typed or stepped, is refused with a message and the field keeps its zone.
TEST_F(SkyWindowTest, ZoneField) {
  北斗日月五星表示& w = open({2024, 6, 21, 20, 0, 0, 0});
  struct Case {
    const char* typed;  // nullptr: the ▲ (+1) or ▼ (-1) button of `step`
    int step;
    const char* zoneAfter;
    int jisa;
    const char* hourAfter;
    bool refused;
  };
  const Case cases[] = {
      {"8", 0, "8", 8, "19", false},
      {nullptr, +1, "9", 9, "20", false},
      {"7", 0, "9", 9, "20", true},
      {nullptr, +1, "9", 9, "20", true},  // 10
      {nullptr, -1, "8", 8, "19", false},
      {nullptr, -1, "8", 8, "19", true},  // 7
      {"x", 0, "8", 8, "19", true},
      {"08", 0, "08", 8, "17", false},  // read as 8; only the exact texts set the hour
      {"", 0, "9", 9, "20", false},     // an emptied field is 9 again
  };
  int messages = 0;
  for (const Case& c : cases) {
    if (std::string_view(c.typed ? c.typed : "") == "08") w.Text7->setText(QStringLiteral("17"));
    if (c.typed) w.Text14->setText(QString::fromUtf8(c.typed));
    else if (c.step > 0) w.Command17->click();
    else w.Command18->click();
    const std::string what = c.typed ? c.typed : (c.step > 0 ? "▲" : "▼");
    EXPECT_EQ(w.Text14->text(), QString::fromUtf8(c.zoneAfter)) << what;
    EXPECT_EQ(w.jisa, c.jisa) << what;
    EXPECT_EQ(w.Text7->text(), QString::fromUtf8(c.hourAfter)) << what;
    if (c.refused) ++messages;
    ASSERT_EQ(recorders_.messages.messages.size(), messages) << what;
    if (c.refused) {
      EXPECT_TRUE(recorders_.messages.messages.back().contains(QStringLiteral("時差"))) << what;
    }
  }
}

// Choosing a row writes its texts; the tick computes with its whole degrees and its zone.
TEST_F(SkyWindowTest, PlaceListRows) {
  writeDefaults();
  北斗日月五星表示& w = open({2024, 6, 21, 20, 0, 0, 0});
  struct Case {
    const char* name;
    const char* longitude;
    const char* latitude;
    const char* zone;
    double keido, ido;
    const char* hour;
  };
  const Case cases[] = {
      {"北京", "116.17", "39.56", "8", 116, 40, "19"},
      {"太原（華北）", "112.33", "37.47", "8", 112, 37, "19"},  // the zone stays 8: the hour is not set again
      {"東京", "139.8", "35.7", "9", 140, 36, "20"},
      {"奈良", "135.5", "34.41", "9", 136, 34, "20"},
      {"札幌", "141.21", "43.4", "9", 141, 43, "20"},
      {"那覇", "127.4", "26.13", "9", 127, 26, "20"},
      {"大阪", "135.29", "34.39", "9", 135, 34, "20"},
  };
  for (const Case& c : cases) {
    if (std::string_view(c.name) == "太原（華北）") w.Text7->setText(QStringLiteral("19"));
    const int row = w.Combo1->findText(QString::fromUtf8(c.name));
    ASSERT_GE(row, 0) << c.name;
    choosePlace(w, row);
    EXPECT_EQ(w.Text2->text(), QString::fromUtf8(c.longitude)) << c.name;
    EXPECT_EQ(w.Text3->text(), QString::fromUtf8(c.latitude)) << c.name;
    EXPECT_EQ(w.Text14->text(), QString::fromUtf8(c.zone)) << c.name;
    EXPECT_EQ(w.Text7->text(), QString::fromUtf8(c.hour)) << c.name;
    EXPECT_EQ(w.keido, c.keido) << c.name;
    EXPECT_EQ(w.ido, c.ido) << c.name;
  }
  // Text typed into the list without choosing a row changes nothing.
  w.Combo1->setEditText(QStringLiteral("北京"));
  EXPECT_EQ(w.Text14->text(), "9");
  EXPECT_EQ(w.keido, 135);
}

// Field mode at 北京: zone 8, the hour field 19, and the tick computes 20:00 Japan time.
TEST_F(SkyWindowTest, BeijingInFieldMode) {
  writeDefaults();
  北斗日月五星表示& w = open({2024, 6, 21, 9, 0, 42, 0});
  w.Command21_Click();
  setDate(w, "2024", "6", "21", "12", "15");
  choosePlace(w, w.Combo1->findText(QStringLiteral("北京")));
  EXPECT_EQ(w.Text7->text(), "19");
  w.Timer1_Timer();
  ASSERT_TRUE(w.lastTick);
  const sky::SkyMoment m = w.lastTick->moment;
  EXPECT_EQ(std::tuple(m.year, m.month, m.day, m.hour, m.minute, m.second), std::tuple(2024, 6, 21, 20, 15, 0));
  EXPECT_EQ(w.lastTick->rereadSecond, 42);  // the clock's second for the star and moon-phase steps
  EXPECT_EQ(w.lastTick->keido, 116);
  EXPECT_EQ(w.lastTick->ido, 40);

  // JST２０時 with zone 8 sets the hour field to 20, which is 21:00 Japan time.
  w.Command22_Click();
  w.Timer1_Timer();
  EXPECT_EQ(w.Text7->text(), "20");
  EXPECT_EQ(w.Text8->text(), "0");
  EXPECT_EQ(w.lastTick->moment.hour, 21);
  EXPECT_EQ(w.lastTick->moment.minute, 0);
}

// Each mode button: which timer ticks and the three buttons' colours. 経時変化 after
// JST２０時 keeps the field timer at 20:00 and changes only the colours and Timer2's interval.
TEST_F(SkyWindowTest, ModeButtons) {
  北斗日月五星表示& w = open({2024, 6, 21, 9, 0, 0, 0});
  w.Text7->setText(QStringLiteral("9"));
  struct Step {
    void (北斗日月五星表示::*click)();
    const char* name;
    TimerState timers;
    bool fieldTimerRuns;
    std::vector<QColor> colours;
  };
  const Step steps[] = {
      {&北斗日月五星表示::Command22_Click, "JST２０時", {true, 1000, false, 1000}, true, {kGrey, kGrey, kChosen}},
      {&北斗日月五星表示::Command21_Click, "経時変化", {true, 1000, false, 0}, true, {kGrey, kChosen, kGrey}},
      {&北斗日月五星表示::Command20_Click, "現時刻", {true, 0, true, 1000}, false, {kChosen, kGrey, kGrey}},
      {&北斗日月五星表示::Command21_Click, "経時変化", {true, 1000, true, 0}, true, {kGrey, kChosen, kGrey}},
      {&北斗日月五星表示::Command20_Click, "現時刻", {true, 0, true, 1000}, false, {kChosen, kGrey, kGrey}},
  };
  for (const Step& s : steps) {
    (w.*s.click)();
    EXPECT_EQ(Timers(w), s.timers) << s.name;
    EXPECT_EQ(w.Timer1.running(), s.fieldTimerRuns) << s.name;
    EXPECT_NE(w.Timer1.running(), w.Timer2.running()) << s.name;
    EXPECT_EQ(ModeColours(w), s.colours) << s.name;
  }
  // Only JST２０時 wrote the hour and minute; the other buttons leave the fields.
  EXPECT_EQ(w.Text7->text(), "20");
  w.Text7->setText(QStringLiteral("5"));
  w.Command21_Click();
  EXPECT_EQ(w.Text7->text(), "5");
}

// Live mode writes the clock into the fields as plain numbers in the zone's own time, and
// every step computes the clock's Japan moment: in China at 23:30 on New Year's Eve the fields
// show that evening while the tick is 00:30 on 1 January Japan time.
TEST_F(SkyWindowTest, LiveZoneEightOnNewYearsEve) {
  北斗日月五星表示& w = open({2025, 1, 1, 0, 30, 15, 0});
  w.Text14->setText(QStringLiteral("8"));
  w.Timer2_Timer();
  EXPECT_EQ(dateTexts(w), (QStringList{"2024", "12", "31", "23", "30"}));
  ASSERT_TRUE(w.lastTick);
  const sky::SkyMoment m = w.lastTick->moment;
  EXPECT_EQ(std::tuple(m.year, m.month, m.day, m.hour, m.minute, m.second), std::tuple(2025, 1, 1, 0, 30, 15));
  EXPECT_EQ(w.lastTick->rereadSecond, 15);
  // Before the Great Cold: the row of 2024.
  EXPECT_EQ(w.Text60->text(), "甲辰");

  // The same clock in zone 9 shows Japan's date, without leading zeros.
  w.Text14->setText(QStringLiteral("9"));
  setClock({2025, 1, 1, 0, 30, 15, 0});
  w.Timer2_Timer();
  EXPECT_EQ(dateTexts(w), (QStringList{"2025", "1", "1", "0", "30"}));
}

// The field tick reads the fields with the zone rule and second 0; while a field does not read
// as a whole number the tick keeps the last moment it could read.
TEST_F(SkyWindowTest, FieldTickKeepsTheLastReadableMoment) {
  北斗日月五星表示& w = open({2024, 6, 21, 9, 0, 0, 0});
  w.Command21_Click();
  setDate(w, "2000", "1", "1", "20", "58");
  w.Timer1_Timer();
  ASSERT_TRUE(w.lastTick);
  EXPECT_EQ(w.lastTick->moment.minute, 58);
  w.Text6->setText(QStringLiteral("x"));
  w.Text8->setText(QStringLiteral("10"));
  w.Timer1_Timer();
  EXPECT_EQ(w.lastTick->moment.day, 1);
  EXPECT_EQ(w.lastTick->moment.minute, 58);
  w.Text6->setText(QStringLiteral("2"));
  w.Timer1_Timer();
  EXPECT_EQ(w.lastTick->moment.day, 2);
  EXPECT_EQ(w.lastTick->moment.minute, 10);
  // An emptied year is 1998 again.
  w.Text4->setText(QString());
  EXPECT_EQ(w.Text4->text(), "1998");
}

// Each ▲/▼ button steps its own field by its own step.
TEST_F(SkyWindowTest, ButtonsStepTheirFields) {
  北斗日月五星表示& w = open({2024, 6, 21, 9, 0, 0, 0});
  struct Case {
    platform::SpinButton* 北斗日月五星表示::*button;
    const char* name;
    QLineEdit* 北斗日月五星表示::*field;
    const char* after;
  };
  using W = 北斗日月五星表示;
  const Case cases[] = {
      {&W::Command1, "Command1", &W::Text4, "2098"},   {&W::Command2, "Command2", &W::Text4, "1898"},
      {&W::Command15, "Command15", &W::Text4, "1999"}, {&W::Command16, "Command16", &W::Text4, "1997"},
      {&W::Command4, "Command4", &W::Text5, "7"},      {&W::Command5, "Command5", &W::Text5, "5"},
      {&W::Command6, "Command6", &W::Text6, "16"},     {&W::Command3, "Command3", &W::Text6, "14"},
      {&W::Command7, "Command7", &W::Text7, "13"},     {&W::Command8, "Command8", &W::Text7, "11"},
      {&W::Command9, "Command9", &W::Text8, "31"},     {&W::Command10, "Command10", &W::Text8, "29"},
      {&W::Command11, "Command11", &W::Text2, "136"},  {&W::Command12, "Command12", &W::Text2, "134"},
      {&W::Command13, "Command13", &W::Text3, "36"},   {&W::Command14, "Command14", &W::Text3, "34"},
      {&W::Command17, "Command17", &W::Text14, "9"},   {&W::Command18, "Command18", &W::Text14, "8"},
  };
  for (const Case& c : cases) {
    setDate(w, "1998", "6", "15", "12", "30");
    w.Text2->setText(QStringLiteral("135"));
    w.Text3->setText(QStringLiteral("35"));
    w.Text14->setText(std::string_view(c.name) == "Command17" ? QStringLiteral("8") : QStringLiteral("9"));
    setDate(w, "1998", "6", "15", "12", "30");
    (w.*c.button)->click();
    EXPECT_EQ((w.*c.field)->text(), QString::fromUtf8(c.after)) << c.name;
  }
  // The carry: a month ▼ from January reaches back into the year.
  setDate(w, "1998", "1", "15", "12", "30");
  w.Command5->click();
  EXPECT_EQ(dateTexts(w), (QStringList{"1997", "12", "15", "12", "30"}));
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

// A tick writes every value into its own field, leaves the fields no step writes empty, and
// draws both half-sky pictures, the planets' discs and the chosen stored moon (the window
// widened so that the planet column shows).
TEST_F(SkyWindowTest, TickWritesEveryField) {
  writeDefaults();
  北斗日月五星表示& w = open({2024, 6, 21, 9, 0, 0, 0});
  w.resize(platform::Twips(10890), platform::Twips(8640));
  w.Command21_Click();
  setDate(w, "2024", "3", "17", "19", "30");
  w.Timer1_Timer();
  ASSERT_TRUE(w.lastTick);
  const sky::SkyTickView v = sky::ComputeSkyTick(*w.lastTick);
  const auto& P = v.planets;  // Venus, Mars, Jupiter, Saturn, Mercury
  const std::pair<QLineEdit*, std::string> fields[] = {
      {w.Text1, v.sunLongitude},       {w.Text58, v.sunRa},           {w.Text59, v.sunDec},
      {w.Text12, v.sunAltitude},       {w.Text13, v.sunAzimuth},      {w.Text56, v.moonRa},
      {w.Text57, v.moonDec},           {w.Text10, v.moonAltitude},    {w.Text11, v.moonAzimuth},
      {w.Text27, v.moonPercent},       {w.Text15, v.poleStarRa},      {w.Text16, v.poleStarDec},
      {w.Text17, v.poleStarAltitude},  {w.Text19, v.poleAltitude},    {w.Text60, v.yearName},
      {w.Text61, v.yearMovement},      {w.Text62, v.heavenQi},        {w.Text63, v.earthQi},
      {w.Text43, P[0].ra},  {w.Text44, P[0].dec},  {w.Text45, P[0].altitude},  {w.Text46, P[0].azimuth},
      {w.Text47, P[0].distance},  {w.Text29, P[0].semiDiameter},
      {w.Text30, P[1].ra},  {w.Text31, P[1].dec},  {w.Text32, P[1].altitude},  {w.Text33, P[1].azimuth},
      {w.Text34, P[1].distance},  {w.Text28, P[1].semiDiameter},
      {w.Text9, P[2].ra},   {w.Text18, P[2].dec},  {w.Text20, P[2].altitude},  {w.Text21, P[2].azimuth},
      {w.Text25, P[2].distance},  {w.Text22, P[2].semiDiameter},
      {w.Text37, P[3].ra},  {w.Text38, P[3].dec},  {w.Text39, P[3].altitude},  {w.Text40, P[3].azimuth},
      {w.Text41, P[3].distance},  {w.Text35, P[3].semiDiameter},
      {w.Text51, P[4].ra},  {w.Text52, P[4].dec},  {w.Text53, P[4].altitude},  {w.Text54, P[4].azimuth},
      {w.Text55, P[4].distance},  {w.Text48, P[4].semiDiameter},
  };
  for (const auto& [box, text] : fields) {
    EXPECT_FALSE(text.empty()) << box->objectName().toStdString();
    EXPECT_EQ(box->text().toStdString(), text) << box->objectName().toStdString();
  }
  for (QLineEdit* box : {w.Text23, w.Text24, w.Text26, w.Text36, w.Text42, w.Text49, w.Text50})
    EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
  EXPECT_EQ(w.Text19->text(), "34.39");

  // The pictures: the background by the sun's altitude, Jupiter's disc filled green, and the
  // stored picture of the elongation's band, copied.
  const QImage south = w.Picture1->picture().toImage();
  EXPECT_EQ(south.pixelColor(south.width() - 3, 3), platform::VbColor(v.background));
  const QImage jupiter = w.Picture3->picture().toImage();
  EXPECT_EQ(jupiter.pixelColor(jupiter.width() * 405 / 870, jupiter.height() * 382 / 825), platform::VbColor(0x00C000));
  ASSERT_TRUE(v.phasePicture);
  EXPECT_EQ(w.shownPhasePicture(), v.phasePicture);
  EXPECT_EQ(w.Picture8->picture().toImage(), w.StoredPicture(*v.phasePicture)->picture().toImage());
}

// The planet column lies beyond the window's edge until the user widens the window: its boxes
// are not written while out of sight, and show the last tick's values as soon as they come
// into sight, and every tick's after.
TEST_F(SkyWindowTest, ThePlanetColumnIsWrittenOnceTheWindowUncoversIt) {
  writeDefaults();
  北斗日月五星表示& w = open({2024, 6, 21, 9, 0, 0, 0});
  w.show();
  w.Command21_Click();
  setDate(w, "2024", "3", "17", "19", "30");
  w.Timer1_Timer();
  ASSERT_FALSE(w.Text9->geometry().intersects(w.rect()));
  EXPECT_EQ(w.Text9->text(), "");
  EXPECT_EQ(w.Text53->text(), "");

  const auto planets = [&w] { return sky::ComputeSkyTick(*w.lastTick).planets; };
  const auto jupiter = planets()[2];  // Venus, Mars, Jupiter, Saturn, Mercury
  w.resize(platform::Twips(10890), platform::Twips(8640));
  EXPECT_EQ(w.Text9->text().toStdString(), jupiter.ra);
  EXPECT_EQ(w.Text53->text().toStdString(), planets()[4].altitude);
  EXPECT_EQ(w.Picture3->picture().toImage().pixelColor(w.Picture3->width() * 405 / 870, w.Picture3->height() * 382 / 825),
            platform::VbColor(0x00C000));

  setDate(w, "2024", "3", "17", "19", "31");
  w.Timer1_Timer();
  EXPECT_EQ(w.Text20->text().toStdString(), planets()[2].altitude);
  EXPECT_NE(w.Text20->text().toStdString(), jupiter.altitude);
}

// Fifteen digits do not fit the number boxes at any readable size: a box keeps the smallest
// readable face, shows the first digits and carries the whole number in its tooltip, through
// every tick; the longitude, the place and the zone at the bottom share one face.
TEST_F(SkyWindowTest, NumbersKeepAReadableFaceAndCarryTheWholeNumberInTheirTooltip) {
  writeDefaults();
  北斗日月五星表示& w = open({2024, 6, 21, 9, 0, 0, 0});
  w.resize(platform::Twips(10890), platform::Twips(8640));  // the planet column in sight
  w.show();
  w.Command21_Click();
  for (const char* minute : {"30", "31"}) {
    setDate(w, "2024", "3", "17", "19", minute);
    w.Timer1_Timer();
    for (QLineEdit* box : {w.Text58, w.Text59, w.Text15, w.Text51, w.Text1}) {
      SCOPED_TRACE(box->objectName().toStdString() + " at minute " + minute);
      EXPECT_EQ(box->font().pointSizeF(), platform::kSmallestReadablePoints);
      EXPECT_EQ(box->cursorPosition(), 0);
      // The longitude's 16 characters just fit at the floor; the others' do not.
      const bool whole = QFontMetrics(box->font()).horizontalAdvance(box->text()) <= testsupport::TextRoom(box);
      EXPECT_EQ(whole, box == w.Text1);
      EXPECT_EQ(box->toolTip(), whole ? QString() : box->text());
    }
  }
  for (QLineEdit* box : {w.Text2, w.Text3, w.Text14})
    EXPECT_EQ(box->font(), w.Text1->font()) << box->objectName().toStdString();
}

// Dragged onto a high-dpi screen, the window draws its pictures again for that screen before
// any further tick: both half skies, the planets' discs, the stored moons and the one shown.
TEST_F(SkyWindowTest, ThePicturesAreDrawnForTheScreenTheWindowIsOn) {
  北斗日月五星表示& w = open({2024, 6, 21, 9, 0, 0, 0});
  w.show();
  w.Timer1_Timer();
  ASSERT_TRUE(w.shownPhasePicture());
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&w, testsupport::kSharpRatio), QStringList());
  EXPECT_EQ(w.Picture1->picture().size(), w.Picture1->size() * 2);
  EXPECT_EQ(w.Picture8->picture().toImage(), w.StoredPicture(*w.shownPhasePicture())->picture().toImage());
}

// A tick that changes nothing visible draws nothing again; one that moves the sky redraws.
TEST_F(SkyWindowTest, RedrawsOnlyWhatChanged) {
  北斗日月五星表示& w = open({2024, 6, 21, 9, 0, 0, 0});
  w.Command21_Click();
  setDate(w, "2024", "3", "17", "19", "30");
  w.Timer1_Timer();
  const qint64 south = w.Picture1->picture().cacheKey();
  const qint64 north = w.Picture2->picture().cacheKey();
  const qint64 venus = w.Picture6->picture().cacheKey();
  const QString sunAltitude = w.Text12->text();
  setClock({2024, 6, 21, 9, 0, 30, 0});  // only the re-read second moves
  w.Timer1_Timer();
  EXPECT_EQ(w.Picture1->picture().cacheKey(), south);
  EXPECT_EQ(w.Picture6->picture().cacheKey(), venus);
  EXPECT_EQ(w.Text12->text(), sunAltitude);
  w.Text7->setText(QStringLiteral("21"));
  w.Timer1_Timer();
  EXPECT_NE(w.Picture1->picture().cacheKey(), south);
  EXPECT_NE(w.Picture2->picture().cacheKey(), north);
  EXPECT_NE(w.Text12->text(), sunAltitude);
}

}  // namespace
