#include "settings/appearance.h"

#include "codes/glyph_font_files.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/picture_file.h"
#include "platform/text.h"
#include "common/glyph_set.h"

#include <QDir>
#include <QPixmap>

namespace {

// A glyph is drawn in a cell of 24 x 48 pixels. One that declares far more is
// no glyph but a broken file, and must not take a font's memory with it:
// four times the cell each way keeps a whole font within a few megabytes.
const QSize LargestGlyph(4 * 24, 4 * 48);

// A picture file found ignoring case, or a null picture.
QPixmap loadPicture(const QString& folder, const QString& name, const QSize& largest = QSize())
{
    const QString path = findEntryIgnoringCase(folder, name);
    if (path.isEmpty())
        return {};
    return loadPictureFile(path, largest);
}

void loadGlyph(const QString& folder, const QString& name, int slot, GlyphSet& glyphs)
{
    const QPixmap picture = loadPicture(folder, name, LargestGlyph);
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
    if (!isFolder(folder))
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
    if (probe.isEmpty() || !canOpenForReading(probe))
        return;

    // A letter's file fills the slot that LetterSlots gives it. The signs
    // numbered after the letters come last and win over their codes' files.
    for (const GlyphFontFiles::File& file : GlyphFontFiles::All) {
        const int slot = file.letter != 0 ? LetterSlots[file.letter] : file.slot;
        loadGlyph(folder, QLatin1String(file.name.data()), slot, glyphs);
    }
}
