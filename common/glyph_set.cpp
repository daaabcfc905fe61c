/*
 * Fills a map with one built-in picture per slot; later reads and replacements go through find(),
 * so an unknown number adds no entry.
 */
#include "common/glyph_set.h"

#include "assets/builtin_pictures.h"

GlyphSet::GlyphSet()
{
    for (int slot : allSlots())
        glyphs_[slot] = BuiltinPictures::glyph(slot);
}

const std::array<int, 57>& GlyphSet::allSlots()
{
    return BuiltinPictures::glyphSlots();
}

QPixmap GlyphSet::glyph(int slot) const
{
    const auto it = glyphs_.find(slot);
    return it == glyphs_.end() ? QPixmap() : it->second;
}

void GlyphSet::setGlyph(int slot, const QPixmap& picture)
{
    const auto it = glyphs_.find(slot);
    if (it != glyphs_.end())
        it->second = picture;
}
