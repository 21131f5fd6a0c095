/*
 * Exercises main window routines by calling them directly: the background picture, Timer5 and its
 * moon drawing, the fitting of the ticker, the city routine and the weather list. Timer5_Timer
 * puts the sun's longitude into L and the moon's shape into timer5Moon, which is what the drawing
 * on Picture1 shows. The ticker reads L as well, so a test can set either field itself and do
 * without the clock. Messages and program starts land in the fixture's recorders.
 */
#include "realtime/mainform.h"

#include "engine/timebase.h"
#include "platform/look.h"
#include "realtime/commentary.h"
#include "realtime/startup.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

using orrindel::MainForm;

class MainFormIdleTest : public HubWindowTest {
 protected:
  MainForm& window() { return orrindel::OpenMainWindow(); }
  QTemporaryDir dir_;
  QString file(const char* name) const { return dir_.filePath(QLatin1String(name)); }
  // JPEG is lossy, so the colour of a picture made here has to be tested against thresholds and
  // not for equality.
  QString writeJpeg(const char* name, const QColor& colour) const {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = file(name);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed save is recorded
    // and the path is still returned.
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
  }
};

TEST_F(MainFormIdleTest, BackgroundPictureLiesUnderEveryControlAndAnEmptyNameRemovesIt) {
  MainForm& w = window();
  ASSERT_TRUE(w.LoadBackgroundPicture(writeJpeg("red.jpg", Qt::red)));
  ASSERT_NE(w.FormPicture, nullptr);
  EXPECT_EQ(w.FormPicture->picture().size(), QSize(60, 40));
  EXPECT_EQ(w.FormPicture->geometry(), w.rect());
  // Qt keeps a widget's children in stacking order, lowest first, so the first child lies under
  // the others.
  EXPECT_EQ(w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first(), w.FormPicture) << "lowest of the controls";
  const QColor corner = w.grab().toImage().pixelColor(2, 2);
  EXPECT_GT(corner.red(), 200);
  EXPECT_LT(corner.green(), 60);

  EXPECT_TRUE(w.LoadBackgroundPicture(QString()));
  EXPECT_TRUE(w.FormPicture->picture().isNull());
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

TEST_F(MainFormIdleTest, AFileThatIsNotAPictureChangesNothingAndSaysSo) {
  MainForm& w = window();
  ASSERT_TRUE(w.LoadBackgroundPicture(writeJpeg("blue.jpg", Qt::blue)));
  // cacheKey changes when the picture does, so an equal key after a failed load shows that the
  // blue picture is still in place.
  const qint64 before = w.FormPicture->picture().cacheKey();
  QFile text(file("notes.jpg"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture at all\n");
  text.close();
  for (const QString& path : {file("notes.jpg"), file("missing.jpg"), dir_.path()}) {
    SCOPED_TRACE(path.toStdString());
    recorders_.messages.messages.clear();
    EXPECT_FALSE(w.LoadBackgroundPicture(path));
    ASSERT_EQ(recorders_.messages.messages.size(), 1);
    EXPECT_TRUE(recorders_.messages.messages[0].contains(QStringLiteral("読み込めません")));
    EXPECT_EQ(w.FormPicture->picture().cacheKey(), before);
  }
}

TEST_F(MainFormIdleTest, SpareTimerKeepsTheSunAndDrawsTheMoonOfTheMoment) {
  MainForm& w = window();
  EXPECT_FALSE(w.Timer5.enabled());
  EXPECT_EQ(w.Timer5.interval(), 1000);
  // 2024-06-21 12:00 Japan time: about half a day before the full moon.
  w.Timer5_Timer();
  const double T = engine::JulianCenturies(engine::JulianDay0(2024, 6, 21), 12, 0, 0);
  // L is a float, so the double result is narrowed in the same way before the exact comparison.
  EXPECT_EQ(w.L, static_cast<float>(orrindel::SunLongitudeAt(T)));
  EXPECT_EQ(w.timer5Moon.half, orrindel::CircleMoon::Half::Right);
  EXPECT_TRUE(w.timer5Moon.ellipseLit);
  EXPECT_DOUBLE_EQ(w.timer5Moon.radius, w.Picture1->width() / 3.0);
  // The moon gains about 12 degrees a day on the sun, so half a day before full the angle is near
  // 174 and the ellipse is about 0.99 of the radius.
  EXPECT_GT(w.timer5Moon.ellipseHalfWidth, 0.9 * w.timer5Moon.radius);
}

TEST_F(MainFormIdleTest, SpareTimerCirclesLightTheRightSideWhileWaxingAndTheLeftWhileWaning) {
  MainForm& w = window();
  w.Timer5_Timer();
  ASSERT_NE(w.Picture1Drawing, nullptr);
  const double c = w.Picture1->width() / 2.0;
  const double r = w.Picture1->width() / 3.0;
  // Lit (true) or dark along the disc's horizontal diameter at -0.85, -0.5, +0.5, +0.85 r.
  const struct {
    double D;
    std::array<bool, 4> lit;
  } cases[] = {
      {45, {false, false, false, true}},  {135, {false, true, true, true}}, {225, {true, true, true, false}},
      {315, {true, false, false, false}}, {90, {false, false, false, false}}, {180, {false, false, false, false}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.D);
    // The moon is set by hand to test the drawing apart from the clock. At 45 the dark ellipse
    // reaches 0.7071 r, so it hides +0.5 r and leaves +0.85 r lit; at 135 the lit ellipse adds
    // -0.5 r.
    w.timer5Moon = orrindel::CircleMoonAt(k.D, w.Picture1->width());
    w.Picture1Drawing->update();
    const QImage picture = w.Picture1->grab().toImage();
    const double offsets[] = {-0.85, -0.5, 0.5, 0.85};
    for (std::size_t i = 0; i < 4; ++i) {
      const int x = static_cast<int>(std::lround(c + offsets[i] * r));
      // c serves as the row as well, since the disc's centre has the same value across and down.
      EXPECT_EQ(qGray(picture.pixel(x, static_cast<int>(c))) > 128, k.lit[i]) << "at " << offsets[i] << " r";
    }
  }
}

TEST_F(MainFormIdleTest, TickerFitsTheTermCommentaryJustPastItsFrame) {
  MainForm& w = window();
  w.L = 320;  // 立春, a band with a remark
  const QString text = QString::fromStdString(orrindel::TermCommentary(320));
  ASSERT_FALSE(text.isEmpty());
  const int top = w.Picture46->y();
  w.FitTickerToCommentary();
  const QSize size = w.Picture46->textSizeTwips(text);
  // At 15 twips to the pixel, top * 15 leaves the top edge where it was; the left edge lies 10
  // twips past 6630.
  EXPECT_EQ(w.Picture46->geometry(), platform::TwipsRect(6630 + 10, top * 15, size.width(), size.height()));
  EXPECT_TRUE(w.Picture46->printedText().isEmpty()) << "fitted, not printed";
  EXPECT_FALSE(w.Timer3.enabled());
}

TEST_F(MainFormIdleTest, CityRoutineSetsOnlyTheFiveCities) {
  MainForm& w = window();
  w.SetObserverFromCity(QStringLiteral("札幌"));
  EXPECT_EQ(w.keido, 141.21f);
  EXPECT_EQ(w.ido, 43.4f);
  // 神戸 is not one of the five, so the values of 札幌 must stay as they are.
  w.SetObserverFromCity(QStringLiteral("神戸"));
  EXPECT_EQ(w.keido, 141.21f);
  EXPECT_EQ(w.ido, 43.4f);
}

TEST_F(MainFormIdleTest, AWeatherChoiceOpensNothingAndTheWindowGoesOn) {
  MainForm& w = window();
  for (int i = 0; i < w.Combo1->count(); ++i) {
    w.Combo1->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, so the user's choice is imitated by hand.
    emit w.Combo1->activated(i);
  }
  EXPECT_TRUE(recorders_.desktop.opened.empty());
  EXPECT_TRUE(recorders_.desktop.started.empty());
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
