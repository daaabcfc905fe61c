#include "assets/draw/drawing.h"
#include "assets/draw/style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A rounded calculator key seen from the front: a lit top face over a darker skirt.
void drawKey(QPainter& p, const QRectF& r, const QColor& face, const QString& legend, const QColor& legendColour, int legendPixels)
{
    const double radius = 3.5;
    QPainterPath skirt;
    skirt.addRoundedRect(r, radius, radius);
    p.fillPath(skirt, face.darker(190));

    const QRectF top = r.adjusted(1.5, 1.0, -1.5, -4.0);
    const QLinearGradient shine = Style::blend(top.topLeft(), top.bottomLeft(),
        {{0, face.lighter(135)}, {0.45, face}, {1, face.darker(115)}});
    QPainterPath face_;
    face_.addRoundedRect(top, radius - 1, radius - 1);
    p.fillPath(face_, shine);

    p.setPen(QPen(QColor(0, 0, 0, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    if (!legend.isEmpty()) {
        p.setFont(Style::boldFont(Style::Family::Liberation, legendPixels));
        p.setPen(legendColour);
        p.drawText(top, Qt::AlignCenter, legend);
    }
}

// A shape with rounded corners, filled and without outline.
void roundedFill(QPainter& p, const QRectF& r, double radius, const QBrush& brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRoundedRect(r, radius, radius);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

namespace Drawing {

QImage displayPanel()
{
    return displayPanel(PanelColours{});
}

QImage displayPanel(const PanelColours& colours)
{
    QImage image(354, 159, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // The calculator's face: black with a faint sheen towards the top.
    const QLinearGradient face = Style::blend({0, 0}, {0, 159},
        {{0, colours.faceTop}, {0.35, colours.faceMiddle}, {1, colours.faceBottom}});
    p.fillRect(QRect(0, 0, 354, 159), face);
    p.fillRect(QRect(0, 0, 354, 1), QColor(0x44, 0x44, 0x48));

    // The bezel round the display: a bevelled dark frame.
    const QRectF bezel(56.5, 10.5, 287, 84);
    const QLinearGradient frame = Style::blend(bezel.topLeft(), bezel.bottomLeft(),
        {{0, QColor(0x05, 0x05, 0x05)}, {1, QColor(0x30, 0x30, 0x33)}});
    roundedFill(p, bezel, 6, frame);

    // The red filter of the display window; the glyph cells (x 80 to 319,
    // y 28 to 75) sit in its middle, well clear of its edges.
    const QRectF window(64, 17, 272, 70);
    const QLinearGradient filter = Style::blend(window.topLeft(), window.bottomLeft(),
        {{0, colours.filterTop}, {0.5, colours.filterMiddle}, {1, colours.filterBottom}});
    roundedFill(p, window, 3, filter);

    // A soft reflection on the glass, only in the window's margins.
    const QLinearGradient glare = Style::blend(window.topLeft(), window.topRight(),
        {{0, withAlpha(colours.glare, 0)}, {0.25, withAlpha(colours.glare, 34)}, {0.6, withAlpha(colours.glare, 0)}});
    roundedFill(p, QRectF(window.left() + 2, window.top() + 2, window.width() - 4, 6), 2, glare);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(window.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    // The power switch, left of the display.
    const QRectF track(18, 40, 24, 8);
    roundedFill(p, track, 3, QColor(0x03, 0x03, 0x03));
    const QLinearGradient knob = Style::blend({0, 38}, {0, 50},
        {{0, QColor(0xb8, 0xb8, 0xbc)}, {1, QColor(0x5c, 0x5c, 0x62)}});
    roundedFill(p, QRectF(29, 38, 12, 12), 2, knob);
    p.setFont(Style::boldFont(Style::Family::Liberation, 7));
    p.setPen(QColor(0xb0, 0xb0, 0xb4));
    p.drawText(QRectF(10, 26, 22, 10), Qt::AlignCenter, QStringLiteral("OFF"));
    p.drawText(QRectF(28, 26, 22, 10), Qt::AlignCenter, QStringLiteral("ON"));

    // Under the display the first row of keys, A to E, with their second
    // functions printed above them.
    const QString legends[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")};
    const QColor brown = colours.keys;
    const QColor gold = colours.legends;
    for (int i = 0; i < 5; ++i) {
        // Centred under the window, which is centred on the glyph cells.
        const double centre = 200 + 60 * (i - 2);
        const QRectF key(centre - 23, 112, 46, 30);
        p.setFont(Style::boldFont(Style::Family::Liberation, 10));
        p.setPen(gold);
        p.drawText(QRectF(centre - 23, 98, 46, 12), Qt::AlignCenter, legends[i] + QChar(0x2019));
        drawKey(p, key, brown, legends[i], QColor(0xf4, 0xf0, 0xe8), 13);
    }
    return image;
}

QImage printer()
{
    QImage image(370, 160, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // The printer's body: dark, its upper edge rounded off towards the viewer.
    const QLinearGradient body = Style::blend({0, 0}, {0, 160},
        {{0, QColor(0x4a, 0x4b, 0x50)}, {0.08, QColor(0x33, 0x34, 0x38)}, {0.3, QColor(0x25, 0x26, 0x29)},
         {1, QColor(0x16, 0x16, 0x18)}});
    p.fillRect(QRect(0, 0, 370, 160), body);

    // The brushed metal plate that carries the paper slot and the keys.
    const QRectF plate(24, 2, 322, 40);
    const QLinearGradient metal = Style::blend(plate.topLeft(), plate.bottomLeft(),
        {{0, QColor(0xc9, 0xcc, 0xd1)}, {0.5, QColor(0xa7, 0xab, 0xb1)}, {1, QColor(0x86, 0x8a, 0x91)}});
    p.setPen(QPen(QColor(0x1c, 0x1c, 0x1f), 1.0));
    p.setBrush(metal);
    p.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(QColor(255, 255, 255, 28));
    for (int y = 6; y < 40; y += 2)
        p.drawLine(QPointF(28, y + 0.5), QPointF(342, y + 0.5));

    // The paper slot, under the print preview: the paper (x 56 to 249) rises
    // out of it, past the serrated tear bar.
    const QRectF slot(46, 8, 214, 10);
    roundedFill(p, slot, 3, QColor(0x0a, 0x0a, 0x0b));
    const QLinearGradient paper = Style::blend({0, 0}, {0, 14},
        {{0, QColor(0xff, 0xff, 0xff)}, {1, QColor(0xc8, 0xc8, 0xc4)}});
    p.fillRect(QRectF(56, 0, 194, 13), paper);
    p.fillRect(QRectF(56, 13, 194, 2), QColor(0x70, 0x70, 0x6e));
    // Tear bar teeth along the slot's lower lip.
    QPainterPath teeth;
    teeth.moveTo(48, 18);
    for (double x = 48; x < 258; x += 4) {
        teeth.lineTo(x + 2, 15.5);
        teeth.lineTo(x + 4, 18);
    }
    teeth.lineTo(258, 20);
    teeth.lineTo(48, 20);
    teeth.closeSubpath();
    const QLinearGradient steel = Style::blend({0, 15}, {0, 20},
        {{0, QColor(0xef, 0xef, 0xf2)}, {1, QColor(0x77, 0x7a, 0x80)}});
    p.fillPath(teeth, steel);
    p.fillRect(QRectF(46, 20, 214, 1), QColor(0x55, 0x57, 0x5c));

    // The maker's plate under the slot.
    p.setFont(Style::boldFont(Style::Family::Liberation, 10));
    p.setPen(QColor(0x2a, 0x2b, 0x30));
    p.drawText(QRectF(46, 24, 214, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PC-100"));

    // Keys on the right: advance, print and trace, and the power lamp.
    const QString keys[] = {QStringLiteral("ADV"), QStringLiteral("PRINT"), QStringLiteral("TRACE")};
    for (int i = 0; i < 3; ++i) {
        const QRectF key(270 + 24 * i, 9, 20, 16);
        drawKey(p, key, QColor(0x3a, 0x3a, 0x3e), QString(), Qt::white, 8);
        p.setFont(Style::boldFont(Style::Family::Liberation, 6));
        p.setPen(QColor(0x22, 0x23, 0x28));
        p.drawText(QRectF(key.left() - 4, 27, key.width() + 8, 9), Qt::AlignCenter, keys[i]);
    }
    QRadialGradient lamp(QPointF(339, 17), 4);
    lamp.setColorAt(0, QColor(0xff, 0xd0, 0xc0));
    lamp.setColorAt(0.4, QColor(0xff, 0x30, 0x20));
    lamp.setColorAt(1, QColor(0x70, 0x08, 0x04));
    p.setPen(QPen(QColor(0x20, 0x20, 0x22), 1.0));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(339, 17), 3.5, 3.5);

    // Below the plate, the front of the body with its ventilation slots; it
    // shows only in part, as the view's lower edge cuts it off.
    for (int i = 0; i < 24; ++i) {
        const QRectF vent(40 + 12 * i, 58, 6, 70);
        roundedFill(p, vent, 3, QColor(0x0c, 0x0c, 0x0d));
        p.fillRect(QRectF(vent.left() + 1, vent.bottom() - 1, 4, 1), QColor(0x3a, 0x3b, 0x40));
    }
    p.fillRect(QRectF(0, 46, 370, 1), QColor(0x55, 0x56, 0x5b));
    p.fillRect(QRectF(0, 47, 370, 1), QColor(0x0c, 0x0c, 0x0d));
    return image;
}

} // namespace Drawing
