#pragma once

#include <QColor>
#include <QImage>

class CodeTable;

// The painters of the built-in pictures. Each returns a picture at the exact
// size the views use; colour pictures come as RGB888, the pointer as ARGB32.
namespace Drawing {

// One LED glyph, 24 x 48: red segments on black. Slot 0 is all black; a slot
// that has no glyph gives a null image.
QImage glyph(int slot);

// The 188 x 171 character chart of the table, with or without the eight cells
// whose codes the display cannot show hatched out.
QImage characterChart(const CodeTable& table, bool hatched);

// The colours of a display panel; the defaults are those of the built-in one.
struct PanelColours {
    QColor faceTop{0x26, 0x26, 0x29};
    QColor faceMiddle{0x15, 0x15, 0x17};
    QColor faceBottom{0x0b, 0x0b, 0x0c};
    QColor filterTop{0x46, 0x03, 0x08};
    QColor filterMiddle{0x30, 0x01, 0x05};
    QColor filterBottom{0x22, 0x01, 0x03};
    QColor glare{255, 120, 120};
    QColor keys{0x5a, 0x33, 0x1e};
    QColor legends{0xd9, 0xab, 0x3a};
};

// The same glyph lit in another colour, for sample glyph fonts.
QImage tintedGlyph(int slot, const QColor& lit);

QImage displayPanel();   // 354 x 159
QImage displayPanel(const PanelColours& colours);
QImage printer();        // 370 x 160
QImage pasteButton();    // 32 x 32
QImage copyButton();     // 32 x 32
QImage pointingHand();   // 32 x 32 with transparency, hot spot (12, 1)
QImage programIcon(int size);  // 48, 32, 24 or 16
QImage languageIcon();   // 32 x 32
QImage okKey();          // 40 x 26

} // namespace Drawing
