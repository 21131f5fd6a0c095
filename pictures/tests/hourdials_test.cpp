#include "pictures/hourdials.h"

#include "picturesheet.h"

#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pictures::HourDial;

constexpr HourDial kAll[] = {HourDial::kDoubleHours,  HourDial::kStemMethod,  HourDial::kBranchMethod,
                             HourDial::kMeridianFlow, HourDial::kLaterHeaven, HourDial::kOrganQi};

// The pixel at a radius from the hand's centre in the hand's direction at clock hour h.
QColor At(const QImage& image, double radius, double hour) {
  const double a = (hour - 6) * 15 * M_PI / 180;
  const QPointF c = pictures::kHourDialCentre;
  return image.pixelColor(QPointF(c.x() - radius * std::cos(a), c.y() - radius * std::sin(a)).toPoint());
}

bool Light(const QColor& c) { return c.lightness() > 170; }
bool Dark(const QColor& c) { return c.lightness() < 110 && c != QColor(Qt::black); }

// The hand, 110 pixels long from (173.3, 238.7), ends on the ring of the branches whatever
// the hour: light from 卯 through 午 to 酉, dark through the night, black beyond the ring.
// The points lie 45 minutes off each double hour's middle, clear of its name.
TEST(HourDialPicture, TheHandEndsOnTheRingOfTheBranches) {
  for (HourDial dial : kAll) {
    const QImage image = pictures::HourDialPicture(dial);
    ASSERT_EQ(image.size(), pictures::kHourDialSize);
    for (int k = 0; k < 12; ++k) {
      const double hour = 2.0 * k + 0.75;  // in branch k's double hour, which is centred on 2k
      const bool day = k >= 3 && k <= 9;
      const QColor tip = At(image, 110, hour);
      EXPECT_TRUE(day ? Light(tip) : Dark(tip))
          << static_cast<int>(dial) << " branch " << k << ": " << tip.name().toStdString();
      EXPECT_EQ(At(image, 122, hour), QColor(Qt::black)) << static_cast<int>(dial) << " branch " << k;
    }
  }
}

// The designs tell themselves apart; each is drawn for the screen's density.
TEST(HourDialPicture, DesignsDifferAndFollowTheDensity) {
  for (std::size_t i = 0; i < std::size(kAll); ++i)
    for (std::size_t j = i + 1; j < std::size(kAll); ++j)
      EXPECT_NE(pictures::HourDialPicture(kAll[i]), pictures::HourDialPicture(kAll[j])) << i << " " << j;
  const QImage sharp = pictures::HourDialPicture(HourDial::kDoubleHours, 2.0);
  EXPECT_EQ(sharp.size(), pictures::kHourDialSize * 2);
  EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(pictures::kHourDialSize));
}

TEST(HourDialPicture, SheetSnapshot) {
  const QSize size = pictures::kHourDialSize;
  QImage sheet(3 * size.width(), 2 * size.height(), QImage::Format_RGB32);
  sheet.fill(Qt::darkGray);
  {
    QPainter p(&sheet);
    for (std::size_t i = 0; i < std::size(kAll); ++i)
      p.drawImage(QPoint(static_cast<int>(i % 3) * size.width(), static_cast<int>(i / 3) * size.height()),
                  pictures::HourDialPicture(kAll[i]));
  }
  EXPECT_FALSE(SavePictureSnapshot(sheet, QStringLiteral("pictures_hour_dials")).isEmpty());
}

}  // namespace
