/*
 * Creates a row of ten picture cells on a panel and fills them with glyphs chosen by slot number.
 */
#include "sequences/preview_cells.h"

#include "common/glyph_set.h"

std::array<controls::PictureBox*, 10> createPreviewCells(QWidget* panel, const char* arrayName)
{
    std::array<controls::PictureBox*, 10> cells{};
    for (int i = 0; i < 10; ++i) {
        // Each cell starts where the one before ends: cell 9 begins at 1200 + 3240 = 4440 and is
        // created 360 wide.
        cells[i] =
            controls::createControl<controls::PictureBox>(panel, controls::elementName(arrayName, i), 1200 + 360 * i, 420, 360, 720);
        cells[i]->setAutoSize(true);
    }
    return cells;
}

void resetPreviewCells(const std::array<controls::PictureBox*, 10>& cells, const GlyphSet& glyphs)
{
    for (int i = 0; i < 9; ++i)
        showGlyph(cells[i], glyphs, 0);
    showGlyph(cells[9], glyphs, 1);
}

void showGlyph(controls::PictureBox* cell, const GlyphSet& glyphs, int slot)
{
    const QPixmap glyph = glyphs.glyph(slot);
    if (!glyph.isNull())
        cell->setPicture(glyph);
}
