/*
 * Drives the main window's time-lapse mode, in which the six date and time boxes, not the clock,
 * supply the moment. Writing a box runs its rule at once and may carry into its neighbours;
 * Timer2_Timer then reads the boxes and fills the derived fields. The tests mostly call the timer
 * handlers directly, so that nothing depends on real waiting. The mode buttons are checked for
 * what they store, paint and switch, and the same moment is run through both modes to show where
 * they agree. The last tests take the boxes to the ends of the 16-bit year range.
 */
#include "realtime/mainform.h"

#include "engine/years.h"
#include "platform/look.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>

#include <array>
#include <functional>
#include <map>
#include <utility>

namespace {

namespace st = platform::settings;
using orrindel::MainForm;
using Fields = std::array<QString, 6>;

// The highlight of the chosen button in each pair, the same light yellow that loading uses.
const QColor kChosen = platform::VbColor(0xC0FFFF);
// The grey of the button not chosen in the mode and pentad pairs. The year-start pair uses the
// theme colour for this instead.
const QColor kNotChosen = platform::VbColor(0xC0C0C0);

class MainFormTimeLapseTest : public HubWindowTest {
 protected:
  // The order is year, month, day, hour, minute, second. Text3 is skipped because it shows the
  // year's name, which is derived and not entered.
  static Fields Read(const MainForm& w) {
    return {w.Text2->text(), w.Text4->text(), w.Text5->text(), w.Text6->text(), w.Text7->text(), w.Text8->text()};
  }
  // Writes the boxes from the year down, each write running its rule.
  static void Write(MainForm& w, const Fields& f) {
    const std::array boxes{w.Text2, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8};
    // A later write can change a box written earlier: an hour of 24, for example, becomes 0 and
    // moves the day on. Callers that rely on the exact start therefore read it back first.
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(f[i]);
  }
  // Keystrokes over the selected text, as a user types them into the focused box (a box
  // without focus puts its cursor back to the start after every write).
  static void Type(QLineEdit* box, const QString& keys) {
    box->window()->activateWindow();
    // Focus arrives through events, so they are processed before the check; unfocused, the box
    // would reset its cursor after each write and the characters would land in the wrong order.
    box->setFocus();
    testsupport::ProcessEvents();
    EXPECT_TRUE(box->hasFocus());
    // With everything selected, the first key replaces the old text and the following keys append
    // to it.
    box->selectAll();
    for (QChar c : keys) {
      // For digits and the minus sign Qt's key codes equal the character codes, so the character
      // can serve as the key. Sending the keys singly lets the box's rule run on every
      // intermediate text.
      QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  static void RunSearch(MainForm& w) {
    // An interval of 0 is how the search marks its end. The cap of 10000 calls turns a search that
    // does not finish into a failed expectation instead of a hang.
    for (int calls = 0; w.Timer4.interval() != 0 && calls < 10000; ++calls) w.Timer4_Timer();
  }
  // Every text field's text, by name.
  static std::map<QString, QString> Texts(const MainForm& w) {
    std::map<QString, QString> texts;
    // The name filter keeps out line edits that are not among the window's TextNN fields.
    for (const QLineEdit* box : w.findChildren<QLineEdit*>())
      if (box->objectName().startsWith(QStringLiteral("Text"))) texts[box->objectName()] = box->text();
    return texts;
  }
  // No field or tooltip of the window shows a number that is none.
  static void ExpectNoNanOrInf(const MainForm& w, const char* name) {
    for (const QLineEdit* box : w.findChildren<QLineEdit*>()) {
      // Tooltips are searched as well as texts, because the tick writes computed readings into
      // both.
      for (const QString& shown : {box->text(), box->toolTip()}) {
        EXPECT_FALSE(shown.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                     shown.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            << name << " " << box->objectName().toStdString() << " " << shown.toStdString();
      }
    }
  }
};

TEST_F(MainFormTimeLapseTest, WindowsFieldsCarryThroughTheirNeighbours) {
  const Fields march{"2024", "3", "15", "12", "30", "30"};
  const Fields february{"2024", "2", "15", "12", "30", "30"};
  struct Case {
    const char* name;
    Fields start;
    std::function<void(MainForm&)> act;
    Fields expected;
  };
  // Typing 13 goes through two rules: the first key gives month 1 of 2024, the second makes it 13,
  // which becomes month 1 of 2025. The last two cases stop at the 16-bit limits: -32700 less 100
  // would be -32800, below -32768, and a second after the end of 32767 would need year 32768. Both
  // steps are dropped whole, so no lower field moves either.
  const Case cases[] = {
      {"month 24 is December of the same year", march, [](MainForm& w) { w.Text4->setText("24"); },
       {"2024", "12", "15", "12", "30", "30"}},
      {"month 0 is December of the year before", march, [](MainForm& w) { w.Text4->setText("0"); },
       {"2023", "12", "15", "12", "30", "30"}},
      {"month 12.4 wraps through 0 back to December", march, [](MainForm& w) { w.Text4->setText("12.4"); },
       {"2024", "12", "15", "12", "30", "30"}},
      {"an emptied month is 1", march, [](MainForm& w) { w.Text4->clear(); }, {"2024", "1", "15", "12", "30", "30"}},
      {"typing 13 over the month gives January of the next year", march, [](MainForm& w) { Type(w.Text4, "13"); },
       {"2025", "1", "15", "12", "30", "30"}},
      {"hour -1 is 23 of the day before", march, [](MainForm& w) { w.Text6->setText("-1"); },
       {"2024", "3", "14", "23", "30", "30"}},
      {"hour 24 is 0 of the next day", march, [](MainForm& w) { w.Text6->setText("24"); },
       {"2024", "3", "16", "0", "30", "30"}},
      {"February counts 30 days: day 30 stands", february, [](MainForm& w) { w.Text5->setText("30"); },
       {"2024", "2", "30", "12", "30", "30"}},
      {"February counts 30 days: day 31 is 1 March", february, [](MainForm& w) { w.Text5->setText("31"); },
       {"2024", "3", "1", "12", "30", "30"}},
      {"beside the month text 09 a day of 35 stands", march,
       [](MainForm& w) {
         // The month goes in first, because the day's rule looks at the neighbouring month at the
         // moment the day is written.
         w.Text4->setText("09");
         w.Text5->setText("35");
       },
       {"2024", "09", "35", "12", "30", "30"}},
      {"second up at the last second of 2024", {"2024", "12", "31", "23", "59", "59"},
       [](MainForm& w) { w.Command25->click(); }, {"2025", "1", "1", "0", "0", "0"}},
      {"day down from 1 March is 31 February", march,
       [](MainForm& w) {
         // Sets the day to the 1st so that a single step down has to leave March.
         w.Text5->setText("1");
         w.Command20->click();
       },
       {"2024", "2", "31", "12", "30", "30"}},
      {"year down 100 past 16 bits is not made", {"-32700", "3", "15", "12", "30", "30"},
       [](MainForm& w) { w.Command16->click(); }, {"-32700", "3", "15", "12", "30", "30"}},
      {"a carry into a year past 16 bits is not made", {"32767", "12", "31", "23", "59", "59"},
       [](MainForm& w) { w.Command25->click(); }, {"32767", "12", "31", "23", "59", "59"}},
  };
  // One window serves all the cases, so each starts among the boxes the previous one left; the
  // assertion after Write makes sure none of that leaked into the start.
  MainForm& w = orrindel::OpenMainWindow();
  for (const Case& c : cases) {
    Write(w, c.start);
    ASSERT_EQ(Read(w), c.start) << c.name << ": the start is in range";
    c.act(w);
    EXPECT_EQ(Read(w), c.expected) << c.name;
  }
}

TEST_F(MainFormTimeLapseTest, ModeButtonsSetTheIntervalsAndColours) {
  MainForm& w = orrindel::OpenMainWindow();
  const Fields shown{"2024", "6", "21", "12", "0", "0"};
  Write(w, shown);

  // Chosen while the search still runs: the time lapse starts when the search ends.
  w.Command11->click();
  // A mode is switched off by setting its timer's interval to 0, not by disabling the timer.
  EXPECT_EQ(w.Timer1.interval(), 0);
  EXPECT_EQ(w.Timer2.interval(), 1000);
  // A timer runs only when it is enabled and its interval is above 0. The button has set the
  // interval, but Timer2 is not enabled until the search ends.
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_EQ(orrindel::BackColor(w.Command11), kChosen);
  EXPECT_EQ(orrindel::BackColor(w.Command12), kNotChosen);
  RunSearch(w);
  EXPECT_TRUE(w.Timer2.running());
  EXPECT_FALSE(w.Timer1.running());

  w.Command12->click();
  EXPECT_EQ(w.Timer1.interval(), 1000);
  EXPECT_EQ(w.Timer2.interval(), 0);
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_EQ(orrindel::BackColor(w.Command11), kNotChosen);
  EXPECT_EQ(orrindel::BackColor(w.Command12), kChosen);
  // Compared at the end, after both buttons and the search, so a write by any of them would show.
  EXPECT_EQ(Read(w), shown) << "neither button touches the fields";
}

TEST_F(MainFormTimeLapseTest, YearStartButtonsStoreAndPaintTheChoice) {
  MainForm& w = orrindel::OpenMainWindow();
  // A swatch picked in the settings window and not saved is the theme colour already.
  orrindel::Form100::Get().Command5_Click();
  const QColor theme = orrindel::Form100::Get().ThemeColor();
  // If the picked swatch equalled the stored colour, the checks on the unchosen button could not
  // tell which of the two the window had used.
  ASSERT_NE(theme, platform::VbColor(st::Read(QStringLiteral("PASSWOR04")).toLongLong()));
  // Between the Great Cold and the Beginning of Spring the two starts name different years.
  Write(w, {"2024", "1", "25", "12", "0", "0"});

  w.Command29->click();
  EXPECT_EQ(w.oukei, 315.0f);
  EXPECT_EQ(st::Read(QStringLiteral("oukei")), QStringLiteral("315"));
  EXPECT_EQ(st::Read(QStringLiteral("COMBO2")), QStringLiteral("立春"));
  EXPECT_EQ(orrindel::BackColor(w.Command29), kChosen);
  EXPECT_EQ(orrindel::BackColor(w.Command30), theme);
  // On 25 January the sun stands near 305 degrees, past 300 but short of 315. A year starting at
  // 315 is therefore still 2023, 癸卯, while one starting at 300 is already 2024, 甲辰.
  w.Timer2_Timer();
  EXPECT_EQ(w.Text33->text(), QStringLiteral("癸卯"));

  w.Command30->click();
  EXPECT_EQ(w.oukei, 300.0f);
  EXPECT_EQ(st::Read(QStringLiteral("oukei")), QStringLiteral("300"));
  EXPECT_EQ(st::Read(QStringLiteral("COMBO2")), QStringLiteral("大寒"));
  EXPECT_EQ(orrindel::BackColor(w.Command30), kChosen);
  EXPECT_EQ(orrindel::BackColor(w.Command29), theme);
  w.Timer2_Timer();
  EXPECT_EQ(w.Text33->text(), QStringLiteral("甲辰"));
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

TEST_F(MainFormTimeLapseTest, PentadSetButtonsStoreAndPaintTheChoice) {
  MainForm& w = orrindel::OpenMainWindow();
  Write(w, {"2024", "6", "21", "12", "0", "0"});
  orrindel::TickInput in;
  in.mode = orrindel::TickMode::kTimeLapse;
  // Must be the same moment as the one written into the boxes, since the expected pentad texts are
  // computed from it.
  in.moment = {2024, 6, 21, 12, 0, 0, 0};
  struct Case {
    const char* set;
    // Pointers to members let the table name the two buttons without binding it to a window;
    // w.*c.button picks the actual button.
    QPushButton* MainForm::*button;
    QPushButton* MainForm::*other;
  };
  for (const Case& c : {Case{"CHINA", &MainForm::Command4, &MainForm::Command6},
                        Case{"JAPAN", &MainForm::Command6, &MainForm::Command4}}) {
    (w.*c.button)->click();
    EXPECT_EQ(st::Read(QStringLiteral("SITIJUNIKOU")), QLatin1String(c.set));
    EXPECT_EQ(orrindel::BackColor(w.*c.button), kChosen) << c.set;
    // After a click the other button turns grey, whereas loading paints it in the theme colour.
    EXPECT_EQ(orrindel::BackColor(w.*c.other), kNotChosen) << c.set;
    w.Timer2_Timer();
    in.settings.sitijunikou = c.set;
    EXPECT_EQ(w.Text16->text().toStdString(), orrindel::ComputeTick(in).pentad->text) << c.set;
  }
  in.settings.sitijunikou = "CHINA";
  const std::string china = orrindel::ComputeTick(in).pentad->text;
  in.settings.sitijunikou = "JAPAN";
  // If both sets gave this day the same name, the text checks in the loop would pass with the
  // wrong set in use.
  EXPECT_NE(china, orrindel::ComputeTick(in).pentad->text) << "the two sets name this day differently";
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

// The hub stores its start-up choice on its own and says nothing when it cannot; each choice
// the user makes with a mode button, of the main window or of the settings window, says once
// that it was not stored.
TEST_F(MainFormTimeLapseTest, AModeButtonWhoseChoiceCannotBeStoredSaysSoOnce) {
  // Declared before the window opens so that the store made during loading fails as well, and kept
  // alive for every click below.
  const testsupport::UnwritableSettings unwritable;
  MainForm& w = orrindel::OpenMainWindow();
  EXPECT_TRUE(recorders_.messages.messages.isEmpty()) << "the start stores the year start unheard";
  const struct {
    const char* name;
    // A function instead of a pointer, so that Form100::Get() is called when its case runs and not
    // while the table is being built.
    std::function<QPushButton*()> button;
  } cases[] = {
      {"立春起始", [&w] { return w.Command29; }},
      {"大寒起始", [&w] { return w.Command30; }},
      {"中国", [&w] { return w.Command4; }},
      {"日本", [&w] { return w.Command6; }},
      {"中国 of the settings window", [] { return orrindel::Form100::Get().Command2; }},
      {"日本 of the settings window", [] { return orrindel::Form100::Get().Command3; }},
  };
  for (const auto& c : cases) {
    // Emptied for each case, otherwise the message of the previous click would be counted again.
    recorders_.messages.messages.clear();
    c.button()->click();
    EXPECT_TRUE(unwritable.toldOnce(recorders_.messages.messages)) << c.name;
  }
  EXPECT_TRUE(w.isVisible());
  EXPECT_NE(orrindel::Form100::IfLoaded(), nullptr);
}

TEST_F(MainFormTimeLapseTest, OneMomentShowsAsInRealTimeButForTheMoonAge) {
  MainForm& w = orrindel::OpenMainWindow();
  RunSearch(w);
  const QString searchAge = w.Text22->text();
  const float loadL = w.L;
  Write(w, {"2024", "6", "21", "12", "0", "0"});  // the fixed clock's moment

  // The time-lapse tick has to come first: the real-time tick fills the place, the moon age and
  // the Text3 tooltip, after which nothing could show that the time lapse leaves them alone.
  w.Timer2_Timer();
  const std::map<QString, QString> lapse = Texts(w);
  const QString lapseYearTip = w.Text9->toolTip();
  // Copies of a pixmap share its cache key, so equal keys identify the same picture without
  // comparing pixels.
  const std::array lapsePictures{w.Picture1->picture().cacheKey(), w.Picture32->picture().cacheKey(),
                                 w.Picture36->picture().cacheKey(), w.Image1->picture().cacheKey()};
  const std::array lapseTips{w.Text14->toolTip(), w.Text16->toolTip()};
  EXPECT_EQ(w.Text22->text(), searchAge) << "the time lapse leaves the moon age";
  EXPECT_EQ(w.L, loadL) << "and the window's sun longitude";
  EXPECT_TRUE(w.Text39->text().isEmpty()) << "and the place";
  EXPECT_TRUE(w.Text3->toolTip().isEmpty());
  EXPECT_EQ(lapseYearTip, w.Text35->text()) << "its year tooltip is the reading alone";
  EXPECT_FALSE(lapseYearTip.isEmpty());

  w.Timer1_Timer();
  const std::map<QString, QString> real = Texts(w);
  // The real-time tick hands single-precision longitudes on: what shows them to many
  // places agrees to that precision.
  const std::set<QString> singleLongitude{"Text36", "Text21", "Text34"};
  for (const auto& [name, text] : real) {
    if (name == QStringLiteral("Text22")) {
      // The texts differ even with the clock standing still, because the search shows the age with
      // nine decimals and the real-time tick with four.
      EXPECT_NE(lapse.at(name), text) << "the real-time tick moves the moon age on";
    } else if (name == QStringLiteral("Text39")) {
      EXPECT_EQ(text, QStringLiteral("大阪"));
    } else if (singleLongitude.count(name)) {
      // Neighbouring floats between 256 and 512 lie about 0.00003 apart, so 0.0001 allows a few
      // such steps at the top of the degree range and more below it.
      EXPECT_NEAR(lapse.at(name).toDouble(), text.toDouble(), 1e-4) << name.toStdString();
    } else {
      EXPECT_EQ(lapse.at(name), text) << name.toStdString();
    }
  }
  for (const char* field : {"Text3", "Text9", "Text14", "Text16", "Text19", "Text36"})
    EXPECT_FALSE(real.at(QLatin1String(field)).isEmpty()) << field;
  EXPECT_EQ((std::array{w.Picture1->picture().cacheKey(), w.Picture32->picture().cacheKey(),
                        w.Picture36->picture().cacheKey(), w.Image1->picture().cacheKey()}),
            lapsePictures);
  // Four empty pictures would also have matching keys, so each key is compared with that of a null
  // pixmap.
  for (qint64 key : lapsePictures) EXPECT_NE(key, QPixmap().cacheKey());
  EXPECT_EQ((std::array{w.Text14->toolTip(), w.Text16->toolTip()}), lapseTips);
  EXPECT_EQ(w.Text3->toolTip(), QStringLiteral("西暦の年による干支"));
}

TEST_F(MainFormTimeLapseTest, AFieldThatIsNoShortWholeNumberKeepsTheLastMoment) {
  MainForm& w = orrindel::OpenMainWindow();
  w.Timer2_Timer();
  EXPECT_TRUE(w.Text3->text().isEmpty()) << "empty fields: nothing to show yet";
  EXPECT_TRUE(w.Text36->text().isEmpty());

  Write(w, {"2024", "6", "21", "12", "0", "0"});
  w.Timer2_Timer();
  const std::map<QString, QString> shown = Texts(w);
  // The values cover text, a lone minus as it stands while a negative year is being typed, numbers
  // just outside or well outside -32768 to 32767, and exponent notation.
  for (const char* year : {"abc", "-", "40000", "-32769", "1e9"}) {
    w.Text2->setText(QLatin1String(year));
    w.Timer2_Timer();
    std::map<QString, QString> now = Texts(w);
    // The year box keeps the unreadable text itself, so it is taken out of the comparison; every
    // other field must be unchanged.
    now[QStringLiteral("Text2")] = shown.at(QStringLiteral("Text2"));
    EXPECT_EQ(now, shown) << year;
  }
  w.Text2->setText(QStringLiteral("2023"));
  w.Timer2_Timer();
  EXPECT_EQ(w.Text3->text(), QStringLiteral("癸卯")) << "a readable year is used again";
}

// What a time field holds shows whole: the year at any 16-bit value, as the real-time
// tick writes it and as typed in time lapse, the civil-year names and the widest texts
// of the other fields.
TEST_F(MainFormTimeLapseTest, TimeFieldsShowEveryCharacterTheyHold) {
  const auto expectWhole = [](const QLineEdit* box, const char* how) {
    const int width = QFontMetrics(box->font()).horizontalAdvance(box->text());
    EXPECT_LE(width, testsupport::TextRoom(box))
        << box->objectName().toStdString() << " \"" << box->text().toStdString() << "\" " << how;
  };
  // Set before the window opens, and chosen so that month, day, hour, minute and second each need
  // two digits.
  testsupport::FixedClock clock({2026, 12, 28, 23, 58, 59, 0});
  MainForm& w = orrindel::OpenMainWindow();
  RunSearch(w);
  w.Timer1_Timer();
  ASSERT_EQ(Read(w), (Fields{"2026", "12", "28", "23", "58", "59"}));
  for (QLineEdit* box : {w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8}) expectWhole(box, "in real time");
  // 14.25 is exactly representable in binary, so plain equality is enough here.
  EXPECT_EQ(w.Text2->font().pointSizeF(), 14.25) << "a four-digit year keeps the row's face";
  EXPECT_LT(w.Label3[6]->geometry().right(), w.Label14[3]->geometry().left()) << "the row ends before 月の高度";

  // Sets the real-time timer's interval to 0. Type processes events, and a tick in between would
  // overwrite what has just been typed.
  w.Command11_Click();
  // The year goes from the widest text, with its sign, back to four digits, so the face has to
  // shrink and then return to its size.
  const std::pair<QLineEdit*, const char*> typed[] = {
      {w.Text2, "-32768"}, {w.Text2, "32767"}, {w.Text2, "2026"}, {w.Text4, "12"}, {w.Text5, "30"},
      {w.Text6, "23"},     {w.Text7, "59"},    {w.Text8, "59"},
  };
  for (const auto& [box, text] : typed) {
    Type(box, QLatin1String(text));
    ASSERT_EQ(box->text(), QLatin1String(text));
    expectWhole(box, "typed");
  }
  EXPECT_EQ(w.Text2->font().pointSizeF(), 14.25) << "back to a four-digit year, back to the row's face";
  // 1984 opens a sexagenary cycle as 甲子, so the sixty years to 2043 bring up each year name once.
  for (int year = 1984; year < 1984 + 60; ++year) {
    Write(w, {QString::number(year), "6", "1", "12", "0", "0"});
    w.Timer2_Timer();
    expectWhole(w.Text3, "in time lapse");
  }
}

TEST_F(MainFormTimeLapseTest, EarlyAndNegativeYearsShowSensibleTexts) {
  struct Case {
    const char* name;
    Fields fields;
    // A negative year is raised by whole 60-year cycles, which keeps its sexagenary name: -100 + 2
    // × 60 = 20, and -32768 + 547 × 60 = 52. Year 0 stays 0.
    int tableYear;        // the year the year tables receive
    const char* dayName;  // empty: not checked
  };
  // 1 June 1500 of the Julian calendar is JDN 2269085, day 54 of the cycle counted from
  // 甲子 as JDN + 49 (1 January 2000, JDN 2451545, is 戊午).
  const Case cases[] = {
      {"a Julian-calendar date", {"1500", "6", "1", "12", "0", "0"}, 1500, "戊午"},
      {"the first year", {"1", "1", "1", "0", "0", "0"}, 1, ""},
      {"year 0", {"0", "12", "31", "23", "59", "59"}, 0, ""},
      {"a negative year", {"-100", "6", "1", "12", "0", "0"}, 20, ""},
      {"the lowest year the field holds", {"-32768", "2", "30", "6", "0", "0"}, 52, ""},
      {"the highest year the field holds", {"32767", "12", "31", "23", "59", "59"}, 32767, ""},
  };
  MainForm& w = orrindel::OpenMainWindow();
  for (const Case& c : cases) {
    Write(w, c.fields);
    // 30 February passes this check because the day rule gives February 30 days.
    ASSERT_EQ(Read(w), c.fields) << c.name;
    w.Timer2_Timer();
    ExpectNoNanOrInf(w, c.name);
    EXPECT_EQ(w.Text3->text().toStdString(), engine::CivilYearSexagenary(c.tableYear)) << c.name;
    // A day name is one stem and one branch character, each a single UTF-16 unit, so the size is 2
    // for any valid day.
    EXPECT_EQ(w.Text19->text().size(), 2) << c.name;
    // For the 1500 case, 2269085 + 49 = 2269134 leaves 54 when divided by 60, the same remainder
    // as 2451545 + 49 for 1 January 2000; hence the same name.
    if (*c.dayName) {
      EXPECT_EQ(w.Text19->text(), QString::fromUtf8(c.dayName)) << c.name;
    }
    const double L = w.Text36->text().toDouble();
    EXPECT_TRUE(L >= 0 && L < 360) << c.name << " " << w.Text36->text().toStdString();
    EXPECT_TRUE(w.Text12->text().isEmpty() && w.Text13->text().isEmpty()) << c.name << ": no lunisolar table";
    EXPECT_FALSE(w.Text14->text().isEmpty()) << c.name;
  }

  // A negative year takes its terms by the day from the year it folds to.
  Write(w, {"-100", "6", "1", "12", "0", "0"});
  w.Timer2_Timer();
  // Counting from 甲子 in the year 4, year 20 is 16 places on: stem 6 is 庚 and branch 4 is 辰, both
  // counted from 0.
  EXPECT_EQ(w.Text3->text(), QStringLiteral("庚辰"));
  // Fields serves here just as an array of six strings; five are used and the sixth is left empty
  // on both sides.
  const Fields termFields{w.Text14->text(), w.Text15->text(), w.Text10->text(), w.Text11->text(), w.Text16->text(), ""};
  Write(w, {"20", "6", "1", "12", "0", "0"});
  w.Timer2_Timer();
  EXPECT_EQ(termFields, (Fields{w.Text14->text(), w.Text15->text(), w.Text10->text(), w.Text11->text(),
                                w.Text16->text(), ""}));
}

}  // namespace
