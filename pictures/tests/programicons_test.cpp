#include "pictures/programicons.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Every program of the suite.
constexpr const char* kPrograms[] = {
    "orrindel", "tibbolt",  "dremmock", "roze",      "halvostrand", "mirrowen", "wendrake",
    "plinthor", "stavemire", "brenthaw", "moon",     "loftmire",    "umberlit", "quorrak",
    "velmora",  "tasquin",  "sarnovek", "quillane",  "pellidra",    "vovi",     "grellion2",
    "drossel",  "venwick",  "halbrin",  "pommerel",  "strallow",    "marrowick",
};

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The colours of the picture's opaque pixels: an icon of one flat colour has one.
int OpaqueColours(const QImage& image) {
  const QImage argb = Argb(image);
  QSet<QRgb> colours;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(argb.pixel(x, y)) == 255) colours.insert(argb.pixel(x, y));
  return static_cast<int>(colours.size());
}

// Each program's icon holds a picture drawn for every size and both ratios, shows more than
// one colour, and is no other program's.
TEST(ProgramIcons, EveryProgramHasAnIconOfItsOwnAtEverySize) {
  std::vector<std::pair<const char*, QImage>> faces;
  for (const char* program : kPrograms) {
    SCOPED_TRACE(program);
    const QIcon icon = pictures::ProgramIcon(QString::fromLatin1(program));
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48}) {
      for (const qreal ratio : {1.0, 2.0}) {
        const QImage image = Argb(icon.pixmap(QSize(size, size), ratio).toImage());
        EXPECT_EQ(image.size(), QSize(size, size) * ratio) << size << " at " << ratio;
        EXPECT_EQ(image, Argb(pictures::ProgramIconImage(QString::fromLatin1(program), size, ratio)))
            << size << " at " << ratio << ": drawn for it, not scaled";
        EXPECT_GT(OpaqueColours(image), 1) << size << " at " << ratio;
      }
    }
    const QImage face = Argb(icon.pixmap(QSize(32, 32), 1.0).toImage());
    for (const auto& [other, otherFace] : faces) EXPECT_NE(face, otherFace) << "the same as " << other;
    faces.emplace_back(program, face);
  }
  EXPECT_TRUE(pictures::ProgramIcon(QStringLiteral("no such program")).isNull());
  EXPECT_TRUE(pictures::ProgramIconImage(QStringLiteral("no such program"), 32, 1).isNull());
}

}  // namespace
