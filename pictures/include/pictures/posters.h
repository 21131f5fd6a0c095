#pragma once

// The hub's page pictures: a poster for brindlecoat, a program of meridian charts, and a
// poster for a book, its cover beside its title.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace pictures {

// A standing figure seen from the front with meridians running along its limbs and
// trunk and points on them, beside the program's name; the lowest sixth of the box is
// left plain for buttons.
void DrawMeridianChartPoster(QPainter& painter, const QRectF& box);
QImage MeridianChartPosterPicture(const QSize& size);

// The book's cover, its title set vertically, and the title again beside it; the lowest
// sixth of the box is left plain for buttons.
void DrawBookPoster(QPainter& painter, const QRectF& box, const QString& title);
QImage BookPosterPicture(const QSize& size, const QString& title);

}  // namespace pictures
