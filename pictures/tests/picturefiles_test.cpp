#include "pictures/picturefiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// One folder the generator wrote, shared by the tests that only read it.
class PictureFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    built_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(built_->isValid());
    ASSERT_TRUE(pictures::WritePictureFiles(built_->path()));
  }
  static void TearDownTestSuite() { built_.reset(); }
  static QString built() { return built_->path(); }

 private:
  static inline std::unique_ptr<QTemporaryDir> built_;
};

TEST_F(PictureFiles, GeneratorWritesEveryFileAndItsDoubleSizeVariant) {
  for (const pictures::PictureFile& file : pictures::PictureFiles()) {
    const QString name = QString::fromUtf8(file.name);
    SCOPED_TRACE(name.toStdString());
    const QImage image(QDir(built()).filePath(name));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), file.size);
    const QImage variant(QDir(built()).filePath(pictures::SharpVariantName(name)));
    ASSERT_FALSE(variant.isNull());
    EXPECT_EQ(variant.size(), file.size * 2);
  }
  EXPECT_EQ(pictures::SharpVariantName(QStringLiteral("0loftmire01.BMP")), QStringLiteral("0loftmire01@2x.BMP"));
  EXPECT_EQ(pictures::SharpVariantName(QStringLiteral("十二藏気.bmp")), QStringLiteral("十二藏気@2x.bmp"));
}

// Below ratio 2 the file itself; from 2 on its variant, marked 2, the drawing at twice the size.
TEST_F(PictureFiles, TheBuildsOwnFileGivesWayToItsVariantOnASharpScreen) {
  const struct {
    qreal screen;
    qreal shown;
  } cases[] = {{1, 1}, {1.5, 1}, {2, 2}, {3, 2}};
  for (const pictures::PictureFile& file : pictures::PictureFiles()) {
    const QString name = QString::fromUtf8(file.name);
    const QImage drawn[] = {Rgb(pictures::DrawPictureFile(name, 1)), Rgb(pictures::DrawPictureFile(name, 2))};
    for (const auto& c : cases) {
      SCOPED_TRACE(name.toStdString() + " at " + std::to_string(c.screen));
      const QImage loaded = pictures::LoadPictureFile(built(), name, c.screen);
      EXPECT_EQ(loaded.devicePixelRatio(), c.shown);
      EXPECT_EQ(loaded.size(), file.size * c.shown);
      EXPECT_EQ(Rgb(loaded), drawn[c.shown == 2]);
    }
  }
}

// A file a user put in place of the build's, of its size or another, shows as it is on any
// screen; so does the build's own file when the table of sums is gone.
TEST(PictureFilesReplaced, AFileAUserPutInItsPlaceShowsAsItIs) {
  const QString name = QStringLiteral("十二時辰.bmp");
  const struct {
    const char* name;
    QSize size;  // empty: the build's own file, its table removed
  } cases[] = {{"same size", {350, 500}}, {"another size", {120, 90}}, {"no table", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(pictures::WritePictureFile(dir.path(), name));
    const QString path = QDir(dir.path()).filePath(name);
    QImage shown(path);
    if (c.size.isEmpty()) {
      ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(QString::fromUtf8(pictures::kPictureSumsName))));
    } else {
      shown = QImage(c.size, QImage::Format_RGB32);
      shown.fill(QColor(200, 40, 160));
      ASSERT_TRUE(shown.save(path, "BMP"));
    }
    for (const qreal screen : {1.0, 2.0}) {
      const QImage loaded = pictures::LoadPictureFile(dir.path(), name, screen);
      EXPECT_EQ(loaded.devicePixelRatio(), 1) << screen;
      EXPECT_EQ(Rgb(loaded), Rgb(shown)) << screen;
    }
  }
}

// Beside the build's own file, whatever picture stands under the variant's name is what a
// sharp screen shows.
TEST(PictureFilesReplaced, TheVariantIsReadFromItsFile) {
  const QString name = QStringLiteral("十二子午.bmp");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(pictures::WritePictureFile(dir.path(), name));
  QImage variant(QSize(700, 1000), QImage::Format_RGB32);
  variant.fill(QColor(30, 60, 200));
  ASSERT_TRUE(variant.save(QDir(dir.path()).filePath(pictures::SharpVariantName(name)), "BMP"));
  const QImage loaded = pictures::LoadPictureFile(dir.path(), name, 2);
  EXPECT_EQ(loaded.devicePixelRatio(), 2);
  EXPECT_EQ(Rgb(loaded), variant);
}

TEST(PictureFilesMissing, MissingOrUnreadableFileIsDrawnInPlace) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const pictures::PictureFile& file : pictures::PictureFiles()) {
    const QString name = QString::fromUtf8(file.name);
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(pictures::LoadPictureFile(dir.path(), name).size(), file.size);
    QFile broken(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_EQ(pictures::LoadPictureFile(dir.path(), name).size(), file.size);
  }
  EXPECT_TRUE(pictures::LoadPictureFile(dir.path(), "no such picture.bmp").isNull());
  EXPECT_TRUE(pictures::LoadPictureFile(dir.path(), "no such picture.bmp", 2).isNull());
  EXPECT_FALSE(pictures::WritePictureFile(dir.path(), "no such picture.bmp"));
}

// On a sharp screen a picture drawn in place is drawn for it: the file missing, or the
// build's own file present but its variant missing or unreadable.
TEST(PictureFilesMissing, OnASharpScreenWhatIsDrawnInPlaceIsDrawnAtRatioTwo) {
  const QString name = QStringLiteral("十二後天.bmp");
  const QImage sharp = Rgb(pictures::DrawPictureFile(name, 2));
  ASSERT_EQ(sharp.size(), QSize(700, 1000));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString variant = QDir(dir.path()).filePath(pictures::SharpVariantName(name));
  const struct {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"file missing", [] {}},
      {"variant missing", [&] { ASSERT_TRUE(pictures::WritePictureFile(dir.path(), name) && QFile::remove(variant)); }},
      {"variant unreadable",
       [&] {
         QFile broken(variant);
         ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
         broken.write("not a picture");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    const QImage loaded = pictures::LoadPictureFile(dir.path(), name, 2);
    EXPECT_EQ(loaded.devicePixelRatio(), 2);
    EXPECT_EQ(Rgb(loaded), sharp);
  }
}

}  // namespace
