// Draws every built-in picture into a folder, ready to be committed:
//     kelvatron_draw_assets <output-folder>
// or the sample skin and glyph font that ship in the program's folder:
//     kelvatron_draw_assets --samples <data-folder>
// A picture is changed by changing its drawing and running this again.

#include "assets/draw/drawing.h"

#include "codes/character_facts.h"
#include "codes/code_table.h"
#include "codes/glyph_font_files.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

bool write(const QDir& folder, const QString& name, const QImage& image, const char* format)
{
    const QString path = folder.filePath(name);
    QSaveFile file(path);
    if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, format) || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The skin "Green": a green display window on a dark green face.
bool drawGreenSkin(const QDir& data)
{
    Drawing::PanelColours green;
    green.faceTop = QColor(0x1d, 0x2b, 0x22);
    green.faceMiddle = QColor(0x10, 0x1c, 0x14);
    green.faceBottom = QColor(0x08, 0x10, 0x0b);
    green.filterTop = QColor(0x06, 0x3a, 0x12);
    green.filterMiddle = QColor(0x03, 0x28, 0x0b);
    green.filterBottom = QColor(0x02, 0x1b, 0x07);
    green.glare = QColor(140, 255, 160);
    green.keys = QColor(0x2c, 0x3e, 0x30);
    green.legends = QColor(0xa8, 0xe0, 0x9c);
    const QImage background = Drawing::displayPanel(green);
    // The file that makes the skin known is never read; it carries a small preview.
    const QImage preview = background.scaled(118, 53, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB888);
    bool ok = write(data, QStringLiteral("Skins/Green1.bmp"), background, "BMP");
    ok &= write(data, QStringLiteral("Skins/Green2.bmp"), preview, "BMP");
    return ok;
}

// The glyph font "Blue": the built-in glyphs lit blue, under the file names of a font.
bool drawBlueFont(const QDir& data)
{
    const QColor blue(70, 170, 255);
    bool ok = true;
    for (const GlyphFontFiles::File& file : GlyphFontFiles::All) {
        const QString name = QStringLiteral("Fonts/Blue/") + QLatin1String(file.name.data());
        ok &= write(data, name, Drawing::tintedGlyph(file.slot, blue), "BMP");
    }
    return ok;
}

int drawSamples(const char* dataFolder)
{
    QDir data(QString::fromLocal8Bit(dataFolder));
    if (!data.mkpath(QStringLiteral("Skins")) || !data.mkpath(QStringLiteral("Fonts/Blue"))) {
        std::fprintf(stderr, "cannot create folders in %s\n", dataFolder);
        return 1;
    }
    // Both are drawn even when the first fails.
    const bool skinDrawn = drawGreenSkin(data);
    const bool fontDrawn = drawBlueFont(data);
    return skinDrawn && fontDrawn ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need an application object, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--samples") == 0)
        return drawSamples(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvatron_draw_assets <output-folder>\n"
                             "       kelvatron_draw_assets --samples <data-folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("glyphs"))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    // Glyphs stay 24-bit BMP files, the format of the glyph fonts that replace them.
    for (int slot : CharacterFacts::GlyphSlots)
        ok &= write(folder, QStringLiteral("glyphs/%1.bmp").arg(slot), Drawing::glyph(slot), "BMP");

    CodeTable table;
    OP_init(table);
    ok &= write(folder, QStringLiteral("chart_full.png"), Drawing::characterChart(table, false), "PNG");
    ok &= write(folder, QStringLiteral("chart_hatched.png"), Drawing::characterChart(table, true), "PNG");
    ok &= write(folder, QStringLiteral("display_panel.png"), Drawing::displayPanel(), "PNG");
    ok &= write(folder, QStringLiteral("printer.png"), Drawing::printer(), "PNG");
    ok &= write(folder, QStringLiteral("paste_button.png"), Drawing::pasteButton(), "PNG");
    ok &= write(folder, QStringLiteral("copy_button.png"), Drawing::copyButton(), "PNG");
    ok &= write(folder, QStringLiteral("pointing_hand.png"), Drawing::pointingHand(), "PNG");
    for (int size : {48, 32, 24, 16})
        ok &= write(folder, QStringLiteral("icon_%1.png").arg(size), Drawing::programIcon(size), "PNG");
    ok &= write(folder, QStringLiteral("language_icon.png"), Drawing::languageIcon(), "PNG");
    ok &= write(folder, QStringLiteral("ok_key.png"), Drawing::okKey(), "PNG");
    return ok ? 0 : 1;
}
