#include "settings/appearance.h"

#include "platform/controls.h"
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

void ApplySkin(const QString& programFolder, const controls::ComboBox* clicked, controls::ComboBox* other, controls::PictureBox* Picture3,
               controls::PictureBox* Picture5)
{
    const QString skins = findEntryIgnoringCase(programFolder, QStringLiteral("Skins"));
    const QString background = trimBlanks(clicked->text()) + QStringLiteral("1.bmp");
    // A picture that does not load leaves both panels as they were.
    const QPixmap picture = skins.isEmpty() ? QPixmap() : loadPicture(skins, background);
    if (!picture.isNull()) {
        Picture3->setPicture(picture);
        Picture5->setPicture(picture);
    }
    other->setText(clicked->text());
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
    // The blank's file tells a font folder from anything else.
    const QString probe = findEntryIgnoringCase(folder, QStringLiteral("0.bmp"));
    if (probe.isEmpty() || !canOpenForReading(probe))
        return;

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
