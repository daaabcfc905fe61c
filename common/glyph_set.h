#pragma once

#include <QPixmap>

#include <array>
#include <map>

// The glyph pictures of the display previews, one per slot of the built-in
// set (BuiltinPictures::glyphSlots()). Every glyph is 24 x 48 pixels; nothing scales them.
class GlyphSet {
public:
    // Starts with the built-in glyphs.
    GlyphSet();

    static const std::array<int, 57>& allSlots();

    // The glyph of a slot; a null picture for a number without a slot.
    QPixmap glyph(int slot) const;
    // Replaces the glyph of an existing slot; other numbers are ignored.
    void setGlyph(int slot, const QPixmap& picture);

private:
    std::map<int, QPixmap> glyphs_;
};
