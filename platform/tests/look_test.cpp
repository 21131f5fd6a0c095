#include "platform/look.h"

#include "platform/clock.h"
#include "testsupport/testsupport.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

TEST(Colours, BgrValuesAndSystemColours) {
  EXPECT_EQ(VbColor(0x00C0FFFF), QColor(0xFF, 0xFF, 0xC0));  // light yellow
  EXPECT_EQ(VbColor(0x00C0C0C0), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(VbColor(0x000000FF), QColor(255, 0, 0));
  EXPECT_EQ(VbColor(0x8000000F), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(VbColor(kButtonFace), VbColor(0x8000000F));
  EXPECT_EQ(kButtonFace, -2147483633);
  EXPECT_EQ(kChosenModeColour, VbColor(0xC0FFFF));
  EXPECT_EQ(kNotChosenModeColour, VbColor(0xC0C0C0));
}

// The system colours are a plain light desktop's, and they stay so whatever palette the application
// is later given: Fusion's standard palette, every role set, which the program draws in.
TEST(Colours, SystemColoursArePlainWhateverTheApplicationsPalette) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  EXPECT_EQ(PlainPalette(), fusion->standardPalette());
  EXPECT_EQ(QApplication::palette(), PlainPalette());
  const QPalette was = QApplication::palette();
  QPalette dark(QColor(0x31, 0x36, 0x3B), QColor(0x2A, 0x2E, 0x32));
  QApplication::setPalette(dark);
  EXPECT_EQ(VbColor(kButtonFace), QColor(0xEF, 0xEF, 0xEF));
  EXPECT_EQ(VbColor(0x80000005), QColor(Qt::white));  // window background
  EXPECT_EQ(VbColor(0x80000008), QColor(Qt::black));  // window text
  EXPECT_EQ(VbColor(0x80000012), QColor(Qt::black));  // button text
  QApplication::setPalette(was);
}

TEST(Twips, FifteenAPixel) {
  EXPECT_EQ(Twips(15), 1);
  EXPECT_EQ(Twips(195), 13);
  EXPECT_EQ(TwipsRect(120, 240, 1500, 300), QRect(8, 16, 100, 20));
}

TEST(Fonts, WindowsNamesToIpa) {
  EXPECT_EQ(FontFamily(QStringLiteral("ＭＳ 明朝")), "IPAMincho");
  EXPECT_EQ(FontFamily(QStringLiteral("ＭＳ Ｐ明朝")), "IPAPMincho");
  EXPECT_EQ(FontFamily(QStringLiteral("ＭＳ ゴシック")), "IPAGothic");
  EXPECT_EQ(FontFamily(QStringLiteral("ＭＳ Ｐゴシック")), "IPAPGothic");
  EXPECT_EQ(FontFamily(QStringLiteral("Arial")), "IPAPGothic");
  EXPECT_TRUE(JapaneseFont(QStringLiteral("ＭＳ 明朝"), 12, true).bold());
}

// A painted button shows its colour over the whole face, raised or pressed, with or
// without a caption (the caption sits in the middle, so the edges are what counts then).
TEST(ButtonFaces, PaintedColourIsFlatFromMiddleToEdge) {
  struct Case {
    const char* name;
    QColor colour;
    const char* caption;
    bool down;
  };
  const Case cases[] = {
      {"a light tint", VbColor(0xEBDCCB), "", false},
      {"light yellow", VbColor(0xC0FFFF), "", false},
      {"the button face", VbColor(kButtonFace), "", false},
      {"a dark colour", VbColor(0x400000), "", false},
      {"pressed", VbColor(0xD8E6CC), "", true},
      {"with a caption", VbColor(0xC0FFFF), "立春起始", false},
  };
  for (const Case& c : cases) {
    QPushButton button(QString::fromUtf8(c.caption));
    button.resize(60, 28);
    PaintBackground(&button, c.colour);
    button.setDown(c.down);
    for (const auto& [place, colour] : testsupport::FaceSamples(&button)) {
      if (*c.caption && place == QStringLiteral("middle")) continue;
      EXPECT_EQ(colour.rgb(), c.colour.rgb()) << c.name << ", " << place.toStdString();
    }
  }
}

TEST(Clock, JapanTimeWhateverTheZone) {
  const QDateTime utc = QDateTime::currentDateTimeUtc();
  const CivilTime jst = Clock::now();
  const QDateTime back = Clock::toJst(jst).addSecs(-9 * 3600);
  EXPECT_LE(std::abs(back.secsTo(utc)), 5);
  {
    testsupport::FixedClock fixed({2024, 12, 31, 23, 59, 59});
    Clock::advance(1);
    const CivilTime t = Clock::now();
    EXPECT_EQ(t.year, 2025);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
  }
  EXPECT_FALSE(Clock::isFixed());
}

}  // namespace
}  // namespace platform
