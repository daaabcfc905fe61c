// Draws every built-in picture into a folder, ready to be committed:
//     kelvatron_draw_assets <output-folder>
// A picture is changed by changing its drawing and running this again.

#include "assets/drawing.h"
#include "assets/glyph_slots.h"

#include "codes/code_table.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    // Fonts need an application object, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvatron_draw_assets <output-folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("glyphs"))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    // Glyphs stay 24-bit BMP files, the format of the glyph fonts that replace them.
    for (int slot : BuiltinGlyphSlots)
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
