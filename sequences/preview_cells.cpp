#include "sequences/preview_cells.h"

#include "common/glyph_set.h"

std::array<PictureBox*, 10> createPreviewCells(QWidget* panel, const char* arrayName)
{
    std::array<PictureBox*, 10> cells{};
    for (int i = 0; i < 10; ++i) {
        cells[static_cast<size_t>(i)] =
            createControl<PictureBox>(panel, elementName(arrayName, i), 1200 + 360 * i, 420, 360, 720);
        cells[static_cast<size_t>(i)]->setAutoSize(true);
    }
    return cells;
}

void resetPreviewCells(const std::array<PictureBox*, 10>& cells, const GlyphSet& glyphs)
{
    for (int i = 0; i < 9; ++i)
        showGlyph(cells[static_cast<size_t>(i)], glyphs, 0);
    showGlyph(cells[9], glyphs, 1);
}

void showGlyph(PictureBox* cell, const GlyphSet& glyphs, int slot)
{
    const QPixmap glyph = glyphs.Lettre(slot);
    if (!glyph.isNull())
        cell->setPicture(glyph);
}
