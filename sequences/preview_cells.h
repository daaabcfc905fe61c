#pragma once

#include "platform/controls.h"

#include <array>

class GlyphSet;

// The ten glyph cells of a display preview, on their display panel.
std::array<controls::PictureBox*, 10> createPreviewCells(QWidget* panel, const char* arrayName);

// The idle display: nine blank glyphs and the glyph of 0 at the right end.
void resetPreviewCells(const std::array<controls::PictureBox*, 10>& cells, const GlyphSet& glyphs);

// Shows the glyph of a slot in a cell; a slot without a glyph leaves the cell as it was.
void showGlyph(controls::PictureBox* cell, const GlyphSet& glyphs, int slot);
