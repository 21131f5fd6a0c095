/*
 * Asks for the two posters at uneven sizes and checks that each comes out exactly that large,
 * keeps a row near its bottom plain, and is null for an invalid size. Both then go side by side
 * into a snapshot.
 */
#include "pictures/posters.h"

#include "testsupport/testsupport.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The lowest sixth stays one plain colour across its width, so the page's buttons sit
// on a quiet strip.
bool bottomStripIsPlain(const QImage& image) {
  // The row lies midway up the lowest sixth: at height 601, 601 / 12 is 50, so row 551 is read.
  const int y = image.height() - image.height() / 12;
  const QRgb first = image.pixel(0, y);
  for (int x = 0; x < image.width(); x += 7)
    if (qAbs(qGray(image.pixel(x, y)) - qGray(first)) > 2) return false;
  return true;
}

TEST(Posters, FillTheAskedSizeAndLeaveTheButtonStripPlain) {
  const QImage chart = pictures::MeridianChartPosterPicture(QSize(799, 601));
  const QImage book = pictures::BookPosterPicture(QSize(792, 597), QStringLiteral("暦と運気の解説書"));
  EXPECT_EQ(chart.size(), QSize(799, 601));
  EXPECT_EQ(book.size(), QSize(792, 597));
  EXPECT_TRUE(bottomStripIsPlain(chart));
  EXPECT_TRUE(bottomStripIsPlain(book));
  EXPECT_TRUE(pictures::MeridianChartPosterPicture(QSize()).isNull());
  EXPECT_TRUE(pictures::BookPosterPicture(QSize(), QStringLiteral("本")).isNull());

  // With margins of 10, the book starts at 10 + 799 + 10 = 819.
  QPixmap sheet(799 + 792 + 30, 620);
  sheet.fill(Qt::darkGray);
  {
    QPainter p(&sheet);
    p.drawImage(QPoint(10, 10), chart);
    p.drawImage(QPoint(819, 10), book);
  }
  QLabel label;
  label.setPixmap(sheet);
  label.resize(sheet.size());
  EXPECT_FALSE(testsupport::SaveSnapshot(&label, QStringLiteral("pictures_posters")).isEmpty());
}

}  // namespace
