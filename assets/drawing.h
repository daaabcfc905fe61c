#pragma once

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

QImage displayPanel();   // 354 x 159
QImage printer();        // 370 x 160
QImage pasteButton();    // 32 x 32
QImage copyButton();     // 32 x 32
QImage pointingHand();   // 32 x 32 with transparency, hot spot (12, 1)
QImage programIcon(int size);  // 48, 32, 24 or 16
QImage languageIcon();   // 32 x 32
QImage okKey();          // 40 x 26

} // namespace Drawing
