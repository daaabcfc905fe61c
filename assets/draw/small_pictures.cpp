#include "assets/draw/drawing.h"
#include "assets/draw/style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace {

// The small pictures are drawn pixel by pixel: at 32 pixels a smoothed edge
// only blurs them.
void box(QPainter& p, int left, int top, int right, int bottom, const QColor& colour)
{
    p.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), colour);
}

void hline(QPainter& p, int x0, int x1, int y, const QColor& colour) { box(p, x0, y, x1, y, colour); }
void vline(QPainter& p, int x, int y0, int y1, const QColor& colour) { box(p, x, y0, x, y1, colour); }

// A one-pixel edge round a box with its corners left out, so that they look rounded.
void roundedEdge(QPainter& p, int left, int top, int right, int bottom, const QColor& colour)
{
    hline(p, left + 1, right - 1, top, colour);
    hline(p, left + 1, right - 1, bottom, colour);
    vline(p, left, top + 1, bottom - 1, colour);
    vline(p, right, top + 1, bottom - 1, colour);
}

const QColor Sky(0xc4, 0xe4, 0xfa);
const QColor SheetEdge(0x6b, 0x74, 0x80);
const QColor TextLine(0x1f, 0x5f, 0xd0);
const QColor Fold(0xd4, 0xda, 0xe2);

// A white sheet with a folded top right corner and lines of blue text.
void sheet(QPainter& p, int left, int top, int right, int bottom, const std::vector<int>& lineLengths)
{
    constexpr int FoldSize = 4;
    box(p, left, top, right, bottom, Qt::white);
    // Edges, leaving out the cut corner.
    hline(p, left, right - FoldSize, top, SheetEdge);
    hline(p, left, right, bottom, SheetEdge);
    vline(p, left, top, bottom, SheetEdge);
    vline(p, right, top + FoldSize, bottom, SheetEdge);
    // The corner beyond the fold shows the ground; the folded flap lies on the sheet.
    for (int i = 0; i < FoldSize; ++i) {
        hline(p, right - FoldSize + 1 + i, right, top + i, Sky);
        p.fillRect(QRect(right - FoldSize + i, top + i, 1, 1), SheetEdge);
    }
    box(p, right - FoldSize, top + 1, right - FoldSize, top + FoldSize, SheetEdge);
    hline(p, right - FoldSize, right, top + FoldSize, SheetEdge);
    for (int i = 1; i < FoldSize; ++i)
        hline(p, right - FoldSize + 1, right - FoldSize + i, top + i, Fold);
    int y = top + 3;
    for (int length : lineLengths) {
        if (y > bottom - 2)
            break;
        hline(p, left + 2, left + 1 + length, y, TextLine);
        y += 2;
    }
}

} // namespace

namespace Drawing {

QImage pasteButton()
{
    QImage image = Style::plainPicture(32, 32, Sky);
    QPainter p(&image);
    const QColor board(0xf5, 0xc4, 0x2c);
    const QColor boardLight(0xfc, 0xe0, 0x7a);
    const QColor boardEdge(0x9a, 0x6c, 0x0c);
    // The clipboard, its corners rounded by a pixel.
    box(p, 4, 5, 22, 29, board);
    roundedEdge(p, 4, 5, 22, 29, boardEdge);
    vline(p, 5, 6, 28, boardLight);
    hline(p, 6, 21, 6, boardLight);
    // The grey clip at its top, with the hole for the hanger.
    const QColor clip(0x9a, 0x9e, 0xa4);
    const QColor clipLight(0xd6, 0xd9, 0xdd);
    const QColor clipEdge(0x45, 0x48, 0x4e);
    box(p, 8, 3, 18, 8, clip);
    roundedEdge(p, 8, 2, 18, 9, clipEdge);
    hline(p, 8, 18, 9, clipEdge);  // its lower edge meets the board square
    hline(p, 9, 17, 3, clipLight);
    box(p, 12, 4, 14, 5, clipEdge);
    hline(p, 12, 14, 6, clipLight);
    // A sheet standing in front of the board's lower right part.
    sheet(p, 13, 12, 28, 30, {10, 12, 8, 12, 11, 6, 12, 9});
    return image;
}

QImage copyButton()
{
    QImage image = Style::plainPicture(32, 32, Sky);
    QPainter p(&image);
    sheet(p, 3, 2, 19, 22, {11, 13, 9, 13, 12, 7, 13, 10});
    sheet(p, 11, 9, 27, 29, {11, 13, 9, 13, 12, 7, 13, 10, 11});
    return image;
}

QImage pointingHand()
{
    // The hand's white shape as pixel runs; the outline is every pixel next
    // to the shape (left, right, above or below), and a one-pixel slit left
    // between two fingers becomes the black crease between them.
    struct Run { int y0, y1, x0, x1; };
    const Run shape[] = {
        {2, 16, 11, 13},   // index finger, pointing up
        {9, 16, 15, 17},   // middle finger, folded
        {10, 16, 19, 21},  // ring finger
        {12, 17, 23, 24},  // little finger
        {14, 15, 7, 8},    // thumb, its tip
        {16, 19, 7, 10},   // thumb, where it meets the palm
        {17, 21, 11, 24},  // palm
        {20, 23, 9, 23},
        {24, 26, 10, 22},
        {27, 28, 11, 21},  // wrist
    };
    QImage white(32, 32, QImage::Format_Grayscale8);
    white.fill(0);
    for (const Run& r : shape)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                white.setPixel(x, y, 255);
    // The knuckle line of the palm is filled, so the folded fingers join it.
    for (int x = 14; x <= 22; ++x)
        white.setPixel(x, 17, 255);

    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    auto isWhite = [&](int x, int y) { return x >= 0 && y >= 0 && x < 32 && y < 32 && qGray(white.pixel(x, y)) > 0; };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (isWhite(x, y))
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
            else if (isWhite(x - 1, y) || isWhite(x + 1, y) || isWhite(x, y - 1) || isWhite(x, y + 1))
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    }
    return image;
}

QImage languageIcon()
{
    QImage image = Style::plainPicture(32, 32, QColor(192, 192, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    // A closed book: pages seen at its lower and right edges, a dark red cover.
    const QColor cover(0xa8, 0x1c, 0x24);
    const QColor coverDark(0x6a, 0x0c, 0x12);
    const QColor pages(0xfa, 0xf6, 0xe8);
    p.setRenderHint(QPainter::Antialiasing, false);
    box(p, 6, 6, 22, 28, coverDark);          // the back cover's edge
    box(p, 7, 6, 21, 26, pages);              // the block of pages
    for (int y = 8; y <= 26; y += 2)
        hline(p, 19, 21, y, QColor(0xd8, 0xd2, 0xbc));
    box(p, 4, 4, 19, 26, cover);              // the front cover
    vline(p, 4, 4, 26, coverDark);
    vline(p, 6, 4, 26, coverDark);            // the hinge along the spine
    hline(p, 4, 19, 4, QColor(0xd0, 0x40, 0x46));
    hline(p, 4, 19, 26, coverDark);
    vline(p, 19, 4, 26, coverDark);
    // A gold label on the cover, with an A on it for the alphabet.
    box(p, 9, 8, 16, 14, QColor(0xe8, 0xc0, 0x50));
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(Style::boldFont(Style::Family::Liberation, 8));
    p.setPen(coverDark);
    p.drawText(QRect(9, 8, 8, 7), Qt::AlignCenter, QStringLiteral("A"));
    hline(p, 9, 16, 18, QColor(0xe8, 0xc0, 0x50));
    hline(p, 10, 15, 20, QColor(0xe8, 0xc0, 0x50));

    // A fountain pen lying across the book's right edge, nib down to the left.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(20.5, 17.5);
    p.rotate(40);
    const QColor barrel(0x1c, 0x2c, 0x66);
    p.setPen(QPen(QColor(0x0c, 0x12, 0x2a), 0.8));
    p.setBrush(barrel);
    p.drawRoundedRect(QRectF(-2.4, -14.5, 4.8, 18), 2, 2);      // barrel
    p.setBrush(QColor(0x3a, 0x54, 0xa8));
    p.drawRect(QRectF(-1.0, -13.5, 1.2, 15));                    // its sheen
    p.setBrush(QColor(0xe8, 0xc0, 0x50));
    p.drawRect(QRectF(-2.6, 2.5, 5.2, 1.6));                     // gold ring
    QPainterPath nib;
    nib.moveTo(-2.2, 4.1);
    nib.lineTo(2.2, 4.1);
    nib.lineTo(0, 10.5);
    nib.closeSubpath();
    p.setBrush(QColor(0xd8, 0xb0, 0x40));
    p.drawPath(nib);
    p.setPen(QPen(QColor(0x50, 0x38, 0x08), 0.7));
    p.drawLine(QPointF(0, 6.0), QPointF(0, 10.0));
    return image;
}

QImage okKey()
{
    QImage image = Style::plainPicture(40, 26, QColor(0x9c, 0x9c, 0xa4));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF key(0.5, 0.5, 39, 25);
    const QLinearGradient amber = Style::blend({0, 0}, {0, 26},
        {{0, QColor(0xff, 0xd6, 0x6a)}, {0.45, QColor(0xff, 0xb3, 0x1a)}, {1, QColor(0xd4, 0x82, 0x00)}});
    p.setPen(QPen(QColor(0x6e, 0x42, 0x00), 1.0));
    p.setBrush(amber);
    p.drawRoundedRect(key, 4, 4);
    p.setPen(QPen(QColor(255, 240, 200, 170), 1.0));
    p.drawLine(QPointF(4, 2), QPointF(36, 2));
    p.setFont(Style::boldFont(Style::Family::Liberation, 15));
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 40, 25), Qt::AlignCenter, QStringLiteral("OK"));
    return image;
}

} // namespace Drawing
