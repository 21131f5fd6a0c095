#pragma once

// The body pictures of the twelve meridians: a standing figure on a grey ground, seen from
// the front or the back as the meridian needs, with the meridian's course on both sides
// drawn in green, its main points marked and an arrowhead where its flow ends. The meridian
// is named by its text ("手太陰肺経").
//
// The branch-method figure adds two points with their names: in red the point to sedate
// on the flowing meridian, in green the point to tonify on the meridian that flowed before
// it; points are named bare ("尺沢"), anything from an opening parenthesis on is dropped.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace pictures {

inline constexpr QSize kMeridianFigureSize{300, 533};

// The two points of the branch method on a figure.
struct BranchMethodPoints {
  QString sedation;
  QString tonification;
};

// Draws the figure filling box; a meridian the pictures do not know gives the figure alone,
// a point they do not know no dot.
void DrawMeridianFigure(QPainter& painter, const QRectF& box, const QString& meridian,
                        const BranchMethodPoints* points = nullptr);
// The pictures at kMeridianFigureSize device-independent pixels, drawn at the device pixel ratio.
QImage MeridianFigurePicture(const QString& meridian, qreal devicePixelRatio = 1.0);
QImage BranchMethodFigurePicture(const QString& meridian, const BranchMethodPoints& points,
                                 qreal devicePixelRatio = 1.0);

}  // namespace pictures
