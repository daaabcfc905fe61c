#include "assets/draw/drawing.h"
#include "assets/draw/style.h"

#include <QLinearGradient>
#include <QPainter>

#include <stdexcept>

namespace {

// Each size is laid out by hand, pixel by pixel: scaling one drawing down
// would smear the keys into each other.
struct Layout {
    int size;
    QRect casing;
    QRect bezel;
    int keyLeft, keyTop, keyWidth, keyHeight, gapX, gapY;
    int digitTop;    // row of the 3 x 5 digits; -1 for a row of lit dashes
    int digitLeft;
    int digitPitch;
    int digits;
};

const Layout Layouts[] = {
    {48, QRect(8, 1, 32, 46), QRect(10, 3, 28, 7), 10, 12, 4, 3, 2, 2, 4, 12, 5, 5},
    {32, QRect(5, 0, 23, 32), QRect(7, 2, 19, 7), 7, 10, 3, 2, 1, 1, 3, 9, 4, 4},
    {24, QRect(4, 0, 16, 24), QRect(5, 0, 14, 3), 5, 3, 2, 2, 1, 1, -1, 0, 0, 0},
    {16, QRect(3, 0, 11, 16), QRect(4, 0, 9, 2), 4, 2, 1, 1, 1, 1, -1, 0, 0, 0},
};

const QColor Casing(0x9c, 0xa1, 0xa9);
const QColor CasingLight(0xcf, 0xd3, 0xd8);
const QColor CasingDark(0x52, 0x57, 0x5e);
const QColor Bezel(0x1e, 0x05, 0x06);
const QColor Lit(0xff, 0x26, 0x14);
const QColor Brown(0x5c, 0x32, 0x1c);
const QColor Gold(0xdc, 0xa8, 0x2c);
const QColor LightGrey(0xe0, 0xe0, 0xdc);

// Seven-segment digits three pixels wide and five high, segments a to g.
constexpr const char* DigitSegments[] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};

void pixel(QImage& image, int x, int y, const QColor& colour)
{
    if (image.rect().contains(x, y))
        image.setPixelColor(x, y, colour);
}

void drawDigit(QImage& image, int left, int top, int digit)
{
    for (const char* s = DigitSegments[digit]; *s; ++s) {
        for (int i = 0; i < 3; ++i) {
            switch (*s) {
            case 'a': pixel(image, left + i, top, Lit); break;
            case 'b': pixel(image, left + 2, top + i, Lit); break;
            case 'c': pixel(image, left + 2, top + 2 + i, Lit); break;
            case 'd': pixel(image, left + i, top + 4, Lit); break;
            case 'e': pixel(image, left, top + 2 + i, Lit); break;
            case 'f': pixel(image, left, top + i, Lit); break;
            case 'g': pixel(image, left + i, top + 2, Lit); break;
            }
        }
    }
}

QColor keyColour(int row, int column)
{
    if (column == 0 || column == 4)
        return Gold;
    if (row >= 3)
        return LightGrey;
    return Brown;
}

} // namespace

namespace Drawing {

QImage programIcon(int size)
{
    const Layout* layout = nullptr;
    for (const Layout& l : Layouts)
        if (l.size == size)
            layout = &l;
    if (!layout)
        throw std::invalid_argument("no icon of that size");
    const Layout& L = *layout;

    QImage image(size, size, QImage::Format_RGB888);
    {
        // A blue tile behind the calculator.
        QPainter p(&image);
        const QLinearGradient tile = Style::blend(QPointF(0, 0), QPointF(size, size),
            {{0, QColor(0x5a, 0x9a, 0xe6)}, {1, QColor(0x1c, 0x4e, 0x9c)}});
        p.fillRect(image.rect(), tile);

        // The casing, lit from the top left.
        const QRect c = L.casing;
        p.fillRect(c, Casing);
        p.fillRect(QRect(c.left(), c.top(), 1, c.height()), CasingLight);
        p.fillRect(QRect(c.left(), c.top(), c.width(), 1), CasingLight);
        p.fillRect(QRect(c.right(), c.top(), 1, c.height()), CasingDark);
        p.fillRect(QRect(c.left(), c.bottom(), c.width(), 1), CasingDark);
        p.fillRect(L.bezel, Bezel);
    }
    if (size >= 32) {
        // Rounded corners on the larger sizes.
        const QRect c = L.casing;
        for (QPoint corner : {c.topLeft(), c.topRight(), c.bottomLeft(), c.bottomRight()}) {
            const int nx = corner.x() == c.left() ? corner.x() - 1 : corner.x() + 1;
            image.setPixelColor(corner, image.pixelColor(nx, corner.y()));
        }
    }

    // The display: the first digits of pi, or at the small sizes a row of lit dashes.
    if (L.digitTop >= 0) {
        const int pi[] = {3, 1, 4, 1, 5};
        for (int i = 0; i < L.digits; ++i)
            drawDigit(image, L.digitLeft + L.digitPitch * i, L.digitTop, pi[i]);
        // The decimal point after the 3, clear of it in the gap before the 1.
        pixel(image, L.digitLeft + L.digitPitch - 1, L.digitTop + 4, Lit);
    } else {
        const int y = L.bezel.top() + 1;
        for (int x = L.bezel.left() + 1; x < L.bezel.right(); ++x)
            if ((x - L.bezel.left()) % 3 != 0)
                pixel(image, x, y, Lit);
    }

    // Five columns by seven rows of keys.
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int x = L.keyLeft + column * (L.keyWidth + L.gapX);
            const int y = L.keyTop + row * (L.keyHeight + L.gapY);
            const QColor colour = keyColour(row, column);
            for (int dy = 0; dy < L.keyHeight; ++dy) {
                for (int dx = 0; dx < L.keyWidth; ++dx) {
                    QColor shade = colour;
                    if (L.keyHeight >= 2 && dy == 0)
                        shade = colour.lighter(125);
                    else if (L.keyHeight >= 3 && dy == L.keyHeight - 1)
                        shade = colour.darker(135);
                    pixel(image, x + dx, y + dy, shade);
                }
            }
        }
    }
    return image;
}

} // namespace Drawing
