/*
 * Checks skins and glyph fonts on two levels. The AppearanceTest cases write a program folder,
 * start the main form on it and work the choosers of the Display and Decode frames, which must
 * stay in step; the GlyphFont cases call LoadGlyphFont directly on a fresh GlyphSet. Pictures of a
 * single colour derived from a name show which file ended up where. Hand-built bitmaps cover cut,
 * oversized and run-length coded files, where a failed load must leave the previous picture in
 * place.
 */
#include "assets/builtin_pictures.h"
#include "platform/controls.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "settings/appearance.h"
#include "testing/settings_test_support.h"
#include "common/glyph_set.h"
#include "window/main_form.h"
#include "testing/main_form_fixture.h"

#include "testing/test_printers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Slot of each letter by its number: letter 1 goes to 13, letter 13 to 30, letter 26 to 46. Entry
// 0 is a filler, since LoadGlyphFont takes letter 0 to mean that a file is not a letter's.
constexpr std::array<int, 27> StandardLetterSlots = {0,  13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 30,
                                                     31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46};

// A picture of one colour that tells which file it came from.
QImage plainImage(const QSize& size, const QString& seed)
{
    QImage image(size, QImage::Format_RGB888);
    // Three bytes of the hash become red, green and blue. The same seed gives the same colour, so
    // an expected picture can be rebuilt from the name alone.
    const size_t h = qHash(seed);
    image.fill(QColor(int(h & 0xff), int((h >> 8) & 0xff), int((h >> 16) & 0xff)));
    return image;
}

// Creates the folders on the way. The format is given outright, so the spelling of the file's
// extension has no influence. A failed ASSERT leaves just this helper; the calling test is marked
// failed but runs on.
void writeBitmap(const QString& folder, const QString& relativePath, const QImage& image)
{
    const QString path = QDir(folder).filePath(relativePath);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(image.save(path, "BMP"));
}

// Both sides are brought to one pixel format, so a difference in depth or alpha layout does not
// count. A null picture equals nothing, which keeps a failed load from passing as a match.
bool same(const QPixmap& picture, const QImage& image)
{
    return !picture.isNull()
           && picture.toImage().convertToFormat(QImage::Format_RGB888) == image.convertToFormat(QImage::Format_RGB888);
}

// A pick from the chooser's list, as the user makes it.
void pick(controls::ComboBox* combo, int index)
{
    // Return in the open list makes the combo box report a choice by the user, which setText does
    // not. The tests below rely on that difference.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

// The tests that call startForm() write their files into the fixture's folder beforehand, because
// they expect the choosers to be filled as soon as the form has started.
class AppearanceTest : public ProgramFolderFixture {
protected:
    // The Decode frame in its display view, where its choosers show.
    void showDecodeDisplayView()
    {
        form->ShowFrame(4);
        QTest::mouseClick(form->Decod->OptDec[0], Qt::LeftButton);
        ASSERT_TRUE(form->Decod->OptDec[0]->value());
    }
};

TEST_F(AppearanceTest, SkinsAreListedInBothChoosers)
{
    const struct {
        const char* name;
        const char* skinsFolder;   // nullptr: no Skins folder
        QStringList files;
        // What both choosers must show, in this order. "Sky2.2.bmp" has its first "2." at index 3,
        // so "Sky" is left; "2.bmp" has it at index 0 and gives an empty name, which is still
        // listed.
        QStringList listed;
    } cases[] = {
        {"no Skins folder", nullptr, {}, {}},
        {"empty Skins folder", "Skins", {}, {}},
        {"skin with its background", "Skins", {"Blue2.bmp", "Blue1.bmp"}, {"Blue"}},
        {"capitals", "Skins", {"BLUE2.BMP"}, {"BLUE"}},
        {"cut at the first 2.", "Skins", {"Sky2.2.bmp"}, {"Sky"}},
        {"empty name", "Skins", {"2.bmp"}, {""}},
        {"background alone", "Skins", {"Blue1.bmp"}, {}},
        {"sorted ignoring case", "Skins", {"C2.bmp", "b2.bmp", "A2.bmp"}, {"A", "b", "C"}},
        {"leading blank kept", "Skins", {" Pad2.bmp"}, {" Pad"}},
        {"hidden and other files left out", "Skins", {".Hidden2.bmp", "x2.png", "y2.bmp.txt"}, {}},
        {"folder found ignoring case", "sKINS", {"Red2.bmp"}, {"Red"}},
    };
    for (const auto& c : cases) {
        // A folder and a form of its own for each case, so that no skin carries over from the case
        // before.
        QTemporaryDir caseFolder;
        ASSERT_TRUE(caseFolder.isValid());
        if (c.skinsFolder != nullptr) {
            ASSERT_TRUE(QDir(caseFolder.path()).mkpath(QString::fromLatin1(c.skinsFolder)));
        }
        // Two bytes are enough content, since the list is made from file names without reading the
        // pictures. A case without a Skins folder must have no files, because the path is built
        // from the folder's name.
        for (const QString& file : c.files)
            writeFixture(caseFolder.path(), QString::fromLatin1(c.skinsFolder) + QLatin1Char('/') + file, "BM");
        MainForm f(caseFolder.path());
        f.StartUp();
        EXPECT_EQ(f.Display->Combo2->listItems(), c.listed) << c.name;
        EXPECT_EQ(f.Decod->Combo4->listItems(), c.listed) << c.name;
        // With nothing to choose from, the chooser is hidden. An empty name counts as an entry and
        // keeps it visible.
        EXPECT_EQ(f.Display->Combo2->isHidden(), c.listed.isEmpty()) << c.name;
        // Filling the list must not select an entry, and the panel keeps its built-in picture
        // until a pick.
        EXPECT_EQ(f.Display->Combo2->text(), QString()) << c.name;
        EXPECT_TRUE(same(f.Display->Picture3->picture(), BuiltinPictures::displayPanel().toImage())) << c.name;
    }
}

TEST_F(AppearanceTest, PickingASkinChangesBothPanels)
{
    const QImage blue = plainImage(QSize(354, 159), QStringLiteral("blue"));
    const QImage pad = plainImage(QSize(354, 159), QStringLiteral("pad"));
    const QImage unnamed = plainImage(QSize(354, 159), QStringLiteral("unnamed"));
    // The file ending in 2 just makes the name known; the background comes from the one ending in
    // 1. Its content can therefore be anything, here and below.
    writeFixture(folder.path(), QStringLiteral("Skins/BLUE2.BMP"), "not read");
    writeBitmap(folder.path(), QStringLiteral("Skins/blue1.bmp"), blue);
    writeFixture(folder.path(), QStringLiteral("Skins/ Pad2.bmp"), "");
    // The name " Pad" loses its blank before "1.bmp" is added, and "Pad1.bmp" then matches this
    // file without regard to case.
    writeBitmap(folder.path(), QStringLiteral("Skins/pad1.BMP"), pad);
    writeFixture(folder.path(), QStringLiteral("Skins/2.bmp"), "");
    // An empty skin name leads to "1.bmp".
    writeBitmap(folder.path(), QStringLiteral("Skins/1.bmp"), unnamed);
    // Lost has no background at all, Broken one that cannot be decoded. Both must leave the panels
    // alone.
    writeFixture(folder.path(), QStringLiteral("Skins/Lost2.bmp"), "");
    writeFixture(folder.path(), QStringLiteral("Skins/Broken2.bmp"), "");
    writeFixture(folder.path(), QStringLiteral("Skins/Broken1.bmp"), "no bitmap here");
    MainForm& f = startForm();
    // The blank sorts before the digit.
    ASSERT_EQ(f.Display->Combo2->listItems(), (QStringList{" Pad", "", "BLUE", "Broken", "Lost"}));

    const struct {
        // Position in the sorted list above: 2 is "BLUE", 3 "Broken", 0 " Pad", 4 "Lost" and 1 the
        // empty name.
        int item;
        bool fromDecode;
        const QImage* background;   // nullptr: both panels keep the previous one
    } picks[] = {
        {2, false, &blue},
        {3, false, nullptr},
        {0, true, &pad},
        {4, true, nullptr},
        {1, false, &unnamed},
    };
    // The last background that loaded. It is carried from pick to pick, so a failing one is
    // checked against its predecessor and not against the built-in panel.
    QImage shown = BuiltinPictures::displayPanel().toImage();
    for (const auto& p : picks) {
        controls::ComboBox* clicked = p.fromDecode ? f.Decod->Combo4 : f.Display->Combo2;
        controls::ComboBox* other = p.fromDecode ? f.Display->Combo2 : f.Decod->Combo4;
        // The chooser to be used must be on show, hence the change of frame.
        if (p.fromDecode)
            showDecodeDisplayView();
        else
            f.ShowFrame(1);
        pick(clicked, p.item);
        const QString name = f.Display->Combo2->listItems().at(p.item);
        if (p.background != nullptr)
            shown = *p.background;
        EXPECT_TRUE(same(f.Display->Picture3->picture(), shown)) << name.toStdString();
        EXPECT_TRUE(same(f.Decod->Picture5->picture(), shown)) << name.toStdString();
        EXPECT_EQ(clicked->text(), name);
        // The other chooser takes the name over untrimmed, and does so even when no background was
        // found.
        EXPECT_EQ(other->text(), name);
    }
}

TEST_F(AppearanceTest, OnlyAPickAppliesASkin)
{
    writeFixture(folder.path(), QStringLiteral("Skins/Blue2.bmp"), "");
    writeBitmap(folder.path(), QStringLiteral("Skins/Blue1.bmp"), plainImage(QSize(354, 159), QStringLiteral("b")));
    MainForm& f = startForm();
    const QImage builtIn = BuiltinPictures::displayPanel().toImage();

    // Typed keys on one side, a text set by code on the other: both name an existing skin in full,
    // and still neither may load it.
    QTest::keyClicks(f.Display->Combo2->lineEdit(), QStringLiteral("Blue"));
    f.Decod->Combo4->setText(QStringLiteral("Blue"));
    EXPECT_TRUE(same(f.Display->Picture3->picture(), builtIn));
    EXPECT_TRUE(same(f.Decod->Picture5->picture(), builtIn));
    EXPECT_EQ(f.Decod->Combo4->text(), QStringLiteral("Blue"));
}

TEST_F(AppearanceTest, TextTypedIntoAChooserIsNeverTakenAsAPick)
{
    writeFixture(folder.path(), QStringLiteral("Skins/Green2.bmp"), "");
    // The skin and the font really exist, so text wrongly taken for a pick would show as a changed
    // panel or a changed glyph in slot 0.
    writeBitmap(folder.path(), QStringLiteral("Skins/Green1.bmp"), plainImage(QSize(354, 159), QStringLiteral("g")));
    writeBitmap(folder.path(), QStringLiteral("Fonts/Blue/0.bmp"), plainImage(QSize(24, 48), QStringLiteral("b")));
    MainForm& f = startForm();
    // Keyboard focus is given only in an active window; without this wait the hasFocus check below
    // could fail.
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QImage builtInPanel = BuiltinPictures::displayPanel().toImage();
    const QImage builtInBlank = BuiltinPictures::glyph(0).toImage();

    // The three ways of finishing an entry that could be mistaken for a choice: Tab, Return and a
    // move of the focus by code.
    enum class End { Tab, Return, FocusOut };
    // Covers the four choosers. The short texts are beginnings of an existing name in small
    // letters, as a completion would pick them up; the others are the full names.
    const struct {
        bool decode;
        bool font;
        const char* typed;
        End end;
    } cases[] = {
        {false, false, "g", End::Tab},      {false, true, "b", End::Return},
        {false, false, "Green", End::Return}, {false, true, "Blue", End::FocusOut},
        {true, false, "gr", End::FocusOut}, {true, true, "bl", End::Tab},
    };
    for (const auto& c : cases) {
        if (c.decode)
            showDecodeDisplayView();
        else
            f.ShowFrame(1);
        controls::ComboBox* typedInto = c.decode ? (c.font ? f.Decod->Combo5 : f.Decod->Combo4)
                                                 : (c.font ? f.Display->Combo3 : f.Display->Combo2);
        controls::ComboBox* other = c.decode ? (c.font ? f.Display->Combo3 : f.Display->Combo2)
                                             : (c.font ? f.Decod->Combo5 : f.Decod->Combo4);
        // Removes what the previous case typed, in the mirrored choosers as well, so that the
        // empty text expected of the other one means something.
        for (controls::ComboBox* chooser : {f.Display->Combo2, f.Display->Combo3, f.Decod->Combo4, f.Decod->Combo5})
            chooser->lineEdit()->clear();
        typedInto->setFocus();
        ASSERT_TRUE(typedInto->hasFocus()) << c.typed;
        QTest::keyClicks(typedInto, QString::fromLatin1(c.typed));
        if (c.end == End::Tab)
            QTest::keyClick(typedInto, Qt::Key_Tab);
        else if (c.end == End::Return)
            QTest::keyClick(typedInto, Qt::Key_Return);
        else
            (c.decode ? static_cast<QWidget*>(f.Decod->Text5) : f.Display->Text2)->setFocus();

        // The text must stay as typed: "g" may not grow into "Green".
        EXPECT_EQ(typedInto->text(), QString::fromLatin1(c.typed)) << c.typed;
        EXPECT_EQ(other->text(), QString()) << c.typed;
        EXPECT_TRUE(same(f.Display->Picture3->picture(), builtInPanel)) << c.typed;
        EXPECT_TRUE(same(f.Decod->Picture5->picture(), builtInPanel)) << c.typed;
        EXPECT_TRUE(same(f.hiddenControls().Lettre.glyph(0), builtInBlank)) << c.typed;
    }
}

TEST_F(AppearanceTest, ASmallBackgroundCoversOnlyThePanelsCorner)
{
    // Smaller than the panel's 354 x 159 in both directions.
    const QImage small = plainImage(QSize(200, 100), QStringLiteral("small"));
    writeFixture(folder.path(), QStringLiteral("Skins/Small2.bmp"), "");
    writeBitmap(folder.path(), QStringLiteral("Skins/Small1.bmp"), small);
    MainForm& f = startForm();
    // The Decode frame's panel takes the skin out of sight, in the printer view.
    f.ShowFrame(4);
    ASSERT_TRUE(f.Decod->Picture5->isHidden());
    f.ShowFrame(1);
    pick(f.Display->Combo2, 0);

    for (controls::PictureBox* panel : {f.Display->Picture3, f.Decod->Picture5}) {
        // The panel must neither shrink to the picture nor stretch it.
        EXPECT_EQ(panel->size(), QSize(354, 159));
        EXPECT_TRUE(same(panel->picture(), small));
    }
    const QImage drawn = f.Display->Picture3->grab().toImage();
    // Point 10, 10 lies on the picture, whose pixels share one colour. Point 20, 150 lies below
    // its 100 rows and must show the panel's own base colour.
    EXPECT_EQ(drawn.pixelColor(10, 10), small.pixelColor(0, 0));
    EXPECT_EQ(drawn.pixelColor(20, 150), f.Display->Picture3->palette().color(QPalette::Base));
}

// Which file's picture each slot of the glyph set holds after a font load.
struct FontCase {
    const char* name;
    QStringList files;
    std::map<int, QString> loaded;   // slot -> file; every other slot keeps its glyph
};

TEST(GlyphFont, FilesFillTheirSlots)
{
    const FontCase cases[] = {
        {"blank alone", {"0.bmp"}, {{0, "0.bmp"}}},
        {"letters by their number", {"0.bmp", "1.bmp", "13.bmp", "26.bmp"}, {{0, "0.bmp"}, {13, "1.bmp"}, {30, "13.bmp"}, {46, "26.bmp"}}},
        {"signs by their code", {"0.bmp", "47.bmp", "52.bmp", "64.bmp", "77.bmp"},
         {{0, "0.bmp"}, {47, "47.bmp"}, {52, "52.bmp"}, {64, "64.bmp"}, {77, "77.bmp"}}},
        {"numbers without a slot", {"0.bmp", "48.bmp", "50.bmp", "74.bmp", "96.bmp"}, {{0, "0.bmp"}}},
        {"digits", {"0.bmp", "d0.bmp", "d6.bmp", "d7.bmp", "d9.bmp"},
         {{0, "0.bmp"}, {1, "d0.bmp"}, {7, "d6.bmp"}, {10, "d7.bmp"}, {12, "d9.bmp"}}},
        {"five signs after the codes", {"0.bmp", "71.bmp", "27.bmp", "28.bmp", "51.bmp", "29.bmp", "30.bmp", "31.bmp"},
         {{0, "0.bmp"}, {71, "27.bmp"}, {73, "28.bmp"}, {51, "29.bmp"}, {20, "30.bmp"}, {40, "31.bmp"}}},
        {"a code alone keeps its file", {"0.bmp", "71.bmp", "73.bmp"}, {{0, "0.bmp"}, {71, "71.bmp"}, {73, "73.bmp"}}},
        {"leading zeros are other names", {"0.bmp", "01.bmp", "d01.bmp", "013.bmp"}, {{0, "0.bmp"}}},
        {"capitals are found", {"0.BMP", "D7.BMP", "5.Bmp"}, {{0, "0.BMP"}, {10, "D7.BMP"}, {17, "5.Bmp"}}},
        {"no blank, no font", {"13.bmp", "d0.bmp"}, {}},
    };
    // A new folder and a new glyph set for each case: the slots start from the built-in glyphs,
    // and those are expected wherever no file applies.
    for (const FontCase& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        for (const QString& file : c.files)
            writeBitmap(folder.path(), file, plainImage(QSize(24, 48), file));
        GlyphSet glyphs;
        // The folder must end in a separator, as glyphFontFolder returns it.
        LoadGlyphFont(folder.path() + QLatin1Char('/'), glyphs, StandardLetterSlots);
        // Goes through the whole set and not just the loaded slots, so a file that strays into a
        // wrong slot is noticed too.
        for (int slot : GlyphSet::allSlots()) {
            // Two files can claim one slot: 71.bmp and 27.bmp both go to 71, and the later one in
            // the file table, 27.bmp, stays. Digits are not in one run either: d6.bmp fills slot
            // 7, d7.bmp slot 10.
            const auto it = c.loaded.find(slot);
            const QImage expected = it != c.loaded.end() ? plainImage(QSize(24, 48), it->second)
                                                         : BuiltinPictures::glyph(slot).toImage();
            EXPECT_TRUE(same(glyphs.glyph(slot), expected)) << c.name << ", slot " << slot;
        }
    }
}

TEST(GlyphFont, AnUnreadableBlankStillLetsTheOthersLoad)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The probe asks merely whether 0.bmp exists and can be opened. This one passes, so the font
    // is accepted although its blank cannot be decoded.
    writeFixture(folder.path(), QStringLiteral("0.bmp"), "not a bitmap");
    const QImage zero = plainImage(QSize(24, 48), QStringLiteral("zero"));
    writeBitmap(folder.path(), QStringLiteral("d0.bmp"), zero);
    writeFixture(folder.path(), QStringLiteral("d1.bmp"), "not a bitmap either");
    GlyphSet glyphs;
    LoadGlyphFont(folder.path() + QLatin1Char('/'), glyphs, StandardLetterSlots);
    // Slots 0 and 2 keep their built-in glyphs because loadGlyph skips a null picture; the files
    // between them load as usual.
    EXPECT_TRUE(same(glyphs.glyph(0), BuiltinPictures::glyph(0).toImage()));
    EXPECT_TRUE(same(glyphs.glyph(1), zero));
    EXPECT_TRUE(same(glyphs.glyph(2), BuiltinPictures::glyph(2).toImage()));
}

// Lowest byte first, the byte order of the bitmap format, whatever the order of the machine.
void put32(QByteArray& bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes += char((value >> (8 * i)) & 0xff);
}

void put16(QByteArray& bytes, quint16 value)
{
    bytes += char(value & 0xff);
    bytes += char(value >> 8);
}

// A bitmap file with an 8-bit palette of the given colours, as a Windows
// program writes it; compression 1 is RLE8, 0 none.
QByteArray bitmapFile(int width, int height, quint32 compression, const QList<QRgb>& palette, const QByteArray& pixels)
{
    // The pixels start after the file header of 14 bytes, the info header of 40 and four bytes per
    // colour: 62 for two colours, 1078 for 256.
    const quint32 offset = 14 + 40 + 4 * quint32(palette.size());
    QByteArray bytes = "BM";
    put32(bytes, offset + quint32(pixels.size()));
    put32(bytes, 0);
    put32(bytes, offset);
    put32(bytes, 40);
    put32(bytes, quint32(width));
    // A positive height means that the rows are stored from the bottom up, which decides where the
    // rows of inkRuns end up.
    put32(bytes, quint32(height));
    // One plane of 8 bits a pixel, so a pixel is an index into the palette.
    put16(bytes, 1);
    put16(bytes, 8);
    put32(bytes, compression);
    put32(bytes, quint32(pixels.size()));
    put32(bytes, 2835);
    put32(bytes, 2835);
    put32(bytes, quint32(palette.size()));
    put32(bytes, 0);
    for (const QRgb colour : palette) {
        // Palette entries are stored blue first and end in a zero byte.
        bytes += char(qBlue(colour));
        bytes += char(qGreen(colour));
        bytes += char(qRed(colour));
        bytes += '\0';
    }
    return bytes + pixels;
}

// Encodes in memory, so that a test can cut the bytes before writing them to a file.
QByteArray bitmapBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The tests' two-colour palette holds these in this order: index 0, which skipped pixels get, is
// the background and index 1 the ink.
constexpr QRgb Background = qRgb(10, 20, 30);
constexpr QRgb Ink = qRgb(200, 100, 50);

// RLE8 runs of ink filling the bottom rows of a 24 x 48 glyph, one run and an
// end of line a row; the other rows are left to the background.
QByteArray inkRuns(int rows)
{
    QByteArray runs;
    // 0x18 is a run of 24 pixels, the full width, of index 1; two zero bytes end the row. The
    // length is passed because the bytes contain zeros, at which a plain C string would stop.
    for (int row = 0; row < rows; ++row)
        runs += QByteArray("\x18\x01\x00\x00", 4);
    return runs;
}

TEST(GlyphFont, AGlyphFarLargerThanItsCellIsBroken)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A valid blank is needed first, otherwise LoadGlyphFont would return before it reaches the
    // files under test.
    writeBitmap(folder.path(), QStringLiteral("0.bmp"), plainImage(QSize(24, 48), QStringLiteral("blank")));
    // 1,080 bytes that declare 5700 x 5700 pixels: all the runs end at once.
    QList<QRgb> palette(256, Background);
    // 1078 bytes up to the pixels and the two-byte mark that ends the bitmap. Decoded, it would
    // hold over 32 million pixels, so the declared size has to stop it and not the size of the
    // file.
    const QByteArray huge = bitmapFile(5700, 5700, 1, palette, QByteArray("\x00\x01", 2));
    ASSERT_EQ(huge.size(), 1080);
    writeFixture(folder.path(), QStringLiteral("1.bmp"), huge);
    const QImage twice = plainImage(QSize(48, 96), QStringLiteral("twice"));
    writeBitmap(folder.path(), QStringLiteral("2.bmp"), twice);
    // The limit is 96 x 192, and passing it in one direction is enough: this one is too tall at
    // 400, the next too wide at 200.
    writeBitmap(folder.path(), QStringLiteral("3.bmp"), plainImage(QSize(24, 400), QStringLiteral("tall")));
    writeBitmap(folder.path(), QStringLiteral("4.bmp"), plainImage(QSize(200, 48), QStringLiteral("wide")));

    GlyphSet glyphs;
    LoadGlyphFont(folder.path() + QLatin1Char('/'), glyphs, StandardLetterSlots);
    EXPECT_TRUE(same(glyphs.glyph(0), plainImage(QSize(24, 48), QStringLiteral("blank"))));
    // Files 1 to 4 belong to the slots 13 to 16; the refused ones keep the built-in glyph.
    EXPECT_TRUE(same(glyphs.glyph(13), BuiltinPictures::glyph(13).toImage()));
    // A glyph of another size is still taken as it is, within reason.
    EXPECT_TRUE(same(glyphs.glyph(14), twice));
    EXPECT_TRUE(same(glyphs.glyph(15), BuiltinPictures::glyph(15).toImage()));
    EXPECT_TRUE(same(glyphs.glyph(16), BuiltinPictures::glyph(16).toImage()));
}

TEST(GlyphFont, AGlyphCutShortIsBroken)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeBitmap(folder.path(), QStringLiteral("0.bmp"), plainImage(QSize(24, 48), QStringLiteral("blank")));
    const QByteArray whole = bitmapBytes(plainImage(QSize(24, 48), QStringLiteral("whole")));
    writeFixture(folder.path(), QStringLiteral("1.bmp"), whole.left(whole.size() / 2));
    // A single missing byte must count as much as a missing half.
    writeFixture(folder.path(), QStringLiteral("2.bmp"), whole.left(whole.size() - 1));
    const QList<QRgb> palette = {Background, Ink};
    // Runs cut off before their end-of-bitmap mark, then the same runs whole.
    writeFixture(folder.path(), QStringLiteral("3.bmp"), bitmapFile(24, 48, 1, palette, inkRuns(48)));
    writeFixture(folder.path(), QStringLiteral("4.bmp"), bitmapFile(24, 48, 1, palette, inkRuns(48) + QByteArray("\x00\x01", 2)));
    // Runs that end early, by their mark: the rows they skip show the background.
    writeFixture(folder.path(), QStringLiteral("5.bmp"), bitmapFile(24, 48, 1, palette, inkRuns(10) + QByteArray("\x00\x01", 2)));
    // The uncut bytes, as a check that the cuts and not the encoding make files 1 and 2 fail.
    writeFixture(folder.path(), QStringLiteral("6.bmp"), whole);

    GlyphSet glyphs;
    LoadGlyphFont(folder.path() + QLatin1Char('/'), glyphs, StandardLetterSlots);
    // Slots of the files 1, 2 and 3, the ones cut short.
    for (int slot : {13, 14, 15}) {
        EXPECT_TRUE(same(glyphs.glyph(slot), BuiltinPictures::glyph(slot).toImage())) << "slot " << slot;
    }
    QImage ink(24, 48, QImage::Format_RGB32);
    ink.fill(Ink);
    EXPECT_TRUE(same(glyphs.glyph(16), ink));
    QImage early = ink;
    // Rows are filled from the bottom, so ten runs colour the rows 38 to 47 and leave the upper 38
    // to the background.
    for (int y = 0; y < 38; ++y) {
        for (int x = 0; x < 24; ++x)
            early.setPixel(x, y, Background);
    }
    // Letter 5 has slot 17 and letter 6 slot 21; the slots between them are not letters'.
    EXPECT_TRUE(same(glyphs.glyph(17), early));
    EXPECT_TRUE(same(glyphs.glyph(21), plainImage(QSize(24, 48), QStringLiteral("whole"))));
}

TEST_F(AppearanceTest, HalfASkinFileLeavesBothPanelsAsTheyWere)
{
    const QImage blue = plainImage(QSize(354, 159), QStringLiteral("blue"));
    writeFixture(folder.path(), QStringLiteral("Skins/Blue2.bmp"), "");
    writeBitmap(folder.path(), QStringLiteral("Skins/Blue1.bmp"), blue);
    const QByteArray half = bitmapBytes(plainImage(QSize(354, 159), QStringLiteral("half")));
    writeFixture(folder.path(), QStringLiteral("Skins/Half2.bmp"), "");
    writeFixture(folder.path(), QStringLiteral("Skins/Half1.bmp"), half.left(half.size() / 2));
    // A header alone that declares more pixels than any file could hold.
    QByteArray endless("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00", 18);
    // Width and height are both 0x7fffffff. The pieces of 18, 12 and 24 bytes make up the 54 bytes
    // of the two headers, and no pixel follows.
    endless += QByteArray("\xff\xff\xff\x7f\xff\xff\xff\x7f\x01\x00\xff\xff", 12) + QByteArray(24, '\0');
    writeFixture(folder.path(), QStringLiteral("Skins/Huge2.bmp"), "");
    writeFixture(folder.path(), QStringLiteral("Skins/Huge1.bmp"), endless);
    // Runs of a picture 33,554,437 pixels wide: more than Qt's limit lets it read.
    const QByteArray wide = QByteArray::fromHex("424d860000000000000076000000280000000500000203000000010004000200000010000000130b0000130b0000100000000000000000ff000010ef080020df100030cf180040bf200050af2800609f3000708f3800807f4000906f4800a05f5000b04f5800c03f6000d02f6800e01f7000f00f780005120000000534567000000003ab0001");
    writeFixture(folder.path(), QStringLiteral("Skins/Wide2.bmp"), "");
    writeFixture(folder.path(), QStringLiteral("Skins/Wide1.bmp"), wide);
    MainForm& f = startForm();
    ASSERT_EQ(f.Display->Combo2->listItems(), (QStringList{"Blue", "Half", "Huge", "Wide"}));
    f.ShowFrame(1);
    // A good skin goes first, so that "unchanged" below means this background and cannot be
    // confused with a return to the built-in one.
    pick(f.Display->Combo2, 0);
    pick(f.Display->Combo2, 1);
    EXPECT_TRUE(same(f.Display->Picture3->picture(), blue));
    EXPECT_TRUE(same(f.Decod->Picture5->picture(), blue));
    // The choosers still agree on the name picked, although its picture was refused.
    EXPECT_EQ(f.Decod->Combo4->text(), QStringLiteral("Half"));
    pick(f.Display->Combo2, 2);
    EXPECT_TRUE(same(f.Display->Picture3->picture(), blue));
    EXPECT_TRUE(same(f.Decod->Picture5->picture(), blue));
    pick(f.Display->Combo2, 3);
    EXPECT_TRUE(same(f.Display->Picture3->picture(), blue));
    EXPECT_TRUE(same(f.Decod->Picture5->picture(), blue));
}

TEST_F(AppearanceTest, PickingAFontResetsBothPreviews)
{
    const QImage bigBlank = plainImage(QSize(24, 48), QStringLiteral("big blank"));
    const QImage padBlank = plainImage(QSize(24, 48), QStringLiteral("pad blank"));
    const QImage padZero = plainImage(QSize(24, 48), QStringLiteral("pad zero"));
    writeBitmap(folder.path(), QStringLiteral("Fonts/Big/0.bmp"), bigBlank);
    // Must not be loaded: the pick " Pad" is trimmed to "Pad", which matches the folder "pad" and
    // not this one.
    writeBitmap(folder.path(), QStringLiteral("Fonts/ Pad/0.bmp"), plainImage(QSize(24, 48), QStringLiteral("never")));
    writeBitmap(folder.path(), QStringLiteral("Fonts/pad/0.bmp"), padBlank);
    writeBitmap(folder.path(), QStringLiteral("Fonts/pad/D0.BMP"), padZero);
    // A font folder without 0.bmp, listed like the others but with nothing to load.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Fonts/Empty")));
    MainForm& f = startForm();
    ASSERT_EQ(f.Display->Combo3->listItems(), (QStringList{" Pad", "Big", "Empty", "pad"}));
    const GlyphSet& glyphs = f.hiddenControls().Lettre;
    // Slot 1 is the digit zero's, the one that d0.bmp fills.
    const QImage builtInZero = BuiltinPictures::glyph(1).toImage();

    // After a reset both previews show the blank in the places 0 to 8 and a zero in place 9.
    const auto expectPreviews = [&](const QImage& blank, const QImage& zero, const char* when) {
        for (int i = 0; i < 9; ++i) {
            EXPECT_TRUE(same(f.Display->D[size_t(i)]->picture(), blank)) << when << ", D(" << i << ")";
            EXPECT_TRUE(same(f.Decod->Dc[size_t(i)]->picture(), blank)) << when << ", Dc(" << i << ")";
        }
        EXPECT_TRUE(same(f.Display->D[9]->picture(), zero)) << when;
        EXPECT_TRUE(same(f.Decod->Dc[9]->picture(), zero)) << when;
    };

    // A generated sequence fills the preview; a pick resets it.
    QTest::keyClicks(f.Display->Text2, QStringLiteral("HELLO"));
    QTest::mouseClick(f.Display->Command1, Qt::LeftButton);
    // Makes sure that the preview has left its initial state; otherwise the reset after the pick
    // would prove nothing.
    ASSERT_FALSE(same(f.Display->D[0]->picture(), BuiltinPictures::glyph(0).toImage()));

    pick(f.Display->Combo3, 1);
    EXPECT_EQ(f.Decod->Combo5->text(), QStringLiteral("Big"));
    EXPECT_TRUE(same(glyphs.glyph(0), bigBlank));
    // Big has a blank but no d0.bmp, so the zero remains the built-in one.
    expectPreviews(bigBlank, builtInZero, "Big");

    // The name without its blank finds the folder "pad"; the other chooser shows it trimmed.
    showDecodeDisplayView();
    pick(f.Decod->Combo5, 0);
    EXPECT_EQ(f.Display->Combo3->text(), QStringLiteral("Pad"));
    EXPECT_EQ(f.Decod->Combo5->text(), QStringLiteral(" Pad"));
    // The zero comes from "D0.BMP", found without regard to case.
    expectPreviews(padBlank, padZero, " Pad");

    // No blank's file: nothing loads, the previews still reset with the glyphs in place.
    QTest::keyClicks(f.Decod->Text6, QStringLiteral("1"));
    pick(f.Decod->Combo5, 2);
    EXPECT_EQ(f.Display->Combo3->text(), QStringLiteral("Empty"));
    // Loading replaces glyphs and does not first restore the built-in ones, so the glyphs of "pad"
    // are still in place.
    expectPreviews(padBlank, padZero, "Empty");

    // Typing a name, or a text set by code, loads nothing.
    f.ShowFrame(1);
    f.Display->Combo3->lineEdit()->clear();
    QTest::keyClicks(f.Display->Combo3->lineEdit(), QStringLiteral("Big"));
    f.Decod->Combo5->setText(QStringLiteral("Big"));
    // Slot 0 would hold the blank of Big if either text had been taken as a pick.
    EXPECT_TRUE(same(glyphs.glyph(0), padBlank));
}

} // namespace
