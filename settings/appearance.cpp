#include "settings/appearance.h"

#include "platform/names.h"
#include "platform/text.h"
#include "common/glyph_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>

namespace {

// A picture file found ignoring case, or a null picture.
QPixmap loadPicture(const QString& folder, const QString& name)
{
    const QString path = findEntryIgnoringCase(folder, name);
    QPixmap picture;
    if (path.isEmpty() || !picture.load(path))
        return {};
    return picture;
}

void loadGlyph(const QString& folder, const QString& name, int slot, GlyphSet& glyphs)
{
    const QPixmap picture = loadPicture(folder, name);
    if (!picture.isNull())
        glyphs.setGlyph(slot, picture);
}

} // namespace

QStringList skinNames(const QString& programFolder)
{
    const QString skins = findEntryIgnoringCase(programFolder, QStringLiteral("Skins"));
    const auto files = listFilesIgnoringCase(skins, QStringLiteral("*2.bmp"));
    QStringList names;
    if (!files)
        return names;
    for (const QString& file : *files) {
        const qsizetype cut = file.indexOf(QLatin1String("2."));
        if (cut >= 0)
            names.append(file.left(cut));
    }
    return names;
}

std::optional<QPixmap> skinBackground(const QString& programFolder, const QString& skinName)
{
    const QString skins = findEntryIgnoringCase(programFolder, QStringLiteral("Skins"));
    if (skins.isEmpty())
        return std::nullopt;
    const QPixmap picture = loadPicture(skins, trimBlanks(skinName) + QStringLiteral("1.bmp"));
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

QString glyphFontFolder(const QString& programFolder, const QString& name)
{
    const QString fonts = findEntryIgnoringCase(programFolder, QStringLiteral("Fonts"));
    if (fonts.isEmpty())
        return {};
    const QString trimmed = trimBlanks(name);
    // A name of blanks alone stands for the Fonts folder itself.
    const QString folder = trimmed.isEmpty() ? fonts : findEntryIgnoringCase(fonts, trimmed);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    return folder + QDir::separator();
}

void LoadGlyphFont(const QString& folder, GlyphSet& glyphs, const std::array<int, 27>& LetterSlots)
{
    if (folder.isEmpty())
        return;
    // The blank's file tells a font folder from anything else.
    const QString probe = findEntryIgnoringCase(folder, QStringLiteral("0.bmp"));
    QFile blank(probe);
    if (probe.isEmpty() || !blank.open(QIODevice::ReadOnly))
        return;
    blank.close();

    loadGlyph(folder, QStringLiteral("0.bmp"), 0, glyphs);
    for (int i = 1; i <= 26; ++i)
        loadGlyph(folder, QStringLiteral("%1.bmp").arg(i), LetterSlots[i], glyphs);
    for (int i = 47; i <= 77; ++i) {
        if (GlyphSet::hasSlot(i))
            loadGlyph(folder, QStringLiteral("%1.bmp").arg(i), i, glyphs);
    }
    for (int i = 0; i <= 6; ++i)
        loadGlyph(folder, QStringLiteral("d%1.bmp").arg(i), i + 1, glyphs);
    for (int i = 7; i <= 9; ++i)
        loadGlyph(folder, QStringLiteral("d%1.bmp").arg(i), i + 3, glyphs);
    // The signs that share numbers with the letters' range come last and win.
    const std::pair<int, int> signs[] = {{27, 71}, {28, 73}, {29, 51}, {30, 20}, {31, 40}};
    for (const auto& [file, slot] : signs)
        loadGlyph(folder, QStringLiteral("%1.bmp").arg(file), slot, glyphs);
}
