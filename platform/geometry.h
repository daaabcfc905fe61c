#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Places and sizes come in twips: 15 twips to a pixel.
inline constexpr int TwipsPerPixel = 15;

// Twips to whole pixels, a half going to the even neighbour.
int twipsToPixels(double twips);

// Puts a control at left, top with width x height, all in twips, within its parent.
void placeInTwips(QWidget* widget, int left, int top, int width, int height);

// A font of the window's families in points at 96 dots per inch: "Arial" and
// "MS Sans Serif" become Liberation Sans, "Courier" Liberation Mono, with
// DejaVu behind them; 8.25 pt is 11 px. The Courier stand-in is narrowed to
// Courier's cell width.
QFont formFont(const QString& family, double points, bool bold = false);
