/*
 * Builds the fonts, filled images and gradients that the painters start from, each call returning
 * a fresh value and keeping no state.
 */
#include "assets/draw/style.h"

#include <QString>

namespace Style {

QFont boldFont(Family family, int pixels)
{
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    const QString first = family == Family::Liberation ? liberation : dejaVu;
    const QString second = family == Family::Liberation ? dejaVu : liberation;
    QFont font(first);
    // Qt tries these in order, so the second family serves only where the first is missing.
    font.setFamilies({first, second});
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QImage plainPicture(int width, int height, const QColor& ground)
{
    QImage image(width, height, QImage::Format_RGB888);
    // A new QImage holds uninitialised pixels, so the fill must come before any painting.
    image.fill(ground);
    return image;
}

QLinearGradient blend(QPointF from, QPointF to, const QGradientStops& stops)
{
    QLinearGradient gradient(from, to);
    // Stop positions run from 0 at the start point to 1 at the end.
    gradient.setStops(stops);
    return gradient;
}

} // namespace Style
