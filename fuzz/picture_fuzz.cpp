// Any file loaded as a skin's display background and as a glyph font's blank
// glyph, through the calls that a pick in the skin and font choosers makes.
// The loaders read files only, so the bytes are written into a program
// folder of the target's own first. The display panel that shows the skin is
// then drawn.

#include "fuzz/fuzz_support.h"
#include "platform/controls.h"
#include "settings/appearance.h"
#include "common/glyph_set.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::array<int, 27> LetterSlots = {0,  13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 30,
                                             31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46};

// The program folder and the controls that the loaders fill. Made once and
// never destroyed: the application object must outlive them all.
struct Program {
    QTemporaryDir folder;
    controls::PictureBox Picture3;
    const GlyphSet builtInGlyphs;
    QPixmap before;
    QString skinFile;
    QString fontFolder;
    QString glyphFile;
};

Program* program = nullptr;

// Qt's picture readers are not built for the fuzzer, so it sees nothing of
// what they do. What a read gave (the reader, the kind of picture, its depth
// and size, its error) is told to it as extra coverage, so that inputs that
// read differently are kept and worked on.
constexpr size_t OutcomeKinds = 8;
constexpr size_t OutcomeValues = 64;
__attribute__((used, section("__libfuzzer_extra_counters"))) uint8_t readOutcomes[OutcomeKinds * OutcomeValues];

void tellOutcome(size_t kind, size_t value)
{
    readOutcomes[kind * OutcomeValues + value % OutcomeValues] = 1;
}

// What Qt's reader makes of the file that the skin was loaded from.
QImage readAsQtDoes(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    const QByteArray format = reader.format();
    tellOutcome(0, qHash(format));
    tellOutcome(1, static_cast<size_t>(reader.error()));
    tellOutcome(2, static_cast<size_t>(image.format()));
    tellOutcome(3, static_cast<size_t>(image.depth()));
    tellOutcome(4, std::bit_width(static_cast<unsigned>(image.width())));
    tellOutcome(5, std::bit_width(static_cast<unsigned>(image.height())));
    tellOutcome(6, std::bit_width(static_cast<unsigned>(image.colorCount())));
    tellOutcome(7, qHash(format) ^ static_cast<size_t>(image.format()) ^ (image.hasAlphaChannel() ? 32 : 0));
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFailure("the picture file cannot be written", path);
}

// Every input starts from the same pictures, and what it loaded is gone
// again by its end, so that the leak check sees its own allocations alone.
void resetPictures()
{
    program->Picture3.setPicture(program->before);
    // QPixmap::load also keeps what it read by path, size and second of
    // change: a file rewritten at once with as many bytes would not be read.
    QPixmapCache::clear();
}

void removeFolder()
{
    program->folder.remove();
}

} // namespace

// Fontconfig keeps what it parsed of its configuration without a pointer to it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    (void)argc;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures too large to load are refused with a warning each time.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.gui.imageio.warning=false");
    // Qt keeps the arguments; libFuzzer's own are none of its business.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QApplication(qtArgc, qtArgv);

    program = new Program;
    fuzzCheck(program->folder.isValid(), "no temporary folder", program->folder.errorString());
    const QDir root(program->folder.path());
    fuzzCheck(root.mkpath(QStringLiteral("Skins")) && root.mkpath(QStringLiteral("Fonts/Fuzz")),
              "the Skins and Fonts folders cannot be made");
    program->skinFile = root.filePath(QStringLiteral("Skins/Fuzz1.bmp"));
    writeFile(root.filePath(QStringLiteral("Skins/Fuzz2.bmp")), {});
    program->glyphFile = root.filePath(QStringLiteral("Fonts/Fuzz/0.bmp"));
    writeFile(program->glyphFile, {});

    const QStringList skins = skinNames(root.path());
    fuzzCheck(skins == QStringList{QStringLiteral("Fuzz")}, "the skin is listed", skins.join(QLatin1Char(',')));
    program->fontFolder = glyphFontFolder(root.path(), QStringLiteral("Fuzz"));
    fuzzCheck(!program->fontFolder.isEmpty(), "the font folder is found");

    QPixmap before(3, 2);
    before.fill(Qt::magenta);
    program->before = before;
    program->Picture3.resize(60, 40);
    // What a first drawing sets up for good (fonts, the style) is no leak of an input's.
    program->Picture3.grab();
    resetPictures();
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Program& p = *program;
    const QByteArray bytes = inputBytes(data, size);

    // A skin pick: the background is a picture that Qt reads from the file
    // (a file cut short is refused even where Qt would take it), and the
    // panel shows it.
    writeFile(p.skinFile, bytes);
    const std::optional<QPixmap> skin = skinBackground(p.folder.path(), QStringLiteral("Fuzz"));
    if (skin) {
        const QImage read = readAsQtDoes(p.skinFile);
        fuzzCheck(!read.isNull() && skin->size() == read.size(),
                  "the background is the picture that Qt reads from the file");
        p.Picture3.setPicture(*skin);
    }

    // A font pick: the blank glyph comes from the file. The set is the
    // input's own, so that it is gone again by the end of the input.
    writeFile(p.glyphFile, bytes);
    GlyphSet glyphs = p.builtInGlyphs;
    LoadGlyphFont(p.fontFolder, glyphs, LetterSlots);

    // The panel draws its picture from the top-left corner, cut at its edges.
    const QPixmap drawn = p.Picture3.grab();
    fuzzCheck(!drawn.isNull(), "the panel draws");

    resetPictures();
    return 0;
}
