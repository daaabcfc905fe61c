#include "assets/draw/drawing.h"
#include "assets/draw/style.h"

#include "codes/character_facts.h"
#include "codes/code_table.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <cmath>

namespace {

// The grid: the cell of row r, column c covers x 41 + 18c to 58 + 18c and
// y 40 + 16r to 55 + 16r, both inclusive. A press on the chart is mapped back
// to a cell by this geometry, so it must not move.
constexpr int GridLeft = 41;
constexpr int GridTop = 40;
constexpr int CellWidth = 18;
constexpr int CellHeight = 16;
constexpr int Cells = 8;

// The header band starts this far in from the picture's top left corner;
// the grid ends as far from the bottom right one.
constexpr int BandEdge = 3;

const QColor Ground(0xe2, 0xe9, 0xf4);
const QColor GroundLow(0xcf, 0xdb, 0xee);
const QColor HeaderBand(0x2c, 0x46, 0x7a);
const QColor HeaderDigit(0xff, 0xff, 0xff);
const QColor CellPaper(0xff, 0xff, 0xff);
const QColor CellLine(0xc4, 0xcc, 0xd8);
const QColor Ink(0x10, 0x10, 0x18);
const QColor HatchPaper(0xdc, 0xdc, 0xdc);
const QColor HatchInk(0x88, 0x88, 0x88);
const QColor HatchLine(0x5c, 0x5c, 0x5c);

QRect cellRect(int row, int column)
{
    return {GridLeft + CellWidth * column, GridTop + CellHeight * row, CellWidth, CellHeight};
}

// The part of a cell that the separating lines leave free: they run along the
// last column and the last row of each cell.
QRect cellInside(int row, int column)
{
    return cellRect(row, column).adjusted(0, 0, -1, -1);
}

// The horizontal extent of a text's ink when drawn from x = 0: fonts place
// glyphs with side bearings, and only the ink should be centred.
std::pair<int, int> inkColumns(const QString& text, const QFont& font)
{
    constexpr int Margin = 20;
    QImage probe(80, 60, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(Margin, 40), text);
    }
    int first = probe.width();
    int last = -1;
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(probe.pixel(x, y)) > 40) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    if (last < 0)
        return {0, 0};
    return {first - Margin, last - Margin};
}

// Draws a text with its ink centred on centreX (a pixel boundary or a pixel
// centre) and its baseline on a whole pixel row, so the hinted outline stays crisp.
void drawCentred(QPainter& painter, const QString& text, double centreX, int baseline)
{
    const auto [first, last] = inkColumns(text, painter.font());
    const double inkCentre = (first + last + 1) / 2.0;
    painter.drawText(QPoint(int(std::floor(centreX - inkCentre + 0.5)), baseline), text);
}

int capBaseline(const QFont& font, int top, int height)
{
    const QFontMetrics metrics(font);
    const double cap = metrics.capHeight();
    return int(std::lround(top + (height + cap) / 2.0));
}

void drawGround(QPainter& p)
{
    p.fillRect(QRect(0, 0, 188, 171), Style::blend({0, 0}, {0, 171}, {{0, Ground}, {1, GroundLow}}));
    p.setPen(QColor(0x9a, 0xa8, 0xc0));
    p.drawRect(QRect(0, 0, 187, 170));
}

void drawHeaders(QPainter& p)
{
    // One dark band in the shape of an L holds the column digits above the
    // grid and the row digits left of it; the corner names the printer.
    const QRect columnBand(BandEdge, BandEdge, GridLeft + CellWidth * Cells - BandEdge, GridTop - 1 - BandEdge);
    const QRect rowBand(BandEdge, BandEdge, GridLeft - 1 - BandEdge, GridTop + CellHeight * Cells - BandEdge);
    p.fillRect(columnBand, HeaderBand);
    p.fillRect(rowBand, HeaderBand);
    const QRect corner(BandEdge, BandEdge, rowBand.width(), columnBand.height());
    p.fillRect(corner, HeaderBand.darker(135));

    QFont title = Style::boldFont(Style::Family::DejaVu, 10);
    p.setFont(title);
    p.setPen(QColor(0xb8, 0xc8, 0xe6));
    const int middle = corner.left() + corner.width() / 2;
    drawCentred(p, QStringLiteral("PC"), middle, corner.top() + 15);
    drawCentred(p, QStringLiteral("100"), middle, corner.top() + 28);

    const QFont font = Style::boldFont(Style::Family::DejaVu, 12);
    p.setFont(font);
    p.setPen(HeaderDigit);
    for (int i = 0; i < Cells; ++i) {
        const QString digit = QString::number(i);
        const QRect column = cellInside(0, i);
        drawCentred(p, digit, column.left() + column.width() / 2.0,
                    capBaseline(font, columnBand.top(), columnBand.height()));
        const QRect row = cellInside(i, 0);
        drawCentred(p, digit, rowBand.left() + rowBand.width() / 2.0, capBaseline(font, row.top(), row.height()));
    }

    // Dark rules between the headers and the cells.
    p.setPen(QColor(0x0c, 0x16, 0x2c));
    p.drawLine(GridLeft - 1, BandEdge, GridLeft - 1, GridTop + CellHeight * Cells - 1);
    p.drawLine(BandEdge, GridTop - 1, GridLeft + CellWidth * Cells - 1, GridTop - 1);
}

void drawCells(QPainter& p, const CodeTable& table, bool hatched)
{
    const QFont font = Style::boldFont(Style::Family::DejaVu, 12);
    p.setFont(font);
    for (int r = 0; r < Cells; ++r) {
        for (int c = 0; c < Cells; ++c) {
            const QRect inside = cellInside(r, c);
            const bool crossed = hatched && CharacterFacts::isHatched(r * 10 + c);
            p.fillRect(inside, crossed ? HatchPaper : CellPaper);
            p.setPen(crossed ? HatchInk : Ink);
            const QString character = table.cell(r, c);
            if (character != QStringLiteral(" "))
                drawCentred(p, character, inside.left() + inside.width() / 2.0, capBaseline(font, inside.top(), inside.height()));
            if (crossed) {
                // Hatching: rising diagonals every fourth pixel, clipped to the cell.
                p.save();
                p.setClipRect(inside);
                p.setPen(HatchLine);
                for (int k = -inside.height(); k < inside.width(); k += 4)
                    p.drawLine(inside.left() + k, inside.bottom(), inside.left() + k + inside.height() - 1, inside.top());
                p.restore();
            }
        }
    }
    // The thin lines between cells, along the last pixel of each cell.
    p.setPen(CellLine);
    for (int i = 0; i < Cells; ++i) {
        const int x = GridLeft + CellWidth * (i + 1) - 1;
        const int y = GridTop + CellHeight * (i + 1) - 1;
        p.drawLine(x, GridTop, x, GridTop + CellHeight * Cells - 1);
        p.drawLine(GridLeft, y, GridLeft + CellWidth * Cells - 1, y);
    }
}

} // namespace

namespace Drawing {

QImage characterChart(const CodeTable& table, bool hatched)
{
    QImage image(188, 171, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    drawGround(p);
    drawHeaders(p);
    drawCells(p, table, hatched);
    return image;
}

} // namespace Drawing
