#include "pictures/picturefiles.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PictureFiles, GeneratorWritesEveryFileReadableAtItsSize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(pictures::WritePictureFiles(dir.path()));
  for (const pictures::PictureFile& file : pictures::PictureFiles()) {
    const QString name = QString::fromUtf8(file.name);
    SCOPED_TRACE(name.toStdString());
    QImage image(QDir(dir.path()).filePath(name));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), file.size);
  }
}

TEST(PictureFiles, MissingOrUnreadableFileIsDrawnInPlace) {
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
}

}  // namespace
