#include "pictures/meridianfigures.h"

#include "bodyfigure.h"
#include "paint.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <vector>

namespace pictures {

namespace {

using body::At;
using body::Mirrored;
using body::Spot;

struct Point {
  const char* name;
  Spot at;
};

// A meridian's course on the left half of the figure, in the direction of its flow; the
// first line is the main one, whose end gets the arrowhead.
struct Course {
  const char* name;
  bool back;  // seen from the back
  std::vector<std::vector<Spot>> lines;
  std::vector<Point> points;
};

const std::vector<Course>& Courses() {
  static const std::vector<Course> courses = {
      // From the chest under the collarbone down the front of the arm's thumb side to the thumb.
      {"手太陰肺経", false,
       {{{118, 126}, {106, 120}, {92, 136}, {86, 165}, {80, 200}, {74, 240}, {66, 275}, {60, 298}, {57, 314}}},
       {{"中府", {118, 126}}, {"尺沢", {80, 203}}, {"太淵", {60, 298}}, {"少商", {57, 314}}}},
      // From the index finger up the outer edge of the arm over the shoulder and the neck,
      // across the upper lip to beside the nose.
      {"手陽明大腸経", false,
       {{{60, 322}, {60, 314}, {62, 305}, {63, 296}, {67, 262}, {72, 225}, {77, 203}, {82, 170}, {88, 140},
         {96, 124}, {116, 110}, {136, 98}, {140, 82}, {148, 72}, {156, 66}}},
       {{"商陽", {60, 322}}, {"二間", {60, 314}}, {"合谷", {62, 305}}, {"曲池", {77, 203}}, {"肩髃", {96, 124}},
        {"迎香", {156, 66}}}},
      // From under the eye down the face, the neck, the chest and the belly, the front of the
      // thigh and the outside of the shin to the second toe.
      {"足陽明胃経", false,
       {{{141, 63}, {138, 76}, {136, 96}, {130, 112}, {124, 130}, {124, 172}, {130, 200}, {136, 236}, {136, 272},
         {134, 292}, {124, 320}, {118, 360}, {116, 400}, {114, 420}, {116, 460}, {124, 490}, {130, 515}}},
       {{"承泣", {141, 63}}, {"人迎", {136, 96}}, {"天枢", {136, 236}}, {"犢鼻", {116, 400}}, {"足三里", {114, 420}},
        {"解谿", {124, 490}}, {"厲兌", {130, 515}}}},
      // From the big toe up the inside of the foot and the leg, over the belly and the chest to
      // the side of the chest.
      {"足太陰脾経", false,
       {{{137, 515}, {138, 507}, {139, 499}, {137, 490}, {140, 460}, {141, 430}, {142, 402}, {144, 372}, {146, 340},
         {140, 310}, {134, 296}, {126, 270}, {124, 232}, {120, 190}, {114, 150}, {112, 134}, {106, 172}}},
       {{"隠白", {137, 515}}, {"大都", {138, 507}}, {"商丘", {137, 490}}, {"三陰交", {140, 460}},
        {"陰陵泉", {142, 402}}, {"大包", {106, 172}}}},
      // From the armpit down the inside of the arm's little-finger side to the little finger.
      {"手少陰心経", false,
       {{{103, 152}, {96, 172}, {90, 200}, {85, 235}, {80, 262}, {76, 284}, {72.5, 298}, {71, 310}, {69, 320}}},
       {{"極泉", {103, 152}}, {"少海", {90, 203}}, {"神門", {72.5, 298}}, {"少衝", {69, 320}}}},
      // From the little finger up the back of the arm, zigzag over the shoulder blade, up the
      // neck to the front of the ear.
      {"手太陽小腸経", true,
       {{{69, 320}, {71, 309}, {72.5, 298}, {78, 270}, {84, 240}, {90, 206}, {96, 175}, {100, 150}, {108, 134},
         {120, 150}, {116, 126}, {128, 126}, {134, 116}, {136, 98}, {130, 82}, {125, 64}}},
       {{"少沢", {69, 320}}, {"後谿", {71, 309}}, {"小海", {90, 206}}, {"天宗", {120, 150}}, {"聴宮", {125, 64}}}},
      // From the head down the nape and the back beside the spine, down the back of the thigh
      // to the knee, then the calf, round the outer ankle to the little toe; the outer line
      // down the back joins it at the knee.
      {"足太陽膀胱経", true,
       {{{144, 30}, {143, 50}, {142, 80}, {140, 96}, {140, 130}, {140, 200}, {140, 250}, {140, 290}, {132, 305},
         {128, 340}, {125, 400}, {124, 440}, {118, 470}, {114, 490}, {104, 508}, {100, 515}},
        {{130, 112}, {128, 160}, {128, 220}, {128, 290}, {118, 330}, {125, 400}}},
       {{"天柱", {140, 96}}, {"腎兪", {140, 250}}, {"委中", {125, 400}}, {"承山", {124, 440}}, {"崑崙", {114, 490}},
        {"束骨", {104, 508}}, {"至陰", {100, 515}}}},
      // From the sole round the inner ankle up the inside of the leg, beside the middle line
      // over the belly and the chest to under the collarbone.
      {"足少陰腎経", false,
       {{{124, 516}, {136, 504}, {137.5, 492}, {138, 470}, {139.5, 430}, {140.5, 400}, {143, 360}, {145, 330},
         {146, 300}, {146, 250}, {146, 200}, {138, 176}, {135, 140}, {134, 114}}},
       {{"湧泉", {124, 516}}, {"太渓", {137.5, 492}}, {"復溜", {138, 470}}, {"陰谷", {140.5, 400}},
        {"兪府", {134, 114}}}},
      // From beside the nipple down the middle of the inside of the arm to the middle finger.
      {"手厥陰心包経", false,
       {{{116, 150}, {98, 163}, {86, 185}, {82, 205}, {77, 240}, {71.5, 270}, {65, 298}, {64, 310}, {64, 325}}},
       {{"天池", {116, 150}}, {"曲沢", {82, 205}}, {"内関", {70, 278}}, {"大陵", {65, 298}}, {"中衝", {64, 325}}}},
      // From the ring finger up the middle of the back of the arm over the shoulder and the
      // neck, round behind the ear to the temple.
      {"手少陽三焦経", true,
       {{{65, 325}, {66, 312}, {65, 298}, {70, 270}, {76, 240}, {82, 205}, {86, 180}, {90, 150}, {96, 126},
         {116, 114}, {134, 96}, {128, 76}, {124, 62}, {127, 44}, {134, 34}}},
       {{"関衝", {65, 325}}, {"中渚", {66, 312}}, {"陽池", {65, 298}}, {"外関", {70, 270}}, {"天井", {82, 196}},
        {"肩髎", {96, 126}}, {"翳風", {128, 76}}}},
      // From the outer corner of the eye zigzag over the side of the head, down the neck and
      // the shoulder, the side of the trunk and the outside of the leg to the fourth toe.
      {"足少陽胆経", false,
       {{{134, 55}, {126, 66}, {126, 44}, {134, 32}, {124, 40}, {126, 70}, {132, 88}, {134, 98}, {118, 108},
         {104, 150}, {106, 172}, {112, 192}, {112, 228}, {112, 250}, {104, 288}, {105, 340}, {109, 380},
         {111.5, 412}, {114, 452}, {115, 492}, {106, 508}, {107, 515}}},
       {{"瞳子髎", {134, 55}}, {"肩井", {118, 108}}, {"環跳", {104, 288}}, {"陽陵泉", {111.5, 412}},
        {"陽輔", {114, 452}}, {"侠谿", {106, 508}}}},
      // From the big toe over the top of the foot, up the inside of the leg and the thigh, round
      // the groin to the ribs under the nipple.
      {"足厥陰肝経", false,
       {{{136, 515}, {134, 508}, {133, 498}, {136, 488}, {138, 460}, {139.5, 430}, {140.5, 398}, {144, 360},
         {146, 330}, {140, 300}, {130, 276}, {118, 226}, {124, 190}}},
       {{"大敦", {136, 515}}, {"行間", {134, 508}}, {"太衝", {133, 498}}, {"曲泉", {140.5, 398}},
        {"期門", {124, 190}}}},
  };
  return courses;
}

const QColor kCourse(0x00, 0xA0, 0x30);
const QColor kSedation(0xE0, 0x20, 0x20);
const QColor kTonification(0x00, 0x90, 0x28);

const Course* CourseNamed(const QString& meridian) {
  for (const Course& c : Courses())
    if (meridian == QString::fromUtf8(c.name)) return &c;
  return nullptr;
}

// A point by its bare name, on whichever course it lies.
const Point* PointNamed(const QString& name) {
  const QString bare = name.section(QLatin1Char('('), 0, 0).trimmed();
  if (bare.isEmpty()) return nullptr;
  for (const Course& c : Courses())
    for (const Point& p : c.points)
      if (bare == QString::fromUtf8(p.name)) return &p;
  return nullptr;
}

void Arrowhead(QPainter& painter, const QPointF& from, const QPointF& to) {
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length == 0) return;
  const QPointF u = d / length;
  const QPointF n(-u.y(), u.x());
  painter.drawPolygon(QPolygonF{to + u * 5, to - u * 6 + n * 5, to - u * 6 - n * 5});
}

void DrawCourse(QPainter& painter, const Course& course) {
  for (const bool right : {false, true}) {
    const auto place = [right](const Spot& s) { return right ? Mirrored(s) : At(s); };
    painter.setPen(QPen(kCourse, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const auto& spots : course.lines) {
      QPolygonF line;
      for (const Spot& s : spots) line << place(s);
      painter.drawPolyline(line);
    }
    const auto& main = course.lines.front();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCourse.darker(140));
    Arrowhead(painter, place(main[main.size() - 2]), place(main.back()));
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(kCourse.darker(130));
    for (const Point& p : course.points) painter.drawEllipse(place(p.at), 3, 3);
  }
}

// One point of the branch method: a dot on both limbs and a line of the legend under the title.
void MarkPoint(QPainter& painter, const QString& name, const QColor& colour, const QString& deed, double legendTop) {
  const Point* point = PointNamed(name);
  if (!point) return;
  painter.setPen(QPen(Qt::white, 1.2));
  painter.setBrush(colour);
  painter.drawEllipse(At(point->at), 5, 5);
  painter.drawEllipse(Mirrored(point->at), 5, 5);
  painter.drawEllipse(QPointF(17, legendTop + 9), 5, 5);
  painter.setPen(colour.darker(115));
  painter.setFont(paint::PixelFont(QStringLiteral("IPAPGothic"), 15, true));
  painter.drawText(QRectF(27, legendTop, 95, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   deed + QStringLiteral(" ") + QString::fromUtf8(point->name));
}

}  // namespace

void DrawMeridianFigure(QPainter& painter, const QRectF& box, const QString& meridian,
                        const BranchMethodPoints* points) {
  painter.save();
  paint::ScaleToDesign(painter, box, kMeridianFigureSize, body::kGround);
  const Course* course = CourseNamed(meridian);
  body::DrawFigure(painter, course && course->back);
  if (course) {
    DrawCourse(painter, *course);
    painter.setPen(Qt::black);
    // Six characters at most, clear of the head.
    painter.setFont(paint::PixelFont(QStringLiteral("IPAPMincho"), meridian.size() > 5 ? 19 : 22, true));
    painter.drawText(QRectF(8, 6, 118, 30), Qt::AlignLeft | Qt::AlignVCenter, meridian);
    painter.setFont(paint::PixelFont(QStringLiteral("IPAPGothic"), 13));
    painter.drawText(QRectF(200, 8, 90, 30), Qt::AlignRight | Qt::AlignVCenter,
                     course->back ? QStringLiteral("後面") : QStringLiteral("前面"));
  }
  if (points) {
    MarkPoint(painter, points->sedation, kSedation, QStringLiteral("瀉"), 40);
    MarkPoint(painter, points->tonification, kTonification, QStringLiteral("補"), 60);
  }
  painter.restore();
}

namespace {

QImage Figure(const QString& meridian, const BranchMethodPoints* points, qreal devicePixelRatio) {
  QImage image = paint::Blank(kMeridianFigureSize, body::kGround, devicePixelRatio);
  QPainter painter(&image);
  DrawMeridianFigure(painter, QRectF(QPointF(0, 0), QSizeF(kMeridianFigureSize)), meridian, points);
  return image;
}

}  // namespace

QImage MeridianFigurePicture(const QString& meridian, qreal devicePixelRatio) {
  return Figure(meridian, nullptr, devicePixelRatio);
}

QImage BranchMethodFigurePicture(const QString& meridian, const BranchMethodPoints& points, qreal devicePixelRatio) {
  return Figure(meridian, &points, devicePixelRatio);
}

}  // namespace pictures
