/*
 * Turns the compiled-in pixels into pixmaps, a cursor and an icon. Each picture goes through
 * load(), which looks its name up in embeddedPictures() and gives a null pixmap when the name is
 * absent. Nothing is cached here, so each call searches and builds its picture anew, and a
 * misspelt name shows only at run time.
 */
#include "assets/builtin_pictures.h"

#include "assets/picture_pixels.h"

#include <QImage>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace {

// The pixmap wraps the compiled-in pixels without copying them. A missing
// picture is a build mistake, not a run-time condition: it shows as a null
// pixmap, which the tests catch.
QPixmap load(std::string_view name)
{
    const std::span<const PicturePixels> all = embeddedPictures();
    // The binary search relies on embeddedPictures() being sorted by name as text, where
    // "glyphs/10.bmp" comes before "glyphs/2.bmp".
    const auto found = std::lower_bound(all.begin(), all.end(), name,
                                        [](const PicturePixels& p, std::string_view n) { return p.name < n; });
    if (found == all.end() || found->name != name)
        return {};
    // Rows are four bytes a pixel without padding, so a glyph 24 wide has rows of 96 bytes.
    return QPixmap::fromImage(QImage(found->pixels, found->width, found->height, found->width * 4, found->format));
}

} // namespace

namespace BuiltinPictures {

const std::array<int, CharacterFacts::GlyphSlots.size()>& glyphSlots()
{
    return CharacterFacts::GlyphSlots;
}

QPixmap glyph(int slot)
{
    if (!CharacterFacts::isGlyphSlot(slot))
        return {};
    const std::string name = "glyphs/" + std::to_string(slot) + ".bmp";
    return load(name);
}

QPixmap fullChart() { return load("chart_full.png"); }
QPixmap hatchedChart() { return load("chart_hatched.png"); }
QPixmap displayPanel() { return load("display_panel.png"); }
QPixmap printer() { return load("printer.png"); }
QPixmap pasteButton() { return load("paste_button.png"); }
QPixmap copyButton() { return load("copy_button.png"); }

QCursor pointingHand()
{
    return QCursor(load("pointing_hand.png"), 12, 1);
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {48, 32, 24, 16})
        icon.addPixmap(load("icon_" + std::to_string(size) + ".png"));
    return icon;
}

QPixmap languageIcon() { return load("language_icon.png"); }
QPixmap okKey() { return load("ok_key.png"); }

} // namespace BuiltinPictures
