/*
 * Checks the pad's five boxes, the carry between them, the moment read from them and the
 * differences between carriers. Most box tests put texts in place with signals blocked, act
 * through a real button or key event, and then read all five texts back. Pads reached through the
 * owner are loaded on first use, while those built directly need Form_Load called by hand.
 */
#include "chartcommon/timepad.h"

#include "padfixture.h"
#include "platform/controls.h"
#include "testsupport/testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace charts {
namespace {

using Texts = std::array<QString, 5>;

// The order is year, month, day, hour, minute. Start writes in the same order, so a Texts value
// means the same on the way in and out.
Texts Read(const TimePad& p) { return {p.Text2->text(), p.Text4->text(), p.Text5->text(), p.Text6->text(), p.Text7->text()}; }
// One string per state lets a failed comparison print all five boxes, for example 2024|3|05|09|04.
std::string Joined(const Texts& t) {
  return QStringList(t.begin(), t.end()).join(QLatin1Char('|')).toStdString();
}

// Sets the texts as they stood before an action, without running any rule.
void Start(TimePad& p, const Texts& t) {
  const std::array boxes{p.Text2, p.Text4, p.Text5, p.Text6, p.Text7};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Without the block, writing the first box could set off a carry against old values in the
    // boxes not yet written. The block ends with each turn of the loop, so later actions signal
    // normally.
    const QSignalBlocker block(boxes[i]);
    boxes[i]->setText(t[i]);
  }
}

// Keystrokes over the selected text, as a user types them into the focused box (a box
// without focus puts its cursor back to the start after every write).
void Type(QLineEdit* box, const QString& keys) {
  box->window()->show();
  box->window()->activateWindow();
  box->setFocus();
  testsupport::ProcessEvents();
  EXPECT_TRUE(box->hasFocus());
  // With everything selected, the first key replaces the old text and the later ones append to it.
  box->selectAll();
  for (QChar c : keys) {
    // The event carries text and no key code, which is enough for a line edit to insert it. Keys
    // go in one at a time, so the pad sees 1 before it sees 13.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

class TimePadTest : public ::testing::Test {
 protected:
  testsupport::FixedClock clock_{{2024, 3, 5, 9, 4, 27}};
  testing::Owner owner_{carriers::kDremmock};
};

TEST_F(TimePadTest, LoadFillsTheBoxesFromTheClock) {
  TimePad& p = owner_.pad->pad();
  // Loading pads the day, hour and minute to two digits but not the month. Texts written by a
  // carry are not padded, which is why later cases expect 0 rather than 00.
  EXPECT_EQ(Joined(Read(p)), "2024|3|05|09|04");
  EXPECT_EQ(p.moment()->year, 2024);
  EXPECT_EQ(p.moment()->second, 0) << "the pad has no second";
  EXPECT_EQ(p.objectName(), "Form11");
  EXPECT_EQ(p.windowTitle(), "タイムパッド");
  EXPECT_FALSE(p.closeButtonColour());
}

// Every year the box can hold shows whole; a four-digit year keeps the pad's size.
TEST_F(TimePadTest, YearsShowWhole) {
  TimePad& p = owner_.pad->pad();
  p.show();
  // Kept from before the long years are written, so that the last check can show that a font made
  // smaller for -32768 returns to its usual size for 2026.
  const QFont usual = p.Text2->font();
  for (const char* year : {"2026", "-2024", "32767", "-32768", "0"}) {
    p.Text2->setText(QString::fromLatin1(year));
    // Measured with the font the box has after the write, since that font may change with the
    // text.
    EXPECT_LE(QFontMetrics(p.Text2->font()).horizontalAdvance(p.Text2->text()), testsupport::TextRoom(p.Text2)) << year;
  }
  p.Text2->setText(QStringLiteral("2026"));
  EXPECT_EQ(p.Text2->font(), usual);
}

TEST_F(TimePadTest, CarriesThroughItsRealBoxesAndButtons) {
  TimePad& p = owner_.pad->pad();
  const Texts march{"2024", "3", "15", "12", "30"};
  struct Case {
    const char* name;
    Texts start;
    std::function<void(TimePad&)> act;
    Texts expected;
  };
  // Each expected state covers all five boxes, because one press can run through the lot: 23:59 on
  // 31 December gives minute 0, hour 0, day 1, month 1 and year 2025. At the 16-bit limits, 32667
  // + 100 = 32767 still fits, while 32700 + 100 = 32800 does not and leaves the boxes unchanged.
  // The typed cases differ too: 13 gives month 1 of the next year, 24 gives month 12 of the same
  // year.
  const Case cases[] = {
      {"minute up from 59", {"2024", "3", "15", "12", "59"}, [](TimePad& t) { t.Command23->click(); },
       {"2024", "3", "15", "13", "0"}},
      {"minute up at the year's last minute", {"2024", "12", "31", "23", "59"}, [](TimePad& t) { t.Command23->click(); },
       {"2025", "1", "1", "0", "0"}},
      {"month down from January", {"2024", "1", "15", "12", "30"}, [](TimePad& t) { t.Command18->click(); },
       {"2023", "12", "15", "12", "30"}},
      {"typing 13 into the month", march, [](TimePad& t) { Type(t.Text4, "13"); }, {"2025", "1", "15", "12", "30"}},
      {"typing 24 into the month", march, [](TimePad& t) { Type(t.Text4, "24"); }, {"2024", "12", "15", "12", "30"}},
      {"typing -60 into the minute", march, [](TimePad& t) { Type(t.Text7, "-60"); }, {"2024", "3", "15", "12", "0"}},
      {"day up from 30 April", {"2024", "4", "30", "12", "30"}, [](TimePad& t) { t.Command19->click(); },
       {"2024", "5", "1", "12", "30"}},
      {"day up from 31 May", {"2024", "5", "31", "12", "30"}, [](TimePad& t) { t.Command19->click(); },
       {"2024", "6", "1", "12", "30"}},
      {"February counts 30 days", {"2024", "2", "29", "12", "30"}, [](TimePad& t) { t.Command19->click(); },
       {"2024", "2", "30", "12", "30"}},
      {"day down from 1 March", {"2024", "3", "1", "12", "30"}, [](TimePad& t) { t.Command20->click(); },
       {"2024", "2", "31", "12", "30"}},
      {"hour down from 0", {"2024", "3", "1", "0", "30"}, [](TimePad& t) { t.Command22->click(); },
       {"2024", "2", "31", "23", "30"}},
      {"year up and down", march, [](TimePad& t) { t.Command13->click(); t.Command14->click(); t.Command14->click(); },
       {"2023", "3", "15", "12", "30"}},
      {"year up 100 and down 100", march, [](TimePad& t) { t.Command15->click(); }, {"2124", "3", "15", "12", "30"}},
      {"year down 100 to a negative year", {"50", "3", "15", "12", "30"}, [](TimePad& t) { t.Command16->click(); },
       {"-50", "3", "15", "12", "30"}},
      {"year up 100 to the 16-bit end", {"32667", "3", "15", "12", "30"}, [](TimePad& t) { t.Command15->click(); },
       {"32767", "3", "15", "12", "30"}},
      {"year up 100 past the 16-bit end is not made", {"32700", "3", "15", "12", "30"},
       [](TimePad& t) { t.Command15->click(); }, {"32700", "3", "15", "12", "30"}},
      {"year down 100 past the 16-bit end is not made", {"-32700", "3", "15", "12", "30"},
       [](TimePad& t) { t.Command16->click(); }, {"-32700", "3", "15", "12", "30"}},
      {"emptied year, month, day, hour, minute", march,
       [](TimePad& t) {
         // Signals are live here, so the pad answers each clearing. An emptied box falls back to
         // its lowest value, 1 for month and day and 0 for hour and minute, and the year to 0.
         for (QLineEdit* b : {t.Text2, t.Text4, t.Text5, t.Text6, t.Text7}) b->clear();
       },
       {"0", "1", "1", "0", "0"}},
  };
  for (const Case& c : cases) {
    // All the cases share one pad; rewriting all five boxes keeps one result from leaking into the
    // next case.
    Start(p, c.start);
    c.act(p);
    EXPECT_EQ(Joined(Read(p)), Joined(c.expected)) << c.name;
  }
}

TEST_F(TimePadTest, MomentReadsTheBoxesAndTheOwnerKeepsTheLastItCouldRead) {
  TimePad& p = owner_.pad->pad();
  // A leading zero and a fraction are both readable. Day 2.5 must give 2, a result that cutting
  // off the fraction and rounding a half to even would both produce.
  Start(p, {"2024", "09", "2.5", "7", "30"});
  ASSERT_TRUE(p.moment());
  const platform::CivilTime m = *p.moment();
  EXPECT_EQ((std::array{m.year, m.month, m.day, m.hour, m.minute, m.second}), (std::array{2024, 9, 2, 7, 30, 0}));
  Start(p, {"40000", "3", "15", "12", "30"});
  EXPECT_EQ(p.moment()->year, 40000) << "a typed year beyond 16 bits is still a year";

  // This read makes the owner remember the year 40000, a value that the clock could not supply, so
  // the fallback is easy to recognise in the loop.
  ASSERT_EQ(owner_.pad->padMoment()->year, 40000);
  for (QLineEdit* box : {p.Text2, p.Text4, p.Text5, p.Text6, p.Text7}) {
    const QString before = box->text();
    {
      // Blocked so that the pad's own rules cannot replace the x before it is read.
      const QSignalBlocker block(box);
      box->setText(QStringLiteral("x"));
    }
    // One unreadable box is enough to leave the pad without a moment, while the owner goes on
    // returning the last one.
    EXPECT_FALSE(p.moment()) << box->objectName().toStdString();
    ASSERT_TRUE(owner_.pad->padMoment()) << box->objectName().toStdString();
    EXPECT_EQ(owner_.pad->padMoment()->year, 40000) << box->objectName().toStdString();
    // The old text goes back unseen by the pad, so each turn has exactly one unreadable box.
    const QSignalBlocker block(box);
    box->setText(before);
  }
}

TEST(TimePadCarriers, FormNameCaptionBorderAndCloseButtonByCarrier) {
  struct Case {
    // A reference, not a copy, so the carrier must outlive the table.
    const PadCarrier& carrier;
    const char* form;
    const char* caption;
    bool minimise;
    bool paintsClose;
  };
  for (const Case& c : {Case{carriers::kDremmock, "Form11", "タイムパッド", true, false},
                        Case{carriers::kHalvostrand, "Form3", "corvellineタイムパッド", true, false},
                        Case{carriers::kWendrake, "Form3", "wendrakeタイムパッド", true, true},
                        Case{carriers::kPlinthor, "Form3", "plinthorタイムパッド", true, true},
                        Case{carriers::kBrenthaw, "Form3", "二十四節気タイムパッド", true, true},
                        Case{carriers::kPellidra, "Form3", "タイムパッド", true, false},
                        Case{carriers::kQuillane, "Form22", "タイムパッド", false, false}}) {
    // With no owner involved nothing loads the pad, so Form_Load is called here before the
    // carrier's name and caption are checked.
    TimePad p(c.carrier);
    p.Form_Load();
    EXPECT_EQ(p.objectName(), c.form);
    EXPECT_EQ(p.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(p.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.minimise) << c.caption;
    EXPECT_FALSE(p.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << c.caption;
    // Tells whether the carrier has a colour for its close button, not which colour it is.
    EXPECT_EQ(p.closeButtonColour().has_value(), c.paintsClose) << c.caption;
  }
}

TEST(TimePadLook, Snapshot) {
  // Fixed before the pad loads, so that the picture shows the same date and time on each run.
  testsupport::FixedClock clock({2024, 3, 5, 9, 4, 27});
  TimePad p(carriers::kDremmock);
  p.Form_Load();
  p.show();
  testsupport::SaveSnapshot(&p, QStringLiteral("chartcommon_timepad"));
  // Every control lies inside the client area.
  for (const QWidget* w : p.findChildren<QWidget*>())
    if (!w->isWindow() && w->parentWidget() == &p) {
      // A widget's geometry is relative to its parent, so the comparison holds just for direct
      // children; findChildren also returns deeper ones, which the condition above leaves out.
      EXPECT_TRUE(p.rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

}  // namespace
}  // namespace charts
