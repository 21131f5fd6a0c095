#include "windowfixture.h"

#include <QFileInfo>

namespace {

class SkySnapshotTest : public SkyWindowTest {};

// Osaka on 17 January 2024 at 15:00: the sun, the moon and four planets above the horizon,
// the pole, the pole star and the Dipper in the north; then the window enlarged to show the
// planet column and the stored moon pictures, and the same place at 20:00.
TEST_F(SkySnapshotTest, WindowAtAFixedMomentAndPlace) {
  writeDefaults();
  vovi::北斗日月五星表示& w = open({2024, 1, 17, 15, 0, 0, 0});
  w.show();
  testsupport::ProcessEvents();
  w.Command21_Click();
  setDate(w, "2024", "1", "17", "15", "0");
  w.Timer1_Timer();
  testsupport::ProcessEvents();
  EXPECT_EQ(w.lastTick->moment.hour, 15);
  EXPECT_FALSE(w.Picture1->picture().isNull());
  EXPECT_TRUE(QFileInfo::exists(testsupport::SaveSnapshot(&w, QStringLiteral("vovi_form"))));

  w.resize(platform::Twips(10890), platform::Twips(8640));
  testsupport::ProcessEvents();
  EXPECT_TRUE(QFileInfo::exists(testsupport::SaveSnapshot(&w, QStringLiteral("vovi_form_enlarged"))));

  w.Command22_Click();
  w.Timer1_Timer();
  testsupport::ProcessEvents();
  EXPECT_TRUE(QFileInfo::exists(testsupport::SaveSnapshot(&w, QStringLiteral("vovi_form_2000"))));
}

}  // namespace
