#include "platform/geometry.h"

#include "platform/numeric.h"

#include <QWidget>

int twipsToPixels(double twips)
{
    return static_cast<int>(roundHalfEven(twips / TwipsPerPixel));
}

void placeInTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QFont formFont(const QString& family, double points, bool bold)
{
    QFont font;
    if (family.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
        font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        // Courier's cells are 9 pixels wide at 16 high, the stand-in's 9.6: narrowed
        // to Courier's width, a printer line of 20 characters fits the 187 pixels
        // of its preview as it did, at the same height.
        font.setStretch(94);
    } else
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(static_cast<int>(roundHalfEven(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    return font;
}
