#include "pictures/programicons.h"

#include "pictures/moon.h"

#include "paint.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace pictures {

namespace {

// The Dipper's seven stars from the bowl to the tip of the handle, and the pole star, on the
// night sky; laid out on 32 units.
void DrawNightSky(QPainter& p, const QRectF& box) {
  p.fillRect(box, QColor(0, 0, 0x40));
  p.translate(box.topLeft());
  p.scale(box.width() / 32, box.height() / 32);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 250));
  const QPointF dipper[] = {{6, 10}, {6, 17}, {12, 18}, {13, 12}, {18, 14}, {23, 17}, {28, 22}};
  for (const QPointF& s : dipper) p.drawEllipse(s, 1.6, 1.6);
  p.drawEllipse(QPointF(8, 3), 1.8, 1.8);
}

// The waxing gibbous moon, lit on the right.
void DrawMoonIcon(QPainter& p, const QRectF& box) { DrawMoon(p, box, 150); }

struct ProgramIconRow {
  const char* program;
  // The character of the program's subject and its tile's colour, for a tile icon.
  const char* glyph;
  QRgb tile;
  // A figure of its own instead of a tile.
  void (*figure)(QPainter& painter, const QRectF& box) = nullptr;
};

constexpr std::array<ProgramIconRow, 27> kProgramIcons{{
    {"orrindel", "時", 0xB0302A},
    {"tibbolt", nullptr, 0, DrawMoonIcon},
    {"vovi", nullptr, 0, DrawNightSky},
    // The charts.
    {"dremmock", "臓", 0xB8641C},
    {"roze", "花", 0x3C8A36},
    {"halvostrand", "寒", 0x2F5EA8},
    {"mirrowen", "春", 0x3A9A78},
    {"wendrake", "風", 0x4A7DB8},
    {"plinthor", "卦", 0x7A6A20},
    {"stavemire", "候", 0x5A6E80},
    {"brenthaw", "節", 0x2E7D5A},
    {"moon", "月", 0x303848},
    {"loftmire", "宮", 0x6A3C8C},
    {"umberlit", "宿", 0x3C3C8C},
    // The point methods.
    {"quorrak", "穴", 0x8C2A4A},
    {"velmora", "亀", 0x9A4A28},
    {"tasquin", "飛", 0xA83A6A},
    {"sarnovek", "甲", 0x7A3A20},
    {"quillane", "子", 0x8A6A10},
    {"pellidra", "辰", 0xC07818},
    // The weather differentiation and its record lists.
    {"grellion2", "証", 0x1E7A8A},
    {"drossel", "八", 0x4A5A6A},
    {"venwick", "病", 0x6A4A5A},
    {"halbrin", "総", 0x3A5A4A},
    {"pommerel", "症", 0x5A4A7A},
    {"strallow", "邪", 0x7A5A3A},
    {"marrowick", "象", 0x2A5A7A},
}};

const ProgramIconRow* find(const QString& program) {
  for (const ProgramIconRow& row : kProgramIcons)
    if (program == QLatin1String(row.program)) return &row;
  return nullptr;
}

// The character in white on a tile with rounded corners filling the box.
void DrawTile(QPainter& p, const QRectF& box, const QString& glyph, const QColor& tile) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  const double corner = box.width() * 0.18;
  p.drawRoundedRect(box, corner, corner);
  p.setPen(Qt::white);
  p.setFont(paint::PixelFont(QStringLiteral("IPAGothic"), box.height() * 0.8, true));
  p.drawText(box, Qt::AlignCenter, glyph);
}

}  // namespace

QImage ProgramIconImage(const QString& program, int size, qreal devicePixelRatio) {
  const ProgramIconRow* row = find(program);
  if (!row || size <= 0) return {};
  const int pixels = qRound(size * devicePixelRatio);
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter p(&image);
  const QRectF box(0, 0, size, size);
  if (row->figure)
    row->figure(p, box);
  else
    DrawTile(p, box, QString::fromUtf8(row->glyph), QColor::fromRgb(row->tile));
  return image;
}

QIcon ProgramIcon(const QString& program) {
  if (!find(program)) return {};
  QIcon icon;
  for (const int size : kProgramIconSizes)
    for (const qreal ratio : {1.0, 2.0}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(program, size, ratio)));
  return icon;
}

}  // namespace pictures
