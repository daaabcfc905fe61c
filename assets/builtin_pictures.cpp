#include "assets/builtin_pictures.h"

#include <QString>

namespace {

// A missing resource is a build mistake, not a run-time condition: it shows
// as a null pixmap, which the tests catch.
QPixmap load(const QString& name)
{
    return QPixmap(QStringLiteral(":/pictures/") + name);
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
    return load(QStringLiteral("glyphs/%1.bmp").arg(slot));
}

QPixmap fullChart() { return load(QStringLiteral("chart_full.png")); }
QPixmap hatchedChart() { return load(QStringLiteral("chart_hatched.png")); }
QPixmap displayPanel() { return load(QStringLiteral("display_panel.png")); }
QPixmap printer() { return load(QStringLiteral("printer.png")); }
QPixmap pasteButton() { return load(QStringLiteral("paste_button.png")); }
QPixmap copyButton() { return load(QStringLiteral("copy_button.png")); }

QCursor pointingHand()
{
    return QCursor(load(QStringLiteral("pointing_hand.png")), 12, 1);
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {48, 32, 24, 16})
        icon.addPixmap(load(QStringLiteral("icon_%1.png").arg(size)));
    return icon;
}

QPixmap languageIcon() { return load(QStringLiteral("language_icon.png")); }
QPixmap okKey() { return load(QStringLiteral("ok_key.png")); }

} // namespace BuiltinPictures
