/*
 * Drives the pad as a user would, by clicks and typed texts, and checks the box texts, the kept
 * moment and the pad's loading and unloading. The fixture stops the clock at a known time before a
 * test body loads the pad, and takes the pad and its close action away afterwards, so each test
 * begins with nothing loaded. The carry cases share one pad and rewrite its boxes before each
 * step.
 */
#include "pointpad/form3.h"

#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using pointpad::Form3;
using Texts = std::array<QString, 5>;

class Form3Test : public ::testing::Test {
 protected:
  // This body runs before clock_ is destroyed, so the pad goes while the fixed clock still stands.
  // The action is cleared because it may hold a reference to a local of the test that has ended.
  // Sending the deferred deletes finishes the pad here instead of leaving it to a later test.
  ~Form3Test() override {
    Form3::SetCloseAction(nullptr);
    Form3::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static Texts Read(const Form3& pad) {
    return {pad.Text2->text(), pad.Text4->text(), pad.Text5->text(), pad.Text6->text(), pad.Text7->text()};
  }
  // Writes the boxes from the year down, each write running its rule.
  static void Write(Form3& pad, const Texts& t) {
    // The order matters because a day is judged by the month already in its box: 31 written while
    // the month is still 4 would turn into 1 May, though a 12 was about to follow.
    const std::array boxes{pad.Text2, pad.Text4, pad.Text5, pad.Text6, pad.Text7};
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(t[i]);
  }
  // Leaves out the last value of CivilTime and gives an array, which the checks can compare in one
  // go.
  static std::array<int, 6> Fields(const platform::CivilTime& t) {
    return {t.year, t.month, t.day, t.hour, t.minute, t.second};
  }

  // The 27 seconds are there to be lost: a pad that kept them would fail the checks for second 0.
  testsupport::FixedClock clock_{platform::CivilTime{2024, 5, 16, 14, 3, 27, 0}};
};

TEST_F(Form3Test, LoadsTheClockAsThePadShowsIt) {
  // Has to come before Get, which loads the pad.
  EXPECT_EQ(Form3::IfLoaded(), nullptr);
  Form3& pad = Form3::Get();
  EXPECT_FALSE(pad.isVisible());  // loaded by being asked for, not shown
  EXPECT_EQ(Read(pad), (Texts{"2024", "5", "16", "14", "03"}));
  EXPECT_EQ(Fields(pad.moment()), (std::array{2024, 5, 16, 14, 3, 0}));
  EXPECT_EQ(pad.windowTitle(), QStringLiteral("タイムパッド"));
  EXPECT_EQ(pad.size(), QSize(platform::Twips(6165), platform::Twips(660)));
  EXPECT_EQ(&Form3::Get(), &pad);
}

// Every button steps its own box by its own step; the carries run through all five boxes.
TEST_F(Form3Test, ButtonsStepAndBoxesCarry) {
  const Texts may{"2024", "5", "16", "14", "03"};
  struct Case {
    const char* name;
    Texts start;
    std::function<void(Form3&)> act;
    Texts expected;
  };
  // Takes a pointer to the button member, not a button, so the table can be written before there
  // is a pad.
  const auto click = [](platform::SpinButton* Form3::*button) { return [button](Form3& p) { (p.*button)->click(); }; };
  // The last minute of 2024 shows the longest carry: minute 60 becomes 0, hour 24 becomes 0, day
  // 32 becomes 1, month 13 becomes 1, and the year goes to 2025. Day 0 in March gives 31 February
  // because the boxes may hold a day that the month does not have.
  const Case cases[] = {
      {"year +100", may, click(&Form3::Command15), {"2124", "5", "16", "14", "03"}},
      {"year -100", may, click(&Form3::Command16), {"1924", "5", "16", "14", "03"}},
      {"year +1", may, click(&Form3::Command13), {"2025", "5", "16", "14", "03"}},
      {"year -1", may, click(&Form3::Command14), {"2023", "5", "16", "14", "03"}},
      {"month +1", may, click(&Form3::Command17), {"2024", "6", "16", "14", "03"}},
      {"month -1", may, click(&Form3::Command18), {"2024", "4", "16", "14", "03"}},
      {"day +1", may, click(&Form3::Command19), {"2024", "5", "17", "14", "03"}},
      {"day -1", may, click(&Form3::Command20), {"2024", "5", "15", "14", "03"}},
      {"hour +1", may, click(&Form3::Command21), {"2024", "5", "16", "15", "03"}},
      {"hour -1", may, click(&Form3::Command22), {"2024", "5", "16", "13", "03"}},
      {"minute +1 drops the leading zero", may, click(&Form3::Command23), {"2024", "5", "16", "14", "4"}},
      {"minute -1", may, click(&Form3::Command24), {"2024", "5", "16", "14", "2"}},
      {"month up at 12", {"2024", "12", "16", "14", "03"}, click(&Form3::Command17), {"2025", "1", "16", "14", "03"}},
      {"month down at 1", {"2024", "1", "16", "14", "03"}, click(&Form3::Command18), {"2023", "12", "16", "14", "03"}},
      {"month up at a typed 05", {"2024", "05", "16", "14", "03"}, click(&Form3::Command17),
       {"2024", "6", "16", "14", "03"}},
      {"month 24 is December of the same year", may, [](Form3& p) { p.Text4->setText("24"); },
       {"2024", "12", "16", "14", "03"}},
      {"month -13 is November of the year before", may, [](Form3& p) { p.Text4->setText("-13"); },
       {"2023", "11", "16", "14", "03"}},
      {"day 31 in April is 1 May", {"2024", "4", "16", "14", "03"}, [](Form3& p) { p.Text5->setText("31"); },
       {"2024", "5", "1", "14", "03"}},
      {"day 0 in March is 31 February", {"2024", "3", "16", "14", "03"}, [](Form3& p) { p.Text5->setText("0"); },
       {"2024", "2", "31", "14", "03"}},
      {"day 30 in February stands", {"2024", "2", "16", "14", "03"}, [](Form3& p) { p.Text5->setText("30"); },
       {"2024", "2", "30", "14", "03"}},
      {"hour down at 0", {"2024", "5", "16", "0", "03"}, click(&Form3::Command22), {"2024", "5", "15", "23", "03"}},
      {"hour -24 is 0 of the same day", may, [](Form3& p) { p.Text6->setText("-24"); },
       {"2024", "5", "16", "0", "03"}},
      {"minute up at the last minute of 2024", {"2024", "12", "31", "23", "59"}, click(&Form3::Command23),
       {"2025", "1", "1", "0", "0"}},
      {"emptied boxes", may,
       [](Form3& p) {
         // An emptied month or day turns into 1, the lowest it can hold, and takes nothing from
         // the year, which stays 0.
         for (QLineEdit* b : {p.Text2, p.Text4, p.Text5, p.Text6, p.Text7}) b->clear();
       },
       {"0", "1", "1", "0", "0"}},
      {"a year of 0 or below stands", may, [](Form3& p) { p.Text2->setText("-660"); },
       {"-660", "5", "16", "14", "03"}},
  };
  Form3& pad = Form3::Get();
  for (const Case& c : cases) {
    Write(pad, c.start);
    // Stops the test when a carry has altered the start, since the expected texts would then mean
    // nothing.
    ASSERT_EQ(Read(pad), c.start) << c.name << ": the start is in range";
    c.act(pad);
    EXPECT_EQ(Read(pad), c.expected) << c.name;
  }
}

// A box holding a fraction or text that is not a number is not taken: the pad keeps the
// last moment its boxes named until they name one again.
TEST_F(Form3Test, MomentKeepsTheLastWholeReading) {
  Form3& pad = Form3::Get();
  pad.Text6->setText("15");
  EXPECT_EQ(Fields(pad.moment()), (std::array{2024, 5, 16, 15, 3, 0}));
  pad.Text6->setText("14.5");
  // 14.5 is neither cut to 14 nor rounded; the hour stays at the 15 read before it.
  EXPECT_EQ(Fields(pad.moment()), (std::array{2024, 5, 16, 15, 3, 0}));
  pad.Text6->setText("9");
  pad.Text5->setText("9.5");
  // The 9 was whole when typed and was taken at once; the 9.5 after it leaves the day at 16.
  EXPECT_EQ(Fields(pad.moment()), (std::array{2024, 5, 16, 9, 3, 0}));
  pad.Text5->setText("abc");
  pad.Text7->setText("45");  // the day still names nothing
  EXPECT_EQ(Fields(pad.moment()), (std::array{2024, 5, 16, 9, 3, 0}));
  pad.Text5->setText("09");
  // A reading takes all five boxes together, so the minute 45 typed while the day was unreadable
  // arrives only now, along with the day. The leading zero does not matter: 09 reads as 9.
  EXPECT_EQ(Fields(pad.moment()), (std::array{2024, 5, 9, 9, 45, 0}));
  // A carry is taken whole: from 23:59 the minute's ▲ names the next year's first minute.
  Write(pad, {"2024", "12", "31", "23", "59"});
  pad.Command23->click();
  EXPECT_EQ(Fields(pad.moment()), (std::array{2025, 1, 1, 0, 0, 0}));
}

TEST_F(Form3Test, CloseButtonUnloadsAndRunsTheOwnersAction) {
  int actions = 0;
  Form3::SetCloseAction([&actions] {
    // Checked inside the action, because after the click it could no longer be told which of the
    // two came first.
    EXPECT_EQ(Form3::IfLoaded(), nullptr);  // the pad has gone when the owner takes over
    ++actions;
  });
  Form3& shown = Form3::Show();
  EXPECT_TRUE(shown.isVisible());
  shown.Text2->setText("1999");
  EXPECT_EQ(&Form3::Show(), &shown);  // shown again: no reload, the texts stay
  EXPECT_EQ(shown.Text2->text(), QStringLiteral("1999"));

  shown.Command1->click();
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(Form3::IfLoaded(), nullptr);
  // Carries out any deletion still waiting, so the old pad is gone before the next one loads. The
  // reference shown must not be used past this line.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The close box unloads the pad and does nothing for the owner.
  platform::Clock::advance(120);
  Form3& again = Form3::Show();
  // 14:03:27 and 120 seconds make 14:05:27, so the minute 05 can only come from a new reading of
  // the clock; the typed 1999 is gone too.
  EXPECT_EQ(Read(again), (Texts{"2024", "5", "16", "14", "05"}));  // loaded afresh from the clock
  again.close();
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(Form3::IfLoaded(), nullptr);
}

// Every year the box can hold shows whole, and a four-digit year keeps the pad's size.
TEST_F(Form3Test, YearsShowWhole) {
  Form3& pad = Form3::Show();
  const QFont usual = pad.Text2->font();
  for (const char* year : {"2024", "-2024", "32767", "-32768", "0"}) {
    pad.Text2->setText(QString::fromLatin1(year));
    // Measured in the font the box has at that moment, since a long year may change it.
    EXPECT_LE(QFontMetrics(pad.Text2->font()).horizontalAdvance(pad.Text2->text()), testsupport::TextRoom(pad.Text2))
        << year;
  }
  pad.Text2->setText("2024");
  // After the long years the box must come back to the very font it began with.
  EXPECT_EQ(pad.Text2->font(), usual);
  // An empty path means that no picture was saved.
  EXPECT_FALSE(testsupport::SaveSnapshot(&pad, QStringLiteral("pointpad_form3")).isEmpty());
  pad.Text2->setText("-32768");
  EXPECT_FALSE(testsupport::SaveSnapshot(&pad, QStringLiteral("pointpad_form3_longest_year")).isEmpty());
}

}  // namespace
