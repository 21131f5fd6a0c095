/*
 * Paints a still picture of a window that shows the chart of the twenty-eight lunar mansions; its
 * title bar, buttons and fields are painted shapes. DrawMansionChart scales to the design size,
 * then lays down the frame, the controls and the ring in that order, since the frame fills the
 * ground the others stand on. Positions are in design pixels, and angles are longitudes with 0 at
 * the left and 90 at the top, growing clockwise. Mansion names and animals share one order, seven
 * mansions to an animal.
 */
#include "pictures/mansions.h"

#include "paint.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace pictures {

namespace {

using namespace paint;

// The outer circle spans y 83 to 403, which leaves 12 pixels under the row of fields that ends at
// 71.
constexpr QPointF kCentre(206, 243);
constexpr double kOuter = 160;
constexpr double kMansionInner = 126;
constexpr double kAnimalInner = 78;
// About 12.857 degrees; seven of them make the 90 degrees of one animal's quarter.
constexpr double kMansionWidth = 360.0 / 28.0;
// The moment the picture shows: the sun in the sixth day of 清明.
constexpr double kSunLongitude = 20.4117;

const QColor kFace(0xC0, 0xC0, 0xC0);

struct Animal {
  const char* direction;
  const char* name;
  double longitude;  // the middle of its quarter on the chart
  QColor field;
  QColor ink;        // its name and its mansions' names
};

// East, north, west, south: the order in which the mansions run from 角.
const std::array<Animal, 4>& animals() {
  // The index matters: drawRing picks the entry with i / 7, so mansion 7, 斗, takes the north's
  // ink. Reordering the list would colour the mansions' names wrongly, while the quarters, placed
  // by longitude, still looked right.
  static const std::array<Animal, 4> list{{
      {"東方", "青龍", 0, QColor(0x1C, 0x74, 0x50), QColor(0x88, 0xF0, 0xD0)},
      {"北方", "玄武", 270, QColor(0x2C, 0x36, 0x66), QColor(0xA8, 0xB8, 0xFF)},
      {"西方", "白虎", 180, QColor(0x70, 0x70, 0x78), QColor(0xF4, 0xF4, 0xF4)},
      {"南方", "朱雀", 90, QColor(0x9C, 0x2A, 0x1E), QColor(0xFF, 0xA0, 0x80)},
  }};
  return list;
}

// A raised button of the window in the picture.
void button(QPainter& p, const QRectF& r, const QString& caption, const QColor& face) {
  p.fillRect(r, face);
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  // Black is left as the pen, so callers set white again before writing on the black ground; the
  // caption uses the font the caller has set.
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, caption);
}

void box(QPainter& p, const QRectF& r, const QString& text) {
  p.fillRect(r, Qt::white);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(r);
  p.setPen(Qt::black);
  p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter, text);
}

void drawFrame(QPainter& p) {
  const QSize size = kMansionChartSize;
  p.fillRect(QRectF(0, 0, size.width(), size.height()), kFace);
  p.setPen(Qt::white);
  p.drawRect(QRectF(1, 1, size.width() - 3, size.height() - 3));
  QLinearGradient title(4, 0, size.width() - 4, 0);
  title.setColorAt(0, QColor(0x00, 0x00, 0x80));
  title.setColorAt(1, QColor(0x10, 0x84, 0xD0));
  p.fillRect(QRectF(4, 4, size.width() - 8, 18), title);
  p.setPen(Qt::white);
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 12, true));
  p.drawText(QRectF(8, 4, 200, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("二十八宿"));
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 10, true));
  const double right = size.width() - 6;
  button(p, QRectF(right - 16, 6, 14, 13), QStringLiteral("×"), kFace);
  button(p, QRectF(right - 34, 6, 14, 13), QStringLiteral("□"), kFace);
  button(p, QRectF(right - 48, 6, 14, 13), QStringLiteral("_"), kFace);
  // The black area starts at 23 and ends 4 short of the bottom, which leaves the grey border and a
  // grey line under the title bar.
  p.fillRect(QRectF(4, 23, size.width() - 8, size.height() - 27), Qt::black);
}

void drawControls(QPainter& p) {
  p.setFont(PixelFont(QStringLiteral("IPAGothic"), 11));
  button(p, QRectF(14, 27, 82, 18), QStringLiteral("リアルタイム"), QColor(0xFF, 0xFF, 0xC0));
  button(p, QRectF(96, 27, 82, 18), QStringLiteral("経時変化"), kFace);
  button(p, QRectF(300, 27, 48, 18), QStringLiteral("解説"), kFace);
  button(p, QRectF(348, 27, 49, 18), QStringLiteral("設定"), kFace);
  p.setPen(Qt::white);
  p.drawText(QRectF(184, 27, 26, 18), Qt::AlignCenter, QStringLiteral("黄経"));
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 11));
  // Printed from the constant that also turns the hand, so the field and the hand agree.
  box(p, QRectF(212, 28, 56, 16), QString::number(kSunLongitude, 'f', 4));
  p.setPen(Qt::white);
  p.drawText(QRectF(270, 27, 16, 18), Qt::AlignCenter, QStringLiteral("度"));

  p.setFont(PixelFont(QStringLiteral("IPAGothic"), 13, true));
  // The term and the day are fixed text, so a change of kSunLongitude needs them changed too. 清明
  // starts at 15 degrees; 20.4117 lies 5.4 degrees on, roughly in the sixth day.
  box(p, QRectF(14, 51, 46, 20), QStringLiteral("清明"));
  box(p, QRectF(78, 51, 24, 20), QStringLiteral("6"));
  p.setPen(Qt::white);
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 11));
  p.drawText(QRectF(60, 51, 18, 20), Qt::AlignCenter, QStringLiteral("の"));
  p.drawText(QRectF(104, 51, 30, 20), Qt::AlignCenter, QStringLiteral("日目"));
  p.setFont(PixelFont(QStringLiteral("IPAGothic"), 11));
  button(p, QRectF(kMansionCloseButton), QStringLiteral("閉じる"), kFace);
}

void drawRing(QPainter& p) {
  const auto& names = LunarMansions();
  // The quarters of the four animals, each holding seven mansions.
  for (const Animal& a : animals()) {
    p.setPen(QPen(QColor(0xD0, 0xC0, 0x80), 1.2));
    p.setBrush(a.field);
    p.drawPath(RingSector(kCentre, kAnimalInner, kMansionInner, a.longitude - 45, a.longitude + 45));
    const QPointF at = AtLongitude(kCentre, (kAnimalInner + kMansionInner) / 2.0, a.longitude);
    p.setPen(Qt::white);
    p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 10));
    CentredText(p, at - QPointF(0, 10), QString::fromUtf8(a.direction));
    p.setPen(a.ink);
    p.setFont(PixelFont(QStringLiteral("IPAMincho"), 17, true));
    CentredText(p, at + QPointF(0, 6), QString::fromUtf8(a.name));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0C, 0x10, 0x2C));
  p.drawPath(RingSector(kCentre, kMansionInner, kOuter, 0, 360));
  // From 角 at the south end of the east quarter the mansions run anticlockwise, through
  // the north and the west to 軫 at the east end of the south quarter.
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 17, true));
  for (int i = 0; i < 28; ++i) {
    // The lower edge of mansion i, since longitude falls anticlockwise. 角 (i = 0) fills 32.14 to
    // 45; 箕 (i = 6) ends at -45, where the north begins; 軫 (i = 27) starts at -315, the same place
    // as 45, and closes the ring.
    const double from = 45.0 - (i + 1) * kMansionWidth;
    const Animal& a = animals()[static_cast<std::size_t>(i / 7)];
    p.setPen(QPen(QColor(0x60, 0x60, 0x80), 0.8));
    p.drawLine(AtLongitude(kCentre, kMansionInner, from), AtLongitude(kCentre, kOuter, from));
    p.setPen(a.ink);
    CentredText(p, AtLongitude(kCentre, (kMansionInner + kOuter) / 2.0, from + kMansionWidth / 2.0),
                names[static_cast<std::size_t>(i)]);
  }
  // Without this the ring's dark brush would fill both circles and cover the names.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xD0, 0xC0, 0x80), 1.4));
  p.drawEllipse(kCentre, kOuter, kOuter);
  p.drawEllipse(kCentre, kMansionInner, kMansionInner);
  p.setBrush(QColor(0x10, 0x14, 0x20));
  p.drawEllipse(kCentre, kAnimalInner, kAnimalInner);
  p.setPen(QColor(0xF0, 0xE0, 0xA0));
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 16, true));
  CentredText(p, kCentre - QPointF(0, 24), QStringLiteral("二十八宿"));
  p.setPen(QColor(0xC0, 0xC0, 0xD0));
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 11));
  CentredText(p, kCentre + QPointF(0, 28), QStringLiteral("上が南・左が東"));
  // The sun's hand, in the charts' hand colour.
  p.setPen(QPen(QColor(255, 0, 105), 2));
  // Drawn after the names and the inner disc so that they don't hide it. At 20.4117 it points into
  // 亢, which spans 19.29 to 32.14, and stops 10 short of the outer circle.
  p.drawLine(kCentre, AtLongitude(kCentre, 150, kSunLongitude));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 0, 105));
  p.drawEllipse(kCentre, 3, 3);
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// position in the list is the place in the ring, counted anticlockwise from 角.
const std::array<QString, 28>& LunarMansions() {
  static const std::array<QString, 28> names{
      QStringLiteral("角"), QStringLiteral("亢"), QStringLiteral("氐"), QStringLiteral("房"), QStringLiteral("心"),
      QStringLiteral("尾"), QStringLiteral("箕"), QStringLiteral("斗"), QStringLiteral("牛"), QStringLiteral("女"),
      QStringLiteral("虚"), QStringLiteral("危"), QStringLiteral("室"), QStringLiteral("壁"), QStringLiteral("奎"),
      QStringLiteral("婁"), QStringLiteral("胃"), QStringLiteral("昴"), QStringLiteral("畢"), QStringLiteral("觜"),
      QStringLiteral("参"), QStringLiteral("井"), QStringLiteral("鬼"), QStringLiteral("柳"), QStringLiteral("星"),
      QStringLiteral("張"), QStringLiteral("翼"), QStringLiteral("軫")};
  return names;
}

void DrawMansionChart(QPainter& painter, const QRectF& box) {
  QPainter& p = painter;
  p.save();
  // The helpers below count in design pixels, so the scaling comes first; the restore at the end
  // undoes it along with the render hints.
  ScaleToDesign(p, box, kMansionChartSize, Qt::black);
  // The window's frame and controls square-edged, the chart smooth.
  p.setRenderHint(QPainter::Antialiasing, false);
  drawFrame(p);
  drawControls(p);
  p.setRenderHint(QPainter::Antialiasing, true);
  drawRing(p);
  p.restore();
}

QImage MansionChartPicture(const QSize& size) {
  return Rendered(size, Qt::black, DrawMansionChart);
}

}  // namespace pictures
