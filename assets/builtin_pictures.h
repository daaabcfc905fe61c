#pragma once

#include "codes/character_facts.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include <array>

// The pictures that ship inside the program: drawn by kelvatron_draw_assets,
// committed under assets/pictures/ and compiled in as their pixels
// (picture_pixels.h), which the pixmaps share. Every call needs a QGuiApplication.
namespace BuiltinPictures {

// The glyph slots that have a built-in glyph, ascending.
const std::array<int, CharacterFacts::GlyphSlots.size()>& glyphSlots();

// The LED glyph of a slot, 24 x 48 ("glyphs/<slot>.bmp"); slot 0 is
// the blank, all black. A null pixmap for a slot without glyph.
QPixmap glyph(int slot);

// The character chart, 188 x 171; the cell of row r, column c covers
// x 41 + 18c to 58 + 18c and y 40 + 16r to 55 + 16r.
QPixmap fullChart();            // every cell plain
QPixmap hatchedChart();         // the cells of CharacterFacts::HatchedCodes hatched

QPixmap displayPanel();         // 354 x 159; its window surrounds the cells at x 80 + 24i, y 28
QPixmap printer();              // 370 x 160; the paper leaves its slot at the top
QPixmap pasteButton();          // 32 x 32
QPixmap copyButton();           // 32 x 32
QCursor pointingHand();         // 32 x 32, hot spot (12, 1) at the fingertip
QIcon programIcon();            // 48, 32, 24, 16
QPixmap languageIcon();         // 32 x 32
QPixmap okKey();                // 40 x 26

} // namespace BuiltinPictures
