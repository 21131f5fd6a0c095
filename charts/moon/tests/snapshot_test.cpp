/*
 * Takes four pictures of the moon window, its settings window and the pad, and checks that each
 * picture file exists, not what it looks like. The steps build on each other: the settings window
 * has to be open for its Command3 to be clicked, and the last picture needs that click first.
 */
#include "windowfixture.h"

#include <QFileInfo>

namespace {

class MoonSnapshotTest : public MoonWindowTest {};

// The three windows at a fixed moment, for people to look at.
TEST_F(MoonSnapshotTest, WindowPadAndSettings) {
  moon::Form1& w = open({2024, 1, 20, 21, 0, 5, 0});
  w.show();
  testsupport::ProcessEvents();
  w.Timer1_Timer();
  w.Timer2_Timer();
  EXPECT_TRUE(QFileInfo::exists(testsupport::SaveSnapshot(&w, QStringLiteral("moon_form1"))));

  // The stored value and the doubled size are both in place before Timer1_Timer runs again.
  platform::settings::Write(QStringLiteral("PASSWORD3"), QString::fromLatin1(moon::kOutlineOn));
  w.resize(w.width() * 2, w.height() * 2);
  testsupport::ProcessEvents();
  w.Timer1_Timer();
  EXPECT_TRUE(QFileInfo::exists(testsupport::SaveSnapshot(&w, QStringLiteral("moon_form1_enlarged_outline"))));

  moon::Form100::ShowSettings();
  testsupport::ProcessEvents();
  EXPECT_TRUE(QFileInfo::exists(testsupport::SaveSnapshot(moon::Form100::IfLoaded(), QStringLiteral("moon_form100"))));

  moon::Form100::Get().Command3->click();
  testsupport::ProcessEvents();
  EXPECT_TRUE(QFileInfo::exists(testsupport::SaveSnapshot(moon::Form3::IfLoaded(), QStringLiteral("moon_form3"))));
}

}  // namespace
