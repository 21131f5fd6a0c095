#include "pictures/organqi.h"

#include "paint.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

using R = OrganQiRings;

const QColor kPaper(0xFF, 0xFB, 0xEE);
const QColor kInk(0x30, 0x24, 0x18);

QFont gothic(double pixels, bool bold = false) { return paint::PixelFont(QStringLiteral("IPAPGothic"), pixels, bold); }
QFont mincho(double pixels, bool bold = false) { return paint::PixelFont(QStringLiteral("IPAMincho"), pixels, bold); }

// The point at longitude L (degrees) and radius r from the centre.
QPointF At(double L, double r) { return paint::AtLongitude(kOrganQiCentre, r, L); }

QRectF Circle(double r) { return {kOrganQiCentre.x() - r, kOrganQiCentre.y() - r, 2 * r, 2 * r}; }

// The ring between r0 and r1 from longitude L1 to L2 (growing L, clockwise on the screen).
QPainterPath Sector(double L1, double L2, double r0, double r1) {
  while (L2 <= L1) L2 += 360;
  return paint::RingSector(kOrganQiCentre, r0, r1, L1, L2);
}

void FillSector(QPainter& p, double L1, double L2, double r0, double r1, const QColor& fill) {
  p.setBrush(fill);
  p.setPen(QPen(kInk, 0.8));
  p.drawPath(Sector(L1, L2, r0, r1));
}

// Lines of text centred on a point.
void Text(QPainter& p, const QPointF& centre, const QStringList& lines, const QFont& font, const QColor& colour = kInk) {
  p.setFont(font);
  p.setPen(colour);
  const double h = QFontMetricsF(font).height();
  const double top = centre.y() - h * lines.size() / 2;
  for (int i = 0; i < lines.size(); ++i)
    p.drawText(QRectF(centre.x() - 200, top + h * i, 400, h), Qt::AlignCenter, lines[i]);
}

// Lines of text set vertically, centred on a point: the first line in the rightmost column.
void VerticalText(QPainter& p, const QPointF& centre, const QStringList& lines, const QFont& font,
                  const QColor& colour = kInk) {
  p.setFont(font);
  p.setPen(colour);
  const QFontMetricsF metrics(font);
  const double column = metrics.height();
  const double step = font.pixelSize() * 1.08;
  qsizetype longest = 0;
  for (const QString& line : lines) longest = std::max(longest, line.size());
  const double right = centre.x() + column * lines.size() / 2;
  const double top = centre.y() - step * static_cast<double>(longest) / 2;
  for (int i = 0; i < lines.size(); ++i) {
    const double left = right - column * (i + 1);
    for (qsizetype k = 0; k < lines[i].size(); ++k) {
      QString ch(lines[i][k]);
      if (ch == QStringLiteral("ー")) ch = QStringLiteral("｜");  // the long vowel stands upright
      p.drawText(QRectF(left, top + step * static_cast<double>(k), column, step), Qt::AlignCenter, ch);
    }
  }
}

double Mid(double L1, double L2) {
  while (L2 <= L1) L2 += 360;
  return std::fmod((L1 + L2) / 2, 360.0);
}

struct Phase {
  double from;  // longitude of the season's start
  double to;
  const char* name;
  const char* organs;
  const char* signs;     // what the organ governs
  const char* disorder;  // its typical disorder in the season
  QColor fill;
  QColor ink;
};

// 木 spring on the left, 火 summer at the top, 金 autumn on the right, 水 winter at the bottom.
const Phase kPhases[] = {
    {315, 45, "木", "肝・胆", "目・筋・爪", "めまい\nいらいら", QColor(0xC8, 0xE6, 0xB4), QColor(0x1E, 0x5A, 0x1E)},
    {45, 135, "火", "心・小腸", "舌・血脈", "動悸・不眠\n暑気あたり", QColor(0xF6, 0xC0, 0xB0), QColor(0x9A, 0x14, 0x0A)},
    {135, 225, "金", "肺・大腸", "鼻・皮毛", "咳・鼻炎\n肌の乾き", QColor(0xEE, 0xEE, 0xEA), QColor(0x50, 0x50, 0x50)},
    {225, 315, "水", "腎・膀胱", "耳・骨・髪", "冷え・腰痛\n頻尿", QColor(0xB8, 0xC8, 0xE8), QColor(0x12, 0x24, 0x6A)},
};
const QColor kEarthFill(0xF2, 0xD8, 0x8C);
const QColor kEarthInk(0x6A, 0x48, 0x08);

struct Season {
  double from;
  double to;
  const char* name;
  QColor fill;
};

// Each season from its start to the earth-phase days, the eighteen days before the next start.
const Season kSeasons[] = {
    {315, 27, "春", QColor(0xE2, 0xF2, 0xD6)}, {27, 45, "土用", kEarthFill},
    {45, 117, "夏", QColor(0xFB, 0xDC, 0xD2)}, {117, 135, "土用", kEarthFill},
    {135, 207, "秋", QColor(0xF6, 0xF6, 0xF2)}, {207, 225, "土用", kEarthFill},
    {225, 297, "冬", QColor(0xD8, 0xE2, 0xF4)}, {297, 315, "土用", kEarthFill},
};

// The sun's longitude on the first of each civil month, January first.
constexpr double kMonthStarts[12] = {280.0, 311.6, 340.4, 11.0, 40.6, 70.4, 99.0, 128.2, 158.2, 187.6, 218.4, 248.7};

struct Weather {
  double from;
  double to;
  const char* text;
  QColor fill;
};

const QColor kContinental(0xC6, 0xDA, 0xF4);
const QColor kMigratory(0xE8, 0xF4, 0xC8);
const QColor kRainy(0xD8, 0xCC, 0xEC);
const QColor kPacific(0xFC, 0xD8, 0xA8);
const QColor kOkhotsk(0xC4, 0xEC, 0xEC);
const QColor kAutumnRain(0xE0, 0xE0, 0xD8);

std::vector<Weather> WeatherOf(OrganQiRegion region) {
  switch (region) {
    case OrganQiRegion::kOkinawa:
      return {{240, 330, "大陸高気圧\n北東の季節風", kContinental},
              {330, 50, "移動性高気圧", kMigratory},
              {50, 90, "梅雨前線", kRainy},
              {90, 190, "太平洋高気圧\n台風", kPacific},
              {190, 240, "移動性高気圧\n北東の季節風", kMigratory}};
    case OrganQiRegion::kHokkaido:
      return {{230, 340, "シベリア高気圧\n西高東低", kContinental},
              {340, 70, "移動性高気圧", kMigratory},
              {70, 115, "オホーツク海\n高気圧\n梅雨なし", kOkhotsk},
              {115, 155, "太平洋高気圧", kPacific},
              {155, 230, "移動性高気圧\n秋雨前線", kMigratory}};
    case OrganQiRegion::kHonshu:
    default:
      return {{240, 330, "シベリア高気圧\n西高東低", kContinental},
              {330, 75, "移動性高気圧\n春一番", kMigratory},
              {75, 115, "梅雨前線", kRainy},
              {115, 160, "太平洋高気圧", kPacific},
              {160, 200, "秋雨前線\n台風", kAutumnRain},
              {200, 240, "移動性高気圧", kMigratory}};
  }
}

QString RegionName(OrganQiRegion region) {
  switch (region) {
    case OrganQiRegion::kOkinawa: return QStringLiteral("沖縄・奄美");
    case OrganQiRegion::kHokkaido: return QStringLiteral("北海道");
    case OrganQiRegion::kHonshu:
    default: return QStringLiteral("本州・九州・四国");
  }
}

QStringList Lines(const char* text) { return QString::fromUtf8(text).split(QLatin1Char('\n')); }

void DrawChart(QPainter& p, OrganQiRegion region) {
  p.fillRect(QRectF(QPointF(0, 0), QSizeF(kOrganQiSize)), kPaper);

  // Weather systems of the region, outermost.
  for (const Weather& w : WeatherOf(region)) {
    FillSector(p, w.from, w.to, R::kMonths, R::kWeather, w.fill);
    // On the left and right the ring runs up and down, and so does the text.
    const double mid = Mid(w.from, w.to);
    const QPointF at = At(mid, (R::kMonths + R::kWeather) / 2);
    if (std::abs(std::cos(mid * paint::kPi / 180)) > 0.6) VerticalText(p, at, Lines(w.text), gothic(9.5));
    else Text(p, at, Lines(w.text), gothic(9.5));
  }

  // The twelve civil months.
  for (int m = 0; m < 12; ++m) {
    const double from = kMonthStarts[m];
    const double to = kMonthStarts[(m + 1) % 12];
    FillSector(p, from, to, R::kSeasons, R::kMonths, m % 2 == 0 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xF4, 0xF0, 0xE4));
    Text(p, At(Mid(from, to), (R::kSeasons + R::kMonths) / 2), {QStringLiteral("%1月").arg(m + 1)}, gothic(12, true));
  }

  // The seasons and the earth-phase days.
  for (const Season& s : kSeasons) {
    FillSector(p, s.from, s.to, R::kPhases, R::kSeasons, s.fill);
    const bool earth = QString::fromUtf8(s.name) == QStringLiteral("土用");
    Text(p, At(Mid(s.from, s.to), (R::kPhases + R::kSeasons) / 2), {QString::fromUtf8(s.name)},
         earth ? gothic(9.5, true) : mincho(15, true), earth ? kEarthInk : kInk);
  }

  // The four outer phases with their organs, what the organs govern and their disorders.
  for (const Phase& ph : kPhases) {
    FillSector(p, ph.from, ph.to, R::kEarth, R::kPhases, ph.fill);
    const double mid = Mid(ph.from, ph.to);
    const QPointF c = At(mid, (R::kEarth + R::kPhases) / 2 + 2);
    // The phase's name on the ring's outer side at the bottom, above its texts elsewhere.
    const double side = mid == 270 ? -1 : 1;
    Text(p, c - QPointF(0, 25 * side), {QString::fromUtf8(ph.name)}, mincho(22, true), ph.ink);
    QStringList lines{QString::fromUtf8(ph.organs), QString::fromUtf8(ph.signs)};
    lines += Lines(ph.disorder);
    Text(p, c + QPointF(0, 14 * side), lines, gothic(9.5), kInk);
  }

  // The earth phase and the spleen at the centre.
  p.setBrush(kEarthFill);
  p.setPen(QPen(kInk, 0.8));
  p.drawEllipse(Circle(R::kEarth));
  Text(p, kOrganQiCentre - QPointF(0, 16), {QStringLiteral("土")}, mincho(22, true), kEarthInk);
  Text(p, kOrganQiCentre + QPointF(0, 14), {QStringLiteral("脾・胃"), QStringLiteral("口・肉")}, gothic(9.5));

  // Ticks of the 24 solar terms on the months' ring, longer at the solstices and equinoxes.
  for (int k = 0; k < 24; ++k) {
    const double L = 15.0 * k;
    const bool cardinal = k % 6 == 0;
    p.setPen(QPen(kInk, cardinal ? 1.6 : 0.8));
    p.drawLine(At(L, R::kMonths - (cardinal ? 10 : 5)), At(L, R::kMonths));
  }

  // The solstices and equinoxes outside the circle.
  const QFont cardinal = mincho(14, true);
  Text(p, At(90, R::kWeather + 12), {QStringLiteral("夏至")}, cardinal);
  Text(p, At(270, R::kWeather + 12), {QStringLiteral("冬至")}, cardinal);
  Text(p, At(0, R::kWeather + 22), {QStringLiteral("春分")}, cardinal);
  Text(p, At(180, R::kWeather + 22), {QStringLiteral("秋分")}, cardinal);

  // Title and region, in the free corners on the right.
  Text(p, QPointF(628, 86), {QStringLiteral("臓気と季節")}, mincho(17, true));
  Text(p, QPointF(628, 486), {RegionName(region)}, gothic(13, true));
}

}  // namespace

void DrawOrganQiChart(QPainter& painter, const QRectF& box, OrganQiRegion region) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(box.topLeft());
  painter.scale(box.width() / kOrganQiSize.width(), box.height() / kOrganQiSize.height());
  DrawChart(painter, region);
  painter.restore();
}

QImage OrganQiChartPicture(OrganQiRegion region, qreal devicePixelRatio) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  QImage image((QSizeF(kOrganQiSize) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(kPaper);
  QPainter painter(&image);
  DrawOrganQiChart(painter, QRectF(QPointF(0, 0), QSizeF(kOrganQiSize)), region);
  return image;
}

}  // namespace pictures
