#pragma once

#include "common/glyph_set.h"

#include <QString>

#include <array>

// The main window's hidden working controls. Nothing ever shows them, so they
// are plain data here.
struct HiddenControls {
    // One-character cells on the way to Codage; each starts as one blank.
    std::array<QString, 10> Caract = {
        QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
        QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
    };
    // The decoded print columns 1 to 4 (index 0 is unused).
    std::array<QString, 5> DecOP;
    // The glyph set of the display previews.
    GlyphSet Lettre;
};
