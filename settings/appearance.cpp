#include "settings/appearance.h"

#include "codes/glyph_font_files.h"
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
    // The blank's file, the first of a font, tells a font folder from anything else.
    const QString blankFile = QLatin1String(GlyphFontFiles::All.front().name.data());
    const QString probe = findEntryIgnoringCase(folder, blankFile);
    QFile blank(probe);
    if (probe.isEmpty() || !blank.open(QIODevice::ReadOnly))
        return;
    blank.close();

    // A letter's file fills the slot that LetterSlots gives it. The signs
    // numbered after the letters come last and win over their codes' files.
    for (const GlyphFontFiles::File& file : GlyphFontFiles::All) {
        const int slot = file.letter != 0 ? LetterSlots[file.letter] : file.slot;
        loadGlyph(folder, QLatin1String(file.name.data()), slot, glyphs);
    }
}
