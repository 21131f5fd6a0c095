#include "pictures/picturefiles.h"

#include "pictures/hexagrams.h"
#include "pictures/hourdials.h"
#include "pictures/phenology.h"
#include "pictures/termcharts.h"
#include "pictures/weatheroverview.h"
#include "pictures/windwheel.h"

#include "paint.h"

#include <QDir>
#include <QImageReader>

#include <array>

namespace pictures {

namespace {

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

const PictureFile* find(const QString& name) {
  for (const PictureFile& file : kPictureFiles) {
    if (name == QString::fromUtf8(file.name)) return &file;
  }
  return nullptr;
}

}  // namespace

std::span<const PictureFile> PictureFiles() { return kPictureFiles; }

QImage DrawPictureFile(const QString& name) {
  const PictureFile* file = find(name);
  return file ? file->draw(file->size) : QImage();
}

QImage LoadPictureFile(const QString& folder, const QString& name) {
  // Folder and name joined by the path API: a name may begin with digits.
  QImageReader reader(QDir(folder).filePath(name));
  QImage image = reader.read();
  if (!image.isNull()) return image;
  return DrawPictureFile(name);
}

bool WritePictureFiles(const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  bool ok = true;
  for (const PictureFile& file : kPictureFiles) {
    const QImage image = file.draw(file.size).convertToFormat(QImage::Format_RGB32);
    ok = image.save(QDir(folder).filePath(QString::fromUtf8(file.name)), "BMP") && ok;
  }
  return ok;
}

}  // namespace pictures
