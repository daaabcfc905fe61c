/*
 * Checks the built-in pictures at two levels. First the embedded pixels are compared with the
 * committed files, and the functions of BuiltinPictures with those same files, so a wrong name or
 * a stale build shows. Then the pictures themselves are measured pixel by pixel: glyph segments,
 * chart cells and headers, the display window, the cursor and the icon. Sizes, grid positions and
 * code lists are written out here as numbers, so that moving a picture's geometry fails a test
 * instead of moving the expectation with it.
 */
#include "assets/builtin_pictures.h"

#include "assets/picture_pixels.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <algorithm>
#include <functional>
#include <ostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The chart grid that a press on the chart is mapped back through.
QRect chartCell(int row, int column)
{
    // Row 7, column 7 gives x 167 to 184 and y 152 to 167, the last cell of the grid.
    return QRect(41 + 18 * column, 40 + 16 * row, 18, 16);
}

// A cell without the separating lines along its last column and last row.
QRect chartCellInside(int row, int column)
{
    // Leaves 17 x 15 of the 18 x 16 pixels, so the grid lines never count as part of a character.
    return chartCell(row, column).adjusted(0, 0, -1, -1);
}

bool isDarkInk(QRgb pixel)
{
    // qGray weighs the channels into 0 to 255. The limit lets the darker antialiased edge pixels
    // of a character count as ink and keeps light cell paper out.
    return qGray(pixel) < 110;
}

int darkInk(const QImage& image, const QRect& area)
{
    // QRect's bottom() and right() are the last pixels inside the area, hence <= in both loops.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isDarkInk(image.pixel(x, y));
    return count;
}

QImage region(const QImage& image, const QRect& area)
{
    // Brings both sides of a comparison to one format, so that comparing two regions depends on
    // their colours alone.
    return image.copy(area).convertToFormat(QImage::Format_RGB32);
}

// Codes are row * 10 + column, so 57 is row 5, column 7. The list is written out rather than taken
// from CharacterFacts, to check the charts independently of it.
const std::set<int> HatchedCodes = {50, 54, 57, 62, 65, 66, 70, 74};

struct PictureCase {
    const char* name;
    std::function<QPixmap()> picture;
    QSize size;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; otherwise a
// failure would show the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PictureSize : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureSize, HasItsExactSizeInOpaqueColour)
{
    const PictureCase& c = GetParam();
    const QPixmap picture = c.picture();
    // A picture missing from the build arrives as a null pixmap; stopping here keeps the size and
    // alpha checks from adding misleading failures.
    ASSERT_FALSE(picture.isNull()) << c.name;
    EXPECT_EQ(picture.size(), c.size) << c.name;
    EXPECT_FALSE(picture.hasAlphaChannel()) << c.name << " should be 24-bit colour";
}

// The last argument names each case after its picture. GoogleTest requires these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Builtin, PictureSize,
    ::testing::Values(
        PictureCase{"fullChart", BuiltinPictures::fullChart, {188, 171}},
        PictureCase{"hatchedChart", BuiltinPictures::hatchedChart, {188, 171}},
        PictureCase{"displayPanel", BuiltinPictures::displayPanel, {354, 159}},
        PictureCase{"printer", BuiltinPictures::printer, {370, 160}},
        PictureCase{"pasteButton", BuiltinPictures::pasteButton, {32, 32}},
        PictureCase{"copyButton", BuiltinPictures::copyButton, {32, 32}},
        PictureCase{"languageIcon", BuiltinPictures::languageIcon, {32, 32}},
        PictureCase{"okKey", BuiltinPictures::okKey, {40, 26}}),
    [](const auto& info) { return std::string(info.param.name); });

// The committed file, read as a pixmap reads it.
QImage committedPicture(const std::string& name)
{
    // Loading through QPixmap matters: it may convert the file's format, and the tests compare
    // formats as well as colours. A missing or unreadable file gives a null image.
    return QPixmap(QDir(QStringLiteral(KELVATRON_PICTURES_DIR)).filePath(QString::fromStdString(name))).toImage();
}

TEST(EmbeddedPictures, HoldThePixelsOfTheCommittedFiles)
{
    // The pictures of the build list, each once, and the glyph of every slot.
    std::set<std::string> expected = {
        "chart_full.png", "chart_hatched.png", "display_panel.png", "printer.png", "paste_button.png",
        "copy_button.png", "pointing_hand.png", "icon_48.png", "icon_32.png", "icon_24.png", "icon_16.png",
        "language_icon.png", "ok_key.png"};
    for (int slot : BuiltinPictures::glyphSlots())
        expected.insert("glyphs/" + std::to_string(slot) + ".bmp");
    std::set<std::string> embedded;
    for (const PicturePixels& p : embeddedPictures()) {
        const std::string name(p.name);
        // A set would swallow a repeated name silently; insert() reports it through second being
        // false.
        EXPECT_TRUE(embedded.insert(name).second) << name << " twice";
        const QImage file = committedPicture(name);
        ASSERT_FALSE(file.isNull()) << name;
        // The image borrows the embedded pixels with the same row length as load() uses, width * 4
        // bytes, and is gone before the next picture.
        const QImage pixels(p.pixels, p.width, p.height, p.width * 4, p.format);
        EXPECT_EQ(pixels.format(), file.format()) << name;
        EXPECT_EQ(pixels, file) << name;
    }
    // Comparing whole sets catches both a picture left out of the build and one embedded without
    // being listed above.
    EXPECT_EQ(embedded, expected);
}

TEST(EmbeddedPictures, AreWhatTheProgramShows)
{
    // Pairs each file with the call that shows it. The glyphs are sampled at the first slot, one
    // in between and the last, as they share one way of building their names. The cursor needs a
    // lambda to get at its pixmap.
    const std::vector<std::pair<std::string, std::function<QPixmap()>>> shown = {
        {"chart_full.png", BuiltinPictures::fullChart},
        {"chart_hatched.png", BuiltinPictures::hatchedChart},
        {"display_panel.png", BuiltinPictures::displayPanel},
        {"printer.png", BuiltinPictures::printer},
        {"paste_button.png", BuiltinPictures::pasteButton},
        {"copy_button.png", BuiltinPictures::copyButton},
        {"pointing_hand.png", [] { return BuiltinPictures::pointingHand().pixmap(); }},
        {"language_icon.png", BuiltinPictures::languageIcon},
        {"ok_key.png", BuiltinPictures::okKey},
        {"glyphs/0.bmp", [] { return BuiltinPictures::glyph(0); }},
        {"glyphs/47.bmp", [] { return BuiltinPictures::glyph(47); }},
        {"glyphs/96.bmp", [] { return BuiltinPictures::glyph(96); }},
    };
    for (const auto& [name, picture] : shown)
        EXPECT_EQ(picture().toImage(), committedPicture(name)) << name;
    // Each request matches an available size, so the icon hands back that picture without scaling
    // it.
    for (int size : {48, 32, 24, 16})
        EXPECT_EQ(BuiltinPictures::programIcon().pixmap(QSize(size, size)).toImage(),
                  committedPicture("icon_" + std::to_string(size) + ".png"))
            << size;
}

TEST(GlyphSlots, AreTheFiftySixCodesAndSlot96Ascending)
{
    // The 64 codes with both digits from 0 to 7, less the eight hatched ones, make 56; slot 96 is
    // the 57th entry. Comparing vectors checks the order too.
    const std::vector<int> expected = {
        0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27,
        30, 31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 46, 47, 51, 52, 53, 55, 56,
        60, 61, 63, 64, 67, 71, 72, 73, 75, 76, 77, 96};
    const auto& allSlots = BuiltinPictures::glyphSlots();
    EXPECT_EQ(std::vector<int>(allSlots.begin(), allSlots.end()), expected);
}

TEST(Glyph, SlotsWithoutGlyphGiveANullPixmap)
{
    // The eight hatched codes come first, then numbers with a digit 8 or 9, neighbours of slot 96,
    // and values outside the range on both sides.
    for (int slot : {50, 54, 57, 62, 65, 66, 70, 74, 8, 9, 18, 48, 49, 80, 95, 97, -1, 100})
        EXPECT_TRUE(BuiltinPictures::glyph(slot).isNull()) << "slot " << slot;
}

TEST(Glyph, EveryGlyphIs24By48InOpaqueColour)
{
    for (int slot : BuiltinPictures::glyphSlots()) {
        const QPixmap glyph = BuiltinPictures::glyph(slot);
        ASSERT_FALSE(glyph.isNull()) << "slot " << slot;
        EXPECT_EQ(glyph.size(), QSize(24, 48)) << "slot " << slot;
        EXPECT_FALSE(glyph.hasAlphaChannel()) << "slot " << slot;
    }
}

TEST(Glyph, TheBlankIsAllBlack)
{
    const QImage blank = BuiltinPictures::glyph(0).toImage();
    ASSERT_FALSE(blank.isNull());
    // The mask drops the alpha byte, leaving the three colour channels to compare with zero.
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(blank.pixel(x, y) & 0xffffff, 0u) << "at " << x << ", " << y;
}

TEST(Glyph, OthersAreRedSegmentsOnBlack)
{
    for (int slot : BuiltinPictures::glyphSlots()) {
        if (slot == 0)
            continue;
        const QImage glyph = BuiltinPictures::glyph(slot).toImage();
        // Each pixel falls in one of three groups by its red value: 255 is fully lit, 0 is ground,
        // and anything between is a dimmer edge. Green and blue must be zero throughout, so red
        // alone decides.
        int fullRed = 0;
        int black = 0;
        int dimRed = 0;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                const QRgb p = glyph.pixel(x, y);
                ASSERT_EQ(qGreen(p), 0) << "slot " << slot << " at " << x << ", " << y;
                ASSERT_EQ(qBlue(p), 0) << "slot " << slot << " at " << x << ", " << y;
                if (qRed(p) == 255)
                    ++fullRed;
                else if (qRed(p) == 0)
                    ++black;
                else
                    ++dimRed;
            }
        }
        EXPECT_GE(fullRed, 4) << "slot " << slot << " has no fully lit segment";
        EXPECT_GT(dimRed, 0) << "slot " << slot << " has no darker segment edge";
        // More than 576 of the 1152 pixels must be black.
        EXPECT_GT(black, 24 * 48 / 2) << "slot " << slot << " is not mostly black ground";
        for (QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 47), QPoint(23, 47)})
            EXPECT_EQ(glyph.pixel(corner) & 0xffffff, 0u) << "slot " << slot;
    }
}

// The lit rows of a glyph: first and last.
std::pair<int, int> litRows(const QImage& glyph)
{
    // Rows whose red stays at 60 or below count as unlit, so faint edges do not stretch the
    // extent. A glyph with no lit row gives {-1, -1}.
    int first = -1;
    int last = -1;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qRed(glyph.pixel(x, y)) > 60) {
                // Rows are visited from top to bottom, so the first hit fixes the upper end and
                // each later hit moves the lower one.
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}

TEST(Glyph, DigitsAndLettersFillTheHeight)
{
    // A chosen list, not all slots: the blank, the decimal point and slot 96, among others, are
    // not held to this height.
    const std::vector<int> tall = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25,
                                   26, 27, 30, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46};
    for (int slot : tall) {
        const auto [first, last] = litRows(BuiltinPictures::glyph(slot).toImage());
        EXPECT_LE(first, 6) << "slot " << slot;
        // This bound also catches a glyph without lit rows, whose first row of -1 would satisfy
        // the check above.
        EXPECT_GE(last, 41) << "slot " << slot;
    }
}

TEST(Glyph, TheDecimalPointSitsBottomRight)
{
    const QImage point = BuiltinPictures::glyph(40).toImage();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 24; ++x)
            if (qRed(point.pixel(x, y)) > 0) {
                // The lit part must stay within the rightmost 10 columns and the lowest 10 rows.
                // Even the faintest red counts here, unlike in litRows.
                EXPECT_GE(x, 14) << "lit at " << x << ", " << y;
                EXPECT_GE(y, 38) << "lit at " << x << ", " << y;
            }
}

TEST(Glyph, DifferentCharactersLookDifferent)
{
    // On a seven-segment display O looks like 0 and S like 5; every other
    // pair of glyphs must differ.
    const std::set<std::pair<int, int>> alike = {{1, 32}, {6, 36}};
    const auto& allSlots = BuiltinPictures::glyphSlots();
    std::vector<QImage> glyphs;
    for (int slot : allSlots)
        glyphs.push_back(BuiltinPictures::glyph(slot).toImage());
    for (std::size_t i = 0; i < allSlots.size(); ++i) {
        for (std::size_t j = i + 1; j < allSlots.size(); ++j) {
            // Slots ascend and j is greater than i, so a pair in the set must have its smaller
            // slot first. The check runs both ways: the listed pairs must match pixel for pixel,
            // and the others must differ.
            const bool same = alike.count({allSlots[i], allSlots[j]}) > 0;
            EXPECT_EQ(glyphs[i] == glyphs[j], same) << "slots " << allSlots[i] << " and " << allSlots[j];
        }
    }
}

TEST(Chart, HatchedChartDiffersExactlyInsideTheEightCells)
{
    // Both charts are brought to one format so that pixel() values can be compared directly.
    const QImage full = BuiltinPictures::fullChart().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage hatched = BuiltinPictures::hatchedChart().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(full.size(), QSize(188, 171));
    ASSERT_EQ(hatched.size(), full.size());

    std::map<int, int> changedPerCode;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            if (full.pixel(x, y) == hatched.pixel(x, y))
                continue;
            // A changed pixel is traced back to its cell: x 170, y 125 lies in column 7 and row 5,
            // so code 57. Outside the grid the code stays -1, which is not in the set, so changes
            // to the headers or border fail as well.
            int code = -1;
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c)
                    if (chartCell(r, c).contains(x, y))
                        code = r * 10 + c;
            ASSERT_TRUE(HatchedCodes.count(code)) << "changed at " << x << ", " << y << " (cell " << code << ")";
            ++changedPerCode[code];
        }
    }
    // At least 40 of the 255 pixels inside a cell must change. A cell without changes has no map
    // entry, and operator[] then supplies 0.
    for (int code : HatchedCodes)
        EXPECT_GE(changedPerCode[code], 40) << "cell " << code << " is hardly hatched";
}

TEST(Chart, EveryCellButTheBlankHoldsItsCharacterInDarkInk)
{
    const QImage full = BuiltinPictures::fullChart().toImage();
    const QImage hatched = BuiltinPictures::hatchedChart().toImage();
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const int code = r * 10 + c;
            const QRect inside = chartCellInside(r, c);
            if (code == 0) {
                EXPECT_EQ(darkInk(full, inside), 0) << "the blank cell holds ink";
                EXPECT_EQ(darkInk(hatched, inside), 0) << "the blank cell holds ink";
                continue;
            }
            EXPECT_GT(darkInk(full, inside), 0) << "cell " << code;
            // Hatched cells are skipped because the hatching lines are themselves dark enough to
            // count as ink, which would hide a missing character.
            if (!HatchedCodes.count(code)) {
                EXPECT_GT(darkInk(hatched, inside), 0) << "cell " << code;
            }
        }
    }
}

TEST(Chart, CharactersStandCentredInTheirCells)
{
    const QImage full = BuiltinPictures::fullChart().toImage();
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (r == 0 && c == 0)
                continue;
            const QRect inside = chartCellInside(r, c);
            // Starting each bound at the opposite edge lets the first ink pixel replace both. With
            // no ink the start values would average to the cell's centre, so the presence of ink
            // is left to the test before this one.
            int left = inside.right();
            int right = inside.left();
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (isDarkInk(full.pixel(x, y))) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            // The 1 accounts for right being the last ink pixel, not the edge after it. In column
            // 0, ink from 45 to 53 gives 49.5, which equals 41 + 17 / 2.0.
            const double inkCentre = (left + right + 1) / 2.0;
            const double cellCentre = inside.left() + inside.width() / 2.0;
            EXPECT_NEAR(inkCentre, cellCentre, 1.5) << "cell " << r * 10 + c;
            // Ink never touches the cell's edges, so nothing spills across the grid.
            EXPECT_GT(left, inside.left()) << "cell " << r * 10 + c;
            EXPECT_LT(right, inside.right()) << "cell " << r * 10 + c;
        }
    }
}

TEST(Chart, OnlyTheTwoLowerCaseXCellsLookAlike)
{
    const QImage full = BuiltinPictures::fullChart().toImage();
    // Counts the cells from 0 to 63 so that each pair comes up once; the code is rebuilt from row
    // and column. Cell 40 is row 5, column 0, code 50, and cell 54 is code 66.
    for (int a = 0; a < 64; ++a) {
        for (int b = a + 1; b < 64; ++b) {
            const int codeA = a / 8 * 10 + a % 8;
            const int codeB = b / 8 * 10 + b % 8;
            const bool same = region(full, chartCellInside(a / 8, a % 8)) == region(full, chartCellInside(b / 8, b % 8));
            EXPECT_EQ(same, codeA == 50 && codeB == 66) << "cells " << codeA << " and " << codeB;
        }
    }
}

TEST(Chart, HeaderDigitsStandOnADarkBand)
{
    // Above each cell column and left of each cell row the header shows a
    // light digit on a dark band, unlike the dark characters on light cells.
    const QImage full = BuiltinPictures::fullChart().toImage();
    for (int i = 0; i < 8; ++i) {
        const QRect column = chartCell(0, i);
        // Covers y 4 to 37 above the column, staying inside the band and clear of the dark rule
        // between header and cells.
        const QRect above(column.left(), 4, column.width() - 1, 34);
        const QRect row = chartCell(i, 0);
        // The matching strip for a row runs from x 4 to 38, again short of the rule.
        const QRect beside(4, row.top(), 35, row.height() - 1);
        for (const QRect& header : {above, beside}) {
            int light = 0;
            int dark = 0;
            for (int y = header.top(); y <= header.bottom(); ++y)
                for (int x = header.left(); x <= header.right(); ++x) {
                    // Greys from 100 to 180 count as neither, which leaves out the smoothed edges
                    // of the digits.
                    const int grey = qGray(full.pixel(x, y));
                    light += grey > 180;
                    dark += grey < 100;
                }
            EXPECT_GE(light, 6) << "header " << i << " shows no digit";
            EXPECT_GT(dark, light * 4) << "header " << i << " stands on no dark band";
        }
    }
}

TEST(DisplayPanel, ADarkRedWindowSurroundsTheGlyphCells)
{
    const QImage panel = BuiltinPictures::displayPanel().toImage();
    // Ten glyph cells of 24 x 48 side by side, covering x 80 to 319 and y 28 to 75.
    const QRect cells(80, 28, 240, 48);
    // A ring of pixels a few pixels outside the cells, all round.
    std::vector<QPoint> ring;
    // Samples every fourth pixel on the rows 23 and 80, then on the columns 74 and 325, so the
    // window must reach past the glyphs on all four sides.
    for (int x = cells.left() - 6; x <= cells.right() + 6; x += 4) {
        ring.emplace_back(x, cells.top() - 5);
        ring.emplace_back(x, cells.bottom() + 5);
    }
    for (int y = cells.top() - 5; y <= cells.bottom() + 5; y += 4) {
        ring.emplace_back(cells.left() - 6, y);
        ring.emplace_back(cells.right() + 6, y);
    }
    for (QPoint p : ring) {
        const QColor c = panel.pixelColor(p);
        // Red must lead both other channels by more than 15 yet stay below 140, which rules out a
        // grey or black frame as well as a bright one.
        EXPECT_GT(c.red(), c.green() + 15) << "not red at " << p.x() << ", " << p.y();
        EXPECT_GT(c.red(), c.blue() + 15) << "not red at " << p.x() << ", " << p.y();
        EXPECT_LT(c.red(), 140) << "not dark at " << p.x() << ", " << p.y();
    }
    // The calculator's face round the window is black.
    for (QPoint p : {QPoint(3, 80), QPoint(350, 80), QPoint(10, 155), QPoint(350, 155)})
        EXPECT_LT(qGray(panel.pixel(p)), 50) << "at " << p.x() << ", " << p.y();
}

TEST(PointingHand, Is32By32WithItsHotSpotOnTheFingertip)
{
    const QCursor cursor = BuiltinPictures::pointingHand();
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 1));
    const QPixmap picture = cursor.pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(32, 32));
    // Without an alpha channel each pixel would read as opaque and the transparency checks below
    // would mean nothing.
    ASSERT_TRUE(picture.hasAlphaChannel());
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // The fingertip is drawn opaque at the hot spot; nothing stands above it.
    EXPECT_EQ(qAlpha(image.pixel(12, 1)), 255);
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(qAlpha(image.pixel(x, 0)), 0) << "at " << x << ", 0";
    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
    // A white hand in a black outline.
    int white = 0;
    int black = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Pure opaque white and pure opaque black are counted; smoothed or partly transparent
            // pixels fall in neither group.
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255 && (p & 0xffffff) == 0xffffff)
                ++white;
            else if (qAlpha(p) == 255 && (p & 0xffffff) == 0)
                ++black;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 50);
}

TEST(ProgramIcon, HoldsFourSizesEachDrawnForItsSize)
{
    const QIcon icon = BuiltinPictures::programIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes.size(), 4);
    for (int s : {48, 32, 24, 16}) {
        EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
        const QPixmap picture = icon.pixmap(QSize(s, s));
        EXPECT_EQ(picture.size(), QSize(s, s)) << s;
        EXPECT_FALSE(picture.hasAlphaChannel()) << s;
    }
    // The small sizes are drawn on their own, not scaled down from the largest.
    const QImage scaled = icon.pixmap(QSize(48, 48)).toImage().scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Both sides are converted first, because images of different formats could compare unequal
    // even with the same colours.
    EXPECT_NE(scaled.convertToFormat(QImage::Format_RGB32), icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(ProgramIcon, ShowsARedDisplayAboveGoldAndGreyKeys)
{
    for (int s : {48, 32, 24, 16}) {
        const QImage image = BuiltinPictures::programIcon().pixmap(QSize(s, s)).toImage();
        int red = 0;
        int gold = 0;
        int lightGrey = 0;
        // The first rows start below the picture and the last row above it, so any match replaces
        // them. If a colour were absent these values could still satisfy the order check, which is
        // why the counts are tested as well.
        int firstRedRow = s;
        int lastRedRow = -1;
        int firstGoldRow = s;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                const QColor c = image.pixelColor(x, y);
                // The three colour ranges do not overlap: red needs green below 80, gold needs it
                // above 130 with little blue, and light grey needs all three channels high.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                    ++red;
                    firstRedRow = std::min(firstRedRow, y);
                    lastRedRow = std::max(lastRedRow, y);
                } else if (c.red() > 180 && c.green() > 130 && c.blue() < 100) {
                    ++gold;
                    firstGoldRow = std::min(firstGoldRow, y);
                } else if (c.red() > 215 && c.green() > 215 && c.blue() > 205) {
                    ++lightGrey;
                }
            }
        EXPECT_GT(red, 0) << s;
        EXPECT_GE(gold, 14) << s;
        EXPECT_GE(lightGrey, 12) << s;
        EXPECT_LT(lastRedRow, firstGoldRow) << s << ": the display stands above the keys";
        // The division drops the remainder: at size 16 the display must begin by row 4, at size 48
        // by row 15.
        EXPECT_LT(firstRedRow, s / 3) << s;
    }
}

} // namespace
