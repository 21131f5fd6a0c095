/*
 * Keeps the table of picture files and draws, loads and writes them by name. Writing stores each
 * picture at its plain size and as a variant of twice that size, and records the plain file's
 * SHA-256 in a table of sums in the same folder. Loading uses that sum to tell a file written here
 * from one put in its place: only a match lets a sharp screen get the variant, while a replaced
 * picture is shown as it is. A listed picture that can't be read from the folder is drawn instead.
 */
#include "pictures/picturefiles.h"

#include "pictures/hexagrams.h"
#include "pictures/hourdials.h"
#include "pictures/phenology.h"
#include "pictures/termcharts.h"
#include "pictures/weatheroverview.h"
#include "pictures/windwheel.h"

#include "paint.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>

#include <array>

namespace pictures {

namespace {

// The dial is a template argument, not a capture, so that each instance takes just a size, like
// the other rows' functions.
template <HourDial dial>
QImage DialFile(const QSize& size) {
  return paint::Rendered(size, Qt::black, [](QPainter& p, const QRectF& box) { DrawHourDial(p, box, dial); });
}

// One row per file; each subsystem's drawing adds its files here.
constexpr std::array kPictureFiles{
    // brenthaw's three charts of the 24 solar terms.
    PictureFile{"024節気.bmp", kTermChartSize,
                [](const QSize& size) { return TermChartPicture(TermChartDesign::FiveQi, size); }},
    PictureFile{"024節気日本.bmp", kTermChartSize,
                [](const QSize& size) { return TermChartPicture(TermChartDesign::JapanClimate, size); }},
    PictureFile{"024節気洛書.bmp", kTermChartSize,
                [](const QSize& size) { return TermChartPicture(TermChartDesign::LuoShu, size); }},
    // plinthor's nine palaces in the ring of the 64 hexagrams.
    PictureFile{"plinthor図.bmp", kHexagramChartSize, [](const QSize& size) { return HexagramChartPicture(size); }},
    // wendrake's wheel of the nine palaces and eight winds.
    PictureFile{"0loftmire01.BMP", kWindWheelSize, [](const QSize& size) { return WindWheelPicture(size); }},
    // roze's four strips of the year's days.
    PictureFile{"0植物季節.bmp", PhenologyStripSize(PhenologyStrip::Plants),
                [](const QSize& size) { return PhenologyStripPicture(PhenologyStrip::Plants, size); }},
    PictureFile{"0動物季節.bmp", PhenologyStripSize(PhenologyStrip::Animals),
                [](const QSize& size) { return PhenologyStripPicture(PhenologyStrip::Animals, size); }},
    PictureFile{"0気候推移.bmp", PhenologyStripSize(PhenologyStrip::Climate),
                [](const QSize& size) { return PhenologyStripPicture(PhenologyStrip::Climate, size); }},
    PictureFile{"0２４節気.BMP", PhenologyStripSize(PhenologyStrip::Terms),
                [](const QSize& size) { return PhenologyStripPicture(PhenologyStrip::Terms, size); }},
    // stavemire's table of the year by the sun's longitude.
    PictureFile{"0stavemire.bmp", kWeatherOverviewSize, [](const QSize& size) { return WeatherOverviewPicture(size); }},
    // The four dials of the double-hour clocks (pellidra, quillane).
    PictureFile{"十二時辰.bmp", kHourDialSize, DialFile<HourDial::kDoubleHours>},
    PictureFile{"十二子午.bmp", kHourDialSize, DialFile<HourDial::kMeridianFlow>},
    PictureFile{"十二後天.bmp", kHourDialSize, DialFile<HourDial::kLaterHeaven>},
    PictureFile{"十二藏気.BMP", kHourDialSize, DialFile<HourDial::kOrganQi>},
};

// The match is exact, case included, so ".BMP" and ".bmp" differ. The pointer leads into the
// constant table and stays valid.
const PictureFile* find(const QString& name) {
  for (const PictureFile& file : kPictureFiles) {
    if (name == QString::fromUtf8(file.name)) return &file;
  }
  return nullptr;
}

// The variant is drawn at twice the file's size; a screen of a higher ratio scales it up.
constexpr qreal kSharpRatio = 2;

// Twice the pixels with a ratio of 2 still lays out at the file's plain size: 300 by 200 becomes
// 600 by 400 pixels, shown as 300 by 200.
QImage Drawn(const PictureFile& file, qreal ratio) {
  QImage image = file.draw(QSize(qRound(file.size.width() * ratio), qRound(file.size.height() * ratio)));
  image.setDevicePixelRatio(ratio);
  return image;
}

// A file that can't be opened and an empty one both give empty bytes, and the callers treat them
// alike.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QSaveFile replaces the target only at commit, so a failed or short write leaves the earlier file
// whole.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Empty bytes mean that encoding failed. RGB32 drops the alpha channel before the save.
QByteArray Bmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP") ? bytes : QByteArray();
}

QByteArray Sum(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// The table's sums by file name, from lines "<64 hex digits>  <name>" (or " *<name>").
QMap<QString, QByteArray> ReadSums(const QDir& folder) {
  QMap<QString, QByteArray> sums;
  for (const QByteArray& line : ReadBytes(folder.filePath(QString::fromUtf8(kPictureSumsName))).split('\n')) {
    // The digest fills places 0 to 63 and the name starts at 66, so a line needs at least 67
    // bytes. Others, such as the empty piece after the last newline, are skipped; a repeated name
    // keeps its last sum. Lower case matches what Sum returns.
    if (line.size() > 66 && line[64] == ' ' && (line[65] == ' ' || line[65] == '*'))
      sums.insert(QString::fromUtf8(line.mid(66)), line.left(64).toLower());
  }
  return sums;
}

// Rewrites the whole table, so the caller must pass the sums it wants kept as well as the new
// ones.
bool WriteSums(const QDir& folder, const QMap<QString, QByteArray>& sums) {
  QByteArray table;
  for (auto it = sums.begin(); it != sums.end(); ++it) table += it.value() + "  " + it.key().toUtf8() + '\n';
  return WriteBytes(folder.filePath(QString::fromUtf8(kPictureSumsName)), table);
}

}  // namespace

std::span<const PictureFile> PictureFiles() { return kPictureFiles; }

QString SharpVariantName(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? name + QStringLiteral("@2x") : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

// Unlike LoadPictureFile, this never looks at the folder and draws at the very ratio asked for. An
// unknown name gives a null image.
QImage DrawPictureFile(const QString& name, qreal devicePixelRatio) {
  const PictureFile* file = find(name);
  return file ? Drawn(*file, devicePixelRatio) : QImage();
}

QImage LoadPictureFile(const QString& folder, const QString& name, qreal devicePixelRatio) {
  const PictureFile* file = find(name);
  const QDir dir(folder);
  // Folder and name joined by the path API: a name may begin with digits.
  const QByteArray bytes = ReadBytes(dir.filePath(name));
  // A ratio of 1.5 stays with the plain file; 2 and 3 both take the variant made for 2.
  const bool sharp = devicePixelRatio >= kSharpRatio;
  if (sharp && file && !bytes.isEmpty()) {
    const QByteArray own = ReadSums(dir).value(name);
    if (!own.isEmpty() && own == Sum(bytes)) {
      QImage variant(dir.filePath(SharpVariantName(name)));
      // The sum has shown the plain file to be the table's own picture, so a fresh drawing can
      // stand in for an unreadable variant.
      if (variant.isNull()) return Drawn(*file, kSharpRatio);
      variant.setDevicePixelRatio(kSharpRatio);
      return variant;
    }
  }
  // Reached on lower ratios, for unlisted names and when the sum is absent or differs; the bytes
  // found in the folder then win over a drawing.
  const QImage image = QImage::fromData(bytes);
  if (!image.isNull()) return image;
  return file ? Drawn(*file, sharp ? kSharpRatio : 1) : QImage();
}

namespace {
// Writes the file and its variant into the folder and its sum into `sums`.
bool WriteFileAndVariant(const QDir& dir, const PictureFile& file, QMap<QString, QByteArray>& sums) {
  const QString name = QString::fromUtf8(file.name);
  const QByteArray bytes = Bmp(Drawn(file, 1));
  const QByteArray variant = Bmp(Drawn(file, kSharpRatio));
  // Both pictures are encoded before anything is written, so a failure here leaves the folder and
  // the sums untouched.
  if (bytes.isEmpty() || variant.isEmpty()) return false;
  sums.insert(name, Sum(bytes));
  return WriteBytes(dir.filePath(name), bytes) && WriteBytes(dir.filePath(SharpVariantName(name)), variant);
}
}  // namespace

bool WritePictureFile(const QString& folder, const QString& name) {
  const PictureFile* file = find(name);
  if (!file || !QDir().mkpath(folder)) return false;
  const QDir dir(folder);
  // The existing sums are read first because WriteSums replaces the table; without this the other
  // files would lose theirs.
  QMap<QString, QByteArray> sums = ReadSums(dir);
  // If either picture fails to write, the table on disk keeps its earlier sums.
  return WriteFileAndVariant(dir, *file, sums) && WriteSums(dir, sums);
}

bool WritePictureFiles(const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  const QDir dir(folder);
  QMap<QString, QByteArray> sums = ReadSums(dir);
  bool ok = true;
  // The call stands before "&& ok" so that one failure doesn't stop the remaining files from being
  // written.
  for (const PictureFile& file : kPictureFiles) ok = WriteFileAndVariant(dir, file, sums) && ok;
  // The sums are written even after a failure, for the files that succeeded, but the result still
  // reports it.
  return WriteSums(dir, sums) && ok;
}

}  // namespace pictures
