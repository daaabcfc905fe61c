#pragma once

#include <QColor>
#include <QFont>
#include <QGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPointF>

// What the painters share: the faces of their texts and their colour blends.
namespace Style {

// The two families the pictures' texts are set in; each stands behind the other.
enum class Family { Liberation, DejaVu };

// A bold face at a size in pixels, fully hinted and smoothed, so that small
// text keeps crisp edges whatever the screen.
QFont boldFont(Family family, int pixels);

// A picture in 24-bit colour, filled with its ground colour.
QImage plainPicture(int width, int height, const QColor& ground);

// A linear blend from one point to another through stops in ascending order.
QLinearGradient blend(QPointF from, QPointF to, const QGradientStops& stops);

} // namespace Style
