#include "pointframe/form1.h"

#include "platform/look.h"
#include "pointframe/testing.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace {

using platform::CivilTime;
using pointframe::FrameLayout;
using pointframe::Tick;

// A program on the frame that records what its hooks see and draws one line a tick, a
// hand that turns with the second.
class Probe : public pointframe::Form1 {
 public:
  explicit Probe(FrameLayout layout = FrameLayout::EightMethod, int height = 7830)
      : Form1({QStringLiteral("probe"), height, layout}) {}

  static QLineF Hand(int second) { return QLineF(2600, 3580, 2600 + 15 * second, 1930); }

  std::vector<Tick> ticks;
  std::vector<QString> rowSeen;  // the clock row as ClockRowWritten found it

 protected:
  void ClockRowWritten(const Tick& tick) override {
    rowSeen.push_back(Text16->text() + Text14->text() + Text13->text());
    drawLine(Hand(tick.moment.second), Qt::cyan, 3);
  }
  void DisplayStep(const Tick& tick) override { ticks.push_back(tick); }
};

class FrameTest : public pointframe::testing::WindowTest {
 protected:
  ~FrameTest() override { delete pointframe::Form1::current(); }
  static std::array<QString, 3> Row(const Probe& w) { return {w.Text16->text(), w.Text14->text(), w.Text13->text()}; }
  static std::array<int, 2> Intervals(const Probe& w) { return {w.Timer1.interval(), w.Timer3.interval()}; }

  testsupport::FixedClock clock_{CivilTime{2024, 1, 1, 12, 0, 5, 0}};
};

TEST_F(FrameTest, StartsInRealTimeWithEmptyFields) {
  Probe w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("probe"));
  EXPECT_EQ(w.size(), QSize(platform::Twips(9870), platform::Twips(7830)));
  EXPECT_EQ(Intervals(w), (std::array{1000, 0}));
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_EQ(Row(w), (std::array<QString, 3>{}));
  EXPECT_TRUE(w.ticks.empty());
  EXPECT_TRUE(w.Picture1->picture().isNull());
  EXPECT_EQ(platform::BackColor(w.Picture1), platform::VbColor(0x404040));
  EXPECT_EQ(w.Picture1->geometry(), platform::TwipsRect(5355, -60, 4650, 8055));
  const std::array<const char*, 3> units{"時", "時", "分"};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(w.Label2[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(units[static_cast<std::size_t>(i - 1)]));
    EXPECT_EQ(w.Label2[static_cast<std::size_t>(i)]->objectName(), QStringLiteral("Label2(%1)").arg(i));
  }
  EXPECT_EQ(w.Command3->text(), QStringLiteral("経時"));
  EXPECT_EQ(w.Command4->text(), QStringLiteral("リアル"));
  EXPECT_EQ(w.Command5->text(), QStringLiteral("閉じる"));
}

// The two layouts differ in the clock row and the mode buttons; "閉じる" stands alike.
TEST_F(FrameTest, LayoutsPlaceTheClockRowAndModeButtons) {
  struct Case {
    FrameLayout layout;
    int height;
    QRect text16;
    QRect text13;
    QRect command3;
  };
  const Case cases[] = {
      {FrameLayout::EightMethod, 7785, platform::TwipsRect(150, 30, 390, 315), platform::TwipsRect(2790, 45, 435, 315),
       platform::TwipsRect(150, 450, 825, 300)},
      {FrameLayout::StemMethod, 7815, platform::TwipsRect(60, 0, 390, 315), platform::TwipsRect(2700, 15, 435, 315),
       platform::TwipsRect(150, 345, 825, 300)},
  };
  for (const Case& c : cases) {
    Probe w(c.layout, c.height);
    EXPECT_EQ(w.height(), platform::Twips(c.height));
    EXPECT_EQ(w.Text16->geometry(), c.text16);
    EXPECT_EQ(w.Text13->geometry(), c.text13);
    EXPECT_EQ(w.Command3->geometry(), c.command3);
    EXPECT_EQ(w.Command5->geometry(), platform::TwipsRect(4500, 75, 690, 285));
  }
}

// A real-time tick writes the clock row, then the hook after it, then the display step,
// with the clock's moment and names; the drawing goes at seconds 0 and 1 only.
TEST_F(FrameTest, RealTimeTickWritesTheRowThenTheProgramsSteps) {
  Probe w;
  w.Timer1_Timer();
  EXPECT_EQ(Row(w), (std::array<QString, 3>{"午", "12", "0"}));
  ASSERT_EQ(w.rowSeen, std::vector<QString>{"午120"});
  ASSERT_EQ(w.ticks.size(), 1u);
  const Tick& t = w.ticks[0];
  EXPECT_EQ(t.kind, pointframe::TickKind::RealTime);
  EXPECT_EQ(t.names.dayStem + t.names.dayBranch + t.names.hourStemBranch, "甲子庚午");
  EXPECT_EQ(t.moment.second, 5);

  // Lines drawn since the last erase stay: three ticks at seconds 5, 6, 7 leave three.
  for (int i = 0; i < 2; ++i) {
    platform::Clock::advance(1);
    w.Timer1_Timer();
  }
  EXPECT_EQ(w.drawnLines().size(), 3u);
  platform::Clock::setFixed(CivilTime{2024, 1, 1, 12, 1, 0, 0});
  w.Timer1_Timer();
  EXPECT_EQ(w.drawnLines().size(), 1u) << "second 0 erases, then the tick draws";
  platform::Clock::advance(1);
  w.Timer1_Timer();
  EXPECT_EQ(w.drawnLines().size(), 1u) << "second 1 too";
  platform::Clock::advance(1);
  w.Timer1_Timer();
  EXPECT_EQ(w.drawnLines().size(), 2u);
}

// A tick that draws a hand that shows already repaints nothing; the next second's hand
// repaints only where it lies, and the minute's erase where the trail and the new hand lie.
TEST_F(FrameTest, ATickRepaintsOnlyWhereTheDrawingChanged) {
  Probe w;
  w.show();
  w.Timer1_Timer();  // 12:00:05: from (173.3, 238.7) up to (178.3, 128.7) pixels
  testsupport::SettlePainting();
  std::optional<testsupport::PaintCounter> counter(std::in_place, &w);
  const auto painted = [&] { return counter->region(&w); };
  w.Timer1_Timer();
  testsupport::SettlePainting();
  EXPECT_TRUE(painted().isEmpty());

  platform::Clock::advance(1);  // a pixel to the right
  w.Timer1_Timer();
  testsupport::SettlePainting();
  EXPECT_TRUE((painted() - QRect(168, 124, 16, 120)).isEmpty());
  EXPECT_TRUE(painted().contains(QPoint(179, 130)));

  counter.emplace(&w);
  platform::Clock::setFixed(CivilTime{2024, 1, 1, 12, 1, 0, 0});  // straight up
  w.Timer1_Timer();
  testsupport::SettlePainting();
  EXPECT_TRUE((painted() - QRect(168, 124, 16, 120)).isEmpty());
  EXPECT_TRUE(painted().contains(QPoint(179, 130))) << "the trail goes";
  EXPECT_TRUE(painted().contains(QPoint(173, 184)));
}

// "経時" hands the ticks to the pad; each entered tick erases the drawing and shows the
// pad's moment; a box holding a fraction or no number keeps the last moment read.
TEST_F(FrameTest, EnteredTimeFollowsThePad) {
  Probe w;
  w.Timer1_Timer();
  const QColor face = platform::BackColor(w.Command3);
  w.Command3->click();
  ASSERT_NE(pointpad::Form3::IfLoaded(), nullptr);
  EXPECT_TRUE(pointpad::Form3::IfLoaded()->isVisible());
  EXPECT_EQ(Intervals(w), (std::array{0, 1000}));
  SetPad({"2024", "5", "31", "23", "05"});
  w.Command3->click();  // again: the pad keeps its texts
  EXPECT_EQ(pointpad::Form3::IfLoaded()->Text7->text(), QStringLiteral("05"));

  struct Case {
    const char* name;
    std::array<const char*, 5> pad;
    std::array<QString, 3> row;
    const char* dayName;
  };
  const Case cases[] = {
      {"23:05 on 31 May is 1 June", {"2024", "5", "31", "23", "05"}, {"子", "23", "5"}, "丙申"},
      {"14:03 on 9 May", {"2024", "5", "9", "14", "03"}, {"未", "14", "3"}, "癸酉"},
      {"hour 14.5 keeps the last moment", {"2024", "5", "9", "14.5", "03"}, {"未", "14", "3"}, "癸酉"},
      {"day 9.5 too", {"2024", "5", "9.5", "14", "03"}, {"未", "14", "3"}, "癸酉"},
      {"text that is no number too", {"2024", "5", "9", "ab", "03"}, {"未", "14", "3"}, "癸酉"},
  };
  for (const Case& c : cases) {
    SetPad(c.pad);
    w.drawLine(QLineF(0, 0, 10, 10), Qt::red, 1);
    w.Timer3_Timer();
    EXPECT_EQ(Row(w), c.row) << c.name;
    EXPECT_EQ(w.ticks.back().kind, pointframe::TickKind::EnteredTime) << c.name;
    EXPECT_EQ(w.ticks.back().names.dayStem + w.ticks.back().names.dayBranch, c.dayName) << c.name;
    EXPECT_EQ(w.drawnLines().size(), 1u) << c.name;
  }
  // The mode buttons look the same in either mode.
  EXPECT_EQ(platform::BackColor(w.Command3), face);
  EXPECT_EQ(platform::BackColor(w.Command4), face);
}

// The pad's "閉じる" and "リアル" both return to real time; the fields keep the entered
// moment until the next real-time tick.
TEST_F(FrameTest, PadsCloseAndRealReturnToTheClock) {
  const std::array<void (*)(Probe&), 2> returns{
      [](Probe&) { pointpad::Form3::IfLoaded()->Command1->click(); },
      [](Probe& w) { w.Command4->click(); },
  };
  for (const auto& back : returns) {
    Probe w;
    w.Command3_Click();
    SetPad({"2024", "5", "9", "14", "03"});
    w.Timer3_Timer();
    back(w);
    EXPECT_EQ(pointpad::Form3::IfLoaded(), nullptr);
    EXPECT_EQ(Intervals(w), (std::array{1000, 0}));
    EXPECT_EQ(Row(w), (std::array<QString, 3>{"未", "14", "3"}));
    w.Timer1_Timer();
    EXPECT_EQ(Row(w), (std::array<QString, 3>{"午", "12", "0"}));
  }
  // "リアル" in real time changes nothing.
  Probe w;
  w.Command4->click();
  EXPECT_EQ(Intervals(w), (std::array{1000, 0}));
  EXPECT_EQ(pointpad::Form3::IfLoaded(), nullptr);
}

// The pad closed by its close box: entered time goes on, and the next tick loads the pad
// again, hidden, from the clock.
TEST_F(FrameTest, PadClosedByItsCloseBoxIsReloadedFromTheClock) {
  Probe w;
  w.Command3_Click();
  SetPad({"2024", "5", "9", "14", "3"});
  pointpad::Form3::IfLoaded()->close();
  EXPECT_EQ(Intervals(w), (std::array{0, 1000}));
  platform::Clock::setFixed(CivilTime{2001, 2, 3, 4, 5, 6, 0});
  w.Timer3_Timer();
  ASSERT_NE(pointpad::Form3::IfLoaded(), nullptr);
  EXPECT_FALSE(pointpad::Form3::IfLoaded()->isVisible());
  EXPECT_EQ(Row(w), (std::array<QString, 3>{"寅", "4", "5"}));
}

TEST_F(FrameTest, CloseEndsTheProgramWithThePad) {
  for (const bool byCloseBox : {false, true}) {
    auto* w = new Probe;
    w->Command3_Click();
    ASSERT_NE(pointpad::Form3::IfLoaded(), nullptr);
    if (byCloseBox) w->close();
    else w->Command5->click();
    EXPECT_EQ(pointpad::Form3::IfLoaded(), nullptr) << byCloseBox;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pointframe::Form1::current(), nullptr) << byCloseBox;
  }
}

}  // namespace
