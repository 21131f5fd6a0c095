/*
 * Checks the main moon window in its three modes: real time, the pad's date, and automatic
 * stepping. The fixture sets the clock and the tests call the timer handlers directly, so time
 * passes only as a test says. Readout handlers write caption, fields, lamp and tooltip, while
 * drawing handlers paint the picture; both leave the phase angle in isokaku. A drawing timer stops
 * itself after one drawing and is started again by a readout on the clock's whole minute. Expected
 * angles come from phaseAt and the engine functions, and pictures are checked by single pixels.
 */
#include "moon/form1.h"

#include "platform/basic.h"
#include "platform/look.h"
#include "windowfixture.h"

#include <QImage>

namespace {

using platform::CivilTime;
namespace st = platform::settings;

const QColor kYellow(255, 255, 0);

// A pixel of the drawing at (C.x + dx r, C.y + dy r), C = (W/2, W/2), r = W/3.
QColor drawingAt(const moon::Form1& w, double dx, double dy) {
  // Positions are worked out in the widget's logical pixels and then scaled to the image's own.
  // With a width of 300, (0.9, 0) is the point (240, 150), and at a pixel ratio of 2 it is pixel
  // (480, 300).
  const QImage image = w.Picture1->picture().toImage();
  const double dpr = image.devicePixelRatio();
  const double width = w.Picture1->width();
  return image.pixelColor(static_cast<int>((width / 2 + dx * width / 3) * dpr),
                          static_cast<int>((width / 2 + dy * width / 3) * dpr));
}

class Form1Test : public MoonWindowTest {};

TEST_F(Form1Test, StartsInRealTimeWithTheLampWhite) {
  moon::Form1& w = open({2024, 3, 5, 7, 8, 9, 0});
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Moon"));
  // Order of the list: real-time drawing, real-time readout, pad drawing, pad readout, step by
  // day, step by hour, each as running state and interval in milliseconds.
  EXPECT_EQ(Timers(w), (TimerList{{true, 1000}, {true, 1000}, {true, 1000}, {false, 1000}, {false, 0}, {false, 0}}));
  EXPECT_EQ(platform::BackColor(w.Shape1), QColor(Qt::white));
  EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("右クリックで設定画面、フォームは拡大できます。画面クリックで終了。"));
  EXPECT_EQ(w.isokaku, 0);
  // Nothing reads the pad before the first repaint.
  EXPECT_EQ(moon::Form3::IfLoaded(), nullptr);
}

TEST_F(Form1Test, ClockReadoutWritesCaptionFieldsLampAndTooltip) {
  moon::Form1& w = open({2024, 3, 5, 7, 8, 9, 0});
  // Stopped first, so that the check at the end can tell whether the readout started it again.
  w.Timer1.setEnabled(false);
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("2024年3月5日7時8分9秒"));
  const moon::Moment at{2024, 3, 5, 7, 8, 9};
  const double q = phaseAt(at);
  EXPECT_EQ(w.isokaku, q);
  EXPECT_NEAR(q, 290, 10);  // five days and a half before new moon
  EXPECT_EQ(w.Text5->text(), platform::DoubleQText(q));
  // The lit share follows from the angle: 0 degrees gives 0 %, 90 gives 50 % and 180 gives 100 %.
  // The long factor is pi / 180.
  const double percent = (1 - std::cos(q * 0.017453292519943)) / 2 * 100;
  EXPECT_EQ(w.Text4->text(), platform::FormatQMask(percent, "0.00000000000"));
  EXPECT_EQ(platform::BackColor(w.Shape1), platform::VbColor(0x00FFFF));  // some 36 %, between 10 and 40
  // The coordinates are floats because the settings hold them as floats; the double 135.29 is a
  // slightly different number.
  const moon::AltitudeAzimuth sky =
      moon::MoonAltitudeAzimuth(moon::MomentCenturies(at), 7, 8, 9, {135.29f, 34.39f});
  EXPECT_EQ(w.Picture1->toolTip(),
            QStringLiteral("現在地：大阪　月の高度 %1度 ,方位 %2度 ：真北が0度,東が90度,南が180度,西が270度。"
                           "右クリックで設定画面表示")
                .arg(platform::FormatQMask(sky.altitude, "0.0"), platform::FormatQMask(sky.azimuth, "0.0")));
  // A readout draws nothing and, off the whole minute, leaves the drawing timer stopped.
  EXPECT_TRUE(w.Picture1->picture().isNull());
  EXPECT_FALSE(w.Timer1.running());
  EXPECT_EQ(moon::Form3::IfLoaded(), nullptr);
}

TEST_F(Form1Test, SettingsAreReadAfreshOnEveryTick) {
  moon::Form1& w = open({2024, 3, 5, 7, 8, 9, 0});
  w.Timer2_Timer();
  // Thresholds that put the same percentage in the red, then the yellow band.
  st::Write(QStringLiteral("MOONR"), QStringLiteral("95"));
  st::Write(QStringLiteral("MOONY"), QStringLiteral("97"));
  st::Write(QStringLiteral("MOONG"), QStringLiteral("99"));
  w.Timer2_Timer();
  // The colour numbers are blue, green, red from the high byte down, so 0x0000FF is red and
  // 0x00FFFF is yellow.
  EXPECT_EQ(platform::BackColor(w.Shape1), platform::VbColor(0x0000FF));
  // Only the lower threshold moves: the same percentage now lies between 5 and 97, the yellow
  // band.
  st::Write(QStringLiteral("MOONR"), QStringLiteral("5"));
  w.Timer2_Timer();
  EXPECT_EQ(platform::BackColor(w.Shape1), platform::VbColor(0x00FFFF));
  // A place saved elsewhere, and a longitude that is not a number, which reads as its default.
  const QString before = w.Picture1->toolTip();
  st::Write(QStringLiteral("COMBO"), QStringLiteral("月見台"));
  st::Write(QStringLiteral("keido"), QStringLiteral("東経135.29"));
  w.Timer2_Timer();
  EXPECT_TRUE(w.Picture1->toolTip().startsWith(QStringLiteral("現在地：月見台　月の高度 ")));
  // The place name differs, so the texts are compared from the altitude on. They agree because the
  // clock stood still and the unreadable longitude falls back to 135.29, the value used before.
  EXPECT_EQ(w.Picture1->toolTip().mid(w.Picture1->toolTip().indexOf(QStringLiteral("月の高度"))),
            before.mid(before.indexOf(QStringLiteral("月の高度"))));
}

TEST_F(Form1Test, TheWholeMinuteRestartsTheDrawingOfThePresentMoment) {
  moon::Form1& w = open({2024, 1, 20, 21, 0, 0, 0});  // a waxing moon past first quarter
  w.Timer1_Timer();
  EXPECT_FALSE(w.Timer1.running());
  EXPECT_EQ(w.isokaku, phaseAt({2024, 1, 20, 21, 0, 0}));
  EXPECT_GT(w.isokaku, 90);
  EXPECT_LT(w.isokaku, 180);
  // A waxing moon is lit on the right, so 0.9 of the radius is yellow on that side and black on
  // the other.
  EXPECT_EQ(drawingAt(w, 0.9, 0), kYellow);
  EXPECT_EQ(drawingAt(w, -0.9, 0), QColor(Qt::black));
  EXPECT_EQ(w.Picture1->picture().size(), w.Picture1->size() * w.Picture1->devicePixelRatioF());
  // The drawing leaves caption and fields alone.
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Moon"));
  EXPECT_TRUE(w.Text5->text().isEmpty());

  // The last second of the minute must not start the drawing; the next one, 21:01:00, must.
  setClock({2024, 1, 20, 21, 0, 59, 0});
  w.Timer2_Timer();
  EXPECT_FALSE(w.Timer1.running());
  setClock({2024, 1, 20, 21, 1, 0, 0});
  w.Timer2_Timer();
  EXPECT_TRUE(w.Timer1.running());
}

// Dragged onto a high-dpi screen, the window draws the moon of its last drawing again with
// that screen's pixels, and again for the plain screen on its way back.
TEST_F(Form1Test, TheMoonIsDrawnForTheScreenTheWindowIsOn) {
  moon::Form1& w = open({2024, 1, 20, 21, 0, 0, 0});
  w.show();
  w.Timer1_Timer();
  const double angle = w.isokaku;
  // The sharp screen comes first, so the second round is a real change back to the plain one.
  for (const double ratio : {testsupport::kSharpRatio, 1.0}) {
    if (ratio == 1) testsupport::MoveToPlainScreen(&w);
    else testsupport::MoveToSharpScreen(&w);
    EXPECT_EQ(w.Picture1->picture().size(), w.Picture1->size() * ratio) << ratio;
    EXPECT_EQ(drawingAt(w, 0.9, 0), kYellow) << ratio;
    EXPECT_EQ(drawingAt(w, -0.9, 0), QColor(Qt::black)) << ratio;
    EXPECT_EQ(w.isokaku, angle) << "drawing again moves the moon on no further";
  }
}

TEST_F(Form1Test, OutlineFollowsTheStoredOptionAtEveryDrawing) {
  moon::Form1& w = open({2024, 1, 20, 21, 0, 0, 0});
  // At this phase the left limb is dark, so an outline is the only thing that can be grey there.
  // With a width of 300 the limb lies at x = 50, and columns 48 to 52 are tried to allow for
  // rounding. Equal channels rule out the yellow, and red above 20 rules out the black.
  const auto greyOnLeftLimb = [&w] {
    const QImage image = w.Picture1->picture().toImage();
    const double r = w.Picture1->width() / 3.0, c = w.Picture1->width() / 2.0;
    for (int dx = -2; dx <= 2; ++dx) {
      const QColor p = image.pixelColor(static_cast<int>((c - r + dx) * image.devicePixelRatio()),
                                        static_cast<int>(c * image.devicePixelRatio()));
      if (p.red() == p.green() && p.green() == p.blue() && p.red() > 20) return true;
    }
    return false;
  };
  // The drawing wants exactly the number 44504702, whereas the box in the settings window is
  // ticked by any larger number too: 44504703 draws no outline.
  for (auto [stored, outline] : {std::pair{"140", false}, {"044504702", true}, {"122526467", false},
                                 {"44504703", false}, {"nothing", false}}) {
    st::Write(QStringLiteral("PASSWORD3"), QString::fromLatin1(stored));
    w.Timer1_Timer();
    EXPECT_EQ(greyOnLeftLimb(), outline) << stored;
  }
}

// The first repaint loads the pad hidden with the clock's moment; later repaints draw the
// moment the pad still holds.
TEST_F(Form1Test, RepaintsDrawThePadsDateFromTheFirstRepaintOn) {
  moon::Form1& w = open({2024, 1, 11, 20, 57, 30, 0});
  w.Form_Paint();
  ASSERT_NE(moon::Form3::IfLoaded(), nullptr);
  EXPECT_FALSE(moon::Form3::IfLoaded()->isVisible());
  EXPECT_EQ(padTexts(), (QStringList{"2024", "1", "11", "20", "57"}));
  // The pad has no field for seconds, so the clock's 30 seconds are dropped and the drawing is for
  // 20:57:00.
  EXPECT_EQ(w.isokaku, phaseAt({2024, 1, 11, 20, 57, 0}));

  // The clock moves on two weeks, but a pad already loaded is not filled again, so angle and
  // fields must stay.
  setClock({2024, 1, 26, 0, 0, 0, 0});
  w.Picture1_MouseDown(Qt::LeftButton);
  EXPECT_EQ(w.isokaku, phaseAt({2024, 1, 11, 20, 57, 0}));
  EXPECT_EQ(padTexts(), (QStringList{"2024", "1", "11", "20", "57"}));

  // A pad field that is not a number leaves the drawing as it was.
  moon::Form3::Get().Text7->setText(QStringLiteral("五十"));
  const QImage before = w.Picture1->picture().toImage();
  w.Form_Paint();
  EXPECT_EQ(w.Picture1->picture().toImage(), before);
}

TEST_F(Form1Test, PadModeDrawsAndReadsOutThePadsDate) {
  // Clock and pad hold different dates, so a result shows which of them was read.
  moon::Form1& w = open({2024, 6, 1, 12, 0, 30, 0});
  setPad("2024", "1", "26", "0", "0");
  w.EnterPadMode();
  EXPECT_EQ(Timers(w), (TimerList{{false, 1000}, {false, 1000}, {true, 1000}, {true, 1000}, {false, 0}, {false, 0}}));
  w.Timer3_Timer();
  EXPECT_FALSE(w.Timer3.running());
  EXPECT_EQ(w.isokaku, phaseAt({2024, 1, 26, 0, 0, 0}));
  EXPECT_EQ(drawingAt(w, -0.9, 0), kYellow);  // nearly full
  EXPECT_EQ(drawingAt(w, 0.9, 0), kYellow);

  moon::Form3::Get().Text2->setText(QStringLiteral("02024"));  // the caption takes the year's text as it is
  w.Timer4_Timer();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("02024年1月26日0時0分0秒"));
  // The pad's tooltip ends with the compass directions; the hint about the right click belongs to
  // the real-time one.
  EXPECT_TRUE(w.Picture1->toolTip().endsWith(QStringLiteral("西が270度。")));
  EXPECT_FALSE(w.Timer3.running());
  // The whole minute that restarts the pad's drawing is the clock's, not the pad's, whose time
  // does not move.
  setClock({2024, 6, 1, 12, 1, 0, 0});
  w.Timer4_Timer();
  EXPECT_TRUE(w.Timer3.running());

  // Back to real time through the pad's close.
  w.ReturnToRealTime();
  EXPECT_EQ(Timers(w), (TimerList{{true, 1000}, {true, 1000}, {true, 1000}, {false, 1000}, {false, 0}, {false, 0}}));
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("2024年6月1日12時1分0秒"));
}

// Entry i of pads and entry i of drawn describe the same step. The loop counts by pads and indexes
// drawn with it, so drawn must be at least as long.
struct StepCase {
  const char* name;
  const char* from[5];  // year, month, day, hour, minute in the pad
  bool byDay;
  std::vector<QStringList> pads;     // the pad after each step
  std::vector<moon::Moment> drawn;   // the moment drawn at each step
};

TEST_F(Form1Test, AutomaticSteppingShowsRealDatesOnly) {
  // A step by day draws 0:00 of the new day and a step by hour draws minute 0, while the pad keeps
  // its own smaller fields. Fields below the step keep their text, such as "00", but the stepped
  // hour is written afresh as "0". A typed 30 February 2023 is 30 - 28 = 2 March, so one step
  // gives 3 March.
  const StepCase cases[] = {
      {"a month end by day", {"2024", "1", "30", "15", "40"}, true,
       {{"2024", "1", "31", "15", "40"}, {"2024", "2", "1", "15", "40"}, {"2024", "2", "2", "15", "40"}},
       {{2024, 1, 31, 0, 0, 0}, {2024, 2, 1, 0, 0, 0}, {2024, 2, 2, 0, 0, 0}}},
      {"the year end by day", {"2024", "12", "31", "00", "00"}, true,
       {{"2025", "1", "1", "00", "00"}},
       {{2025, 1, 1, 0, 0, 0}}},
      {"28 February of a common year", {"2023", "2", "28", "12", "00"}, true,
       {{"2023", "3", "1", "12", "00"}, {"2023", "3", "2", "12", "00"}},
       {{2023, 3, 1, 0, 0, 0}, {2023, 3, 2, 0, 0, 0}}},
      {"28 February of a leap year", {"2024", "2", "28", "12", "00"}, true,
       {{"2024", "2", "29", "12", "00"}, {"2024", "3", "1", "12", "00"}},
       {{2024, 2, 29, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}}},
      {"30 February typed, read as 2 March", {"2023", "2", "30", "12", "00"}, true,
       {{"2023", "3", "3", "12", "00"}},
       {{2023, 3, 3, 0, 0, 0}}},
      {"23 o'clock by hour", {"2024", "12", "31", "23", "45"}, false,
       {{"2025", "1", "1", "0", "45"}, {"2025", "1", "1", "1", "45"}},
       {{2025, 1, 1, 0, 0, 0}, {2025, 1, 1, 1, 0, 0}}},
      {"28 February 23 o'clock of a common year by hour", {"2023", "2", "28", "23", "00"}, false,
       {{"2023", "3", "1", "0", "00"}},
       {{2023, 3, 1, 0, 0, 0}}},
  };
  for (const StepCase& c : cases) {
    moon::Form1& w = open({2024, 6, 1, 12, 0, 30, 0});
    // One readout first gives caption, tooltip and percentage a text that stepping could be seen
    // to change.
    w.Timer2_Timer();
    const QString caption = w.windowTitle(), tooltip = w.Picture1->toolTip(), percent = w.Text4->text();
    setPad(c.from[0], c.from[1], c.from[2], c.from[3], c.from[4]);
    w.StartAutomaticStepping(c.byDay, !c.byDay);
    // Only the chosen step size gets its 100 ms interval; the other timer keeps 0.
    EXPECT_EQ(Timers(w), (TimerList{{false, 1000}, {false, 1000}, {false, 1000}, {false, 1000},
                                    {c.byDay, c.byDay ? 100 : 0}, {!c.byDay, c.byDay ? 0 : 100}}))
        << c.name;
    double previous = w.isokaku;
    for (std::size_t i = 0; i < c.pads.size(); ++i) {
      if (c.byDay) w.Timer5_Timer();
      else w.Timer7_Timer();
      EXPECT_EQ(padTexts(), c.pads[i]) << c.name << " step " << i + 1;
      // The previous angle is passed along because a difference of exactly zero keeps the last
      // angle instead of giving 0.
      previous = phaseAt(c.drawn[i], previous);
      EXPECT_EQ(w.isokaku, previous) << c.name << " step " << i + 1;
    }
    // Caption, fields and tooltip keep the last readout while stepping.
    EXPECT_EQ(w.windowTitle(), caption) << c.name;
    EXPECT_EQ(w.Picture1->toolTip(), tooltip) << c.name;
    EXPECT_EQ(w.Text4->text(), percent) << c.name;
    // The next case opens its own window and fills a new pad, so both old ones go first, along
    // with deletions still waiting in the event queue.
    delete window_.data();
    moon::Form3::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Form1Test, StopAndNeitherStepSize) {
  moon::Form1& w = open({2024, 6, 1, 12, 0, 30, 0});
  w.StartAutomaticStepping(true, false);
  w.StopAutomaticStepping();
  // Stopping clears the running state only; the day timer keeps its interval of 100.
  EXPECT_EQ(Timers(w), (TimerList{{false, 1000}, {false, 1000}, {false, 1000}, {false, 1000}, {false, 100}, {false, 0}}));
  w.EnterPadMode();
  // Pad mode has just started two timers, so this also shows that asking for neither step size
  // stops what was running.
  w.StartAutomaticStepping(false, false);
  for (const auto& [running, interval] : Timers(w)) EXPECT_FALSE(running);
  // A pad whose day is not a number is not stepped, and nothing ends.
  setPad("2024", "1", "x", "0", "0");
  const double before = w.isokaku;
  // The handlers are called directly, as both timers are stopped by now.
  w.Timer5_Timer();
  w.Timer7_Timer();
  EXPECT_EQ(w.isokaku, before);
}

TEST_F(Form1Test, ResizingKeepsTheWindow150TwipsTallerThanWide) {
  moon::Form1& w = open({2024, 1, 20, 21, 0, 0, 0});
  w.show();
  testsupport::ProcessEvents();
  // The rule concerns the outer size, frame included, so the client size alone would not show it.
  const auto outer = [&w] { return w.frameGeometry().size(); };
  EXPECT_EQ(outer().height() - outer().width(), platform::Twips(150));
  // The documented width leaves the phase-angle box inside the drawing.
  EXPECT_LE(w.Text5->geometry().right(), w.Picture1->width());
  // The sizes cover too wide, too tall, nearly right and square.
  for (const QSize& asked : {QSize(400, 300), QSize(150, 600), QSize(320, 330), QSize(700, 700)}) {
    w.resize(asked);
    testsupport::ProcessEvents();
    // The asked height is kept and the width follows from it; the added difference is the height
    // of the frame.
    EXPECT_EQ(outer().height(), asked.height() + (outer().height() - w.height())) << asked.width();
    EXPECT_EQ(outer().height() - outer().width(), platform::Twips(150)) << asked.width();
    EXPECT_EQ(w.Picture1->geometry(),
              QRect(platform::Twips(20), platform::Twips(30), w.width() - platform::Twips(50),
                    w.height() - platform::Twips(50)))
        << asked.width();
    // Redrawn at the new size: the disc a third of the picture's width across the middle.
    EXPECT_EQ(w.Picture1->picture().size(), w.Picture1->size() * w.Picture1->devicePixelRatioF());
    EXPECT_EQ(drawingAt(w, 0.9, 0), kYellow) << asked.width();
    // The disc's radius is a third of the width, so 1.1 radii lies outside the disc but still
    // inside the picture.
    EXPECT_EQ(drawingAt(w, 1.1, 0), QColor(Qt::black)) << asked.width();
  }
  // A window already in shape is left as it is.
  const QSize settled = w.size();
  w.Form_Resize();
  testsupport::ProcessEvents();
  EXPECT_EQ(w.size(), settled);
}

TEST_F(Form1Test, FittedSizeTakesTheFrameIntoAccount) {
  const int tall = platform::Twips(150);
  EXPECT_EQ(moon::Form1::FittedClientSize(QSize(300, 200), QSize(0, 0)), QSize(200 - tall, 200));
  // The frame adds 30 to the height and 8 to the width. If 150 twips are 10 pixels, the outer
  // height is 230, the outer width 220 and the client width 212. The asked width of 300 plays no
  // part.
  EXPECT_EQ(moon::Form1::FittedClientSize(QSize(300, 200), QSize(8, 30)), QSize(200 + 30 - tall - 8, 200));
  // A height below 150 twips would give a negative width, so the width stops at 1.
  EXPECT_EQ(moon::Form1::FittedClientSize(QSize(300, 5), QSize(0, 0)), QSize(1, 5));
}

TEST_F(Form1Test, RightClickOpensTheSettingsAndTheMarginEndsTheProgram) {
  moon::Form1& w = open({2024, 1, 20, 21, 0, 0, 0});
  w.Picture1_MouseDown(Qt::RightButton);
  ASSERT_NE(moon::Form100::IfLoaded(), nullptr);
  EXPECT_TRUE(moon::Form100::IfLoaded()->isVisible());
  // The repaint loads the hidden pad, so that both other windows exist when the click ends the
  // program.
  w.Form_Paint();
  ASSERT_NE(moon::Form3::IfLoaded(), nullptr);

  w.Form_Click();
  EXPECT_EQ(moon::Form100::IfLoaded(), nullptr);
  EXPECT_EQ(moon::Form3::IfLoaded(), nullptr);
  for (const auto& [running, interval] : Timers(w)) EXPECT_FALSE(running);
  // The main window is deleted through the event queue, so it is still there until this call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.isNull());
  EXPECT_EQ(moon::Form1::current(), nullptr);
}

}  // namespace
