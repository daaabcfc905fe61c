/*
 * Drives the Display view inside the main form with simulated keys and clicks. Each test puts a
 * text into Text2, clicks Command1 and then compares Text1, the preview cells and, in one case,
 * the stored characters. Cells are checked by comparing their picture with the glyph of the
 * expected slot.
 */
#include "sequences/display_view.h"

#include "testing/main_form_fixture.h"

#include "testing/test_printers.h"

#include <QTest>

namespace {

class DisplayViewTest : public MainFormFixture {
protected:
    DisplayView& view() { return *form->Display; }

    void generate(const QString& text)
    {
        // Without clearing, a second text would be added to the first: "hello" and then "HELLO"
        // would make one text of ten characters.
        view().Text2->clear();
        QTest::keyClicks(view().Text2, text);
        QTest::mouseClick(view().Command1, Qt::LeftButton);
    }

    // The pictures are compared as images, pixel by pixel, since QPixmap offers no comparison of
    // its own.
    bool cellShows(int cell, int slot)
    {
        return view().D[cell]->picture().toImage()
               == form->hiddenControls().Lettre.glyph(slot).toImage();
    }
};

TEST_F(DisplayViewTest, HelloGivesTheDisplaySequenceAndThePreview)
{
    generate(QStringLiteral("hello"));
    const QString oneDigit =
        QStringLiteral("2 3 1 7 2 7 2 7 3 2 OP 03 0 0 0 0 0 0 0 0 0 0 OP 04 OP 55");
    EXPECT_EQ(view().Text1->text(), oneDigit);
    EXPECT_EQ(view().Text1->text().size(), 57);
    // The slots are the display codes read as decimal numbers: H has the keys "2 3" and slot 23.
    const int expectedSlots[10] = {23, 17, 27, 27, 32, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(cellShows(i, expectedSlots[i])) << i;
    EXPECT_EQ(form->hiddenControls().Caract[0], QStringLiteral("H"));
    // The unused places hold a blank from the padding, not an empty string.
    EXPECT_EQ(form->hiddenControls().Caract[9], QStringLiteral(" "));

    // The toggle changes its caption only; the next generation takes the new form.
    view().nbchiff->show();
    // The view hides this box at construction, so it is shown first. The point lies near the left
    // edge, where a check box draws its mark.
    QTest::mouseClick(view().nbchiff, Qt::LeftButton, {}, QPoint(6, view().nbchiff->height() / 2));
    EXPECT_FALSE(view().nbchiff->value());
    EXPECT_EQ(view().nbchiff->text(), QStringLiteral("2 digits"));
    EXPECT_EQ(view().Text1->text(), oneDigit);
    generate(QStringLiteral("HELLO"));
    EXPECT_EQ(view().Text1->text(),
              QStringLiteral("02 03 01 07 02 07 02 07 03 02 OP 03 00 00 00 00 00 00 00 00 00 00 OP 04 OP 55"));
    EXPECT_EQ(view().Text1->text().size(), 77);
    // The preview does not depend on the digit form, so the same slots are expected again.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(cellShows(i, expectedSlots[i])) << i;
    // Setting the value from code updates the caption as a mouse click does.
    view().nbchiff->setValue(true);
    EXPECT_EQ(view().nbchiff->text(), QStringLiteral("1 digit"));
}

TEST_F(DisplayViewTest, AnEmptyTextShowsTenBlanksAndALeadingBlankStays)
{
    QTest::mouseClick(view().Command1, Qt::LeftButton);
    EXPECT_EQ(view().Text1->text(),
              QStringLiteral("0 0 0 0 0 0 0 0 0 0 OP 03 0 0 0 0 0 0 0 0 0 0 OP 04 OP 55"));
    // The last cell matters most: the idle display shows slot 1 there, so slot 0 proves that the
    // click redrew it.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(cellShows(i, 0)) << i;

    generate(QStringLiteral(" A"));
    EXPECT_TRUE(view().Text1->text().startsWith(QStringLiteral("0 0 1 3 0 0 ")));
    EXPECT_TRUE(cellShows(0, 0));
    EXPECT_TRUE(cellShows(1, 13));
}

TEST_F(DisplayViewTest, CharactersWithoutAGlyphGiveTheBlank)
{
    // Comma, bar, apostrophe, superscript two, pilcrow and ampersand have no display code;
    // x and e are upper-cased first.
    view().Text2->setText(QString::fromUtf8(",|'²¶&xe"));
    // The eight characters fill places 1 to 8: the ampersand is the sixth, directly after "OP 03
    // ", then X gives 44 and E gives 17. Two padding blanks follow.
    QTest::mouseClick(view().Command1, Qt::LeftButton);
    EXPECT_EQ(view().Text1->text(),
              QStringLiteral("0 0 0 0 0 0 0 0 0 0 OP 03 0 0 4 4 1 7 0 0 0 0 OP 04 OP 55"));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(cellShows(i, 0)) << i;
    EXPECT_TRUE(cellShows(6, 44));
    EXPECT_TRUE(cellShows(7, 17));
}

TEST_F(DisplayViewTest, ATextOfTenCharactersIsUsedWhole)
{
    view().Text2->setText(QStringLiteral("ABCDEFGHIJKL"));
    // The length limit also applies to text set from code, so K and L are gone before the click.
    EXPECT_EQ(view().Text2->text(), QStringLiteral("ABCDEFGHIJ"));
    QTest::mouseClick(view().Command1, Qt::LeftButton);
    EXPECT_EQ(view().Text1->text(),
              QStringLiteral("1 3 1 4 1 5 1 6 1 7 OP 03 2 1 2 2 2 3 2 4 2 5 OP 04 OP 55"));
    EXPECT_TRUE(cellShows(9, 25));
}

} // namespace
