/*
 * Drives the printer view through the real main form with simulated keys and mouse, and compares
 * the column lines, the print sequence and the preview with literal texts. The helpers type a text
 * and generate, click a ValOp box or press a pixel of the chart. The cases also pin down what must
 * not happen, such as a chart press composing a sequence.
 */
#include "sequences/printer_view.h"

#include "testing/main_form_fixture.h"

#include "testing/test_printers.h"

#include <QTest>

namespace {

// Five blanks in one-digit form. The closing blank lets a line's "OP 0n" follow directly, 20 + 5 =
// 25 characters.
const QString Blanks5 = QStringLiteral("0 0 0 0 0 0 0 0 0 0 ");

class PrinterViewTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        // Brings the printer frame to the front, so that clicks reach visible controls.
        form->ShowFrame(2);
    }

    PrinterView& view() { return *form->Printer; }

    void generate(const QString& text)
    {
        // Typed keys are added to what is there, so a second call would otherwise extend the first
        // text.
        view().Text4->clear();
        QTest::keyClicks(view().Text4, text);
        QTest::mouseClick(view().Command2, Qt::LeftButton);
    }

    void clickBox(int index)
    {
        controls::CheckBox* box = view().ValOp[index];
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    }

    // A press at a pixel of the chart's picture, inside its border.
    void pressChart(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        // Mouse positions count from the widget's edge, chart positions from inside the border.
        const int border = view().Picture10->borderWidth();
        QTest::mousePress(view().Picture10, button, {}, QPoint(x + border, y + border));
        QTest::mouseRelease(view().Picture10, button, {}, QPoint(x + border, y + border));
    }
};

TEST_F(PrinterViewTest, HelloGivesTheColumnLinesThePrintSequenceAndThePreview)
{
    generate(QStringLiteral("HELLO"));
    const QString lines[4] = {
        Blanks5 + QStringLiteral("OP 01"),
        QStringLiteral("0 0 0 0 0 0 2 3 1 7 OP 02"),
        QStringLiteral("2 7 2 7 3 2 0 0 0 0 OP 03"),
        Blanks5 + QStringLiteral("OP 04"),
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view().OP[i + 1]->text(), lines[i]) << i;
    const QString joined = lines[0] + ' ' + lines[1] + ' ' + lines[2] + ' ' + lines[3];
    // Four lines of 25 and three blanks between them make 103; the closing blank makes 104.
    EXPECT_EQ(view().Text3->text(), joined + ' ');
    EXPECT_EQ(view().Text3->text().size(), 104);
    const QString centred = QStringLiteral("        HELLO       ");
    EXPECT_EQ(view().PC100->caption(), QChar(13) + centred);

    clickBox(0);
    EXPECT_TRUE(view().ValOp[0]->value());
    // With OP 00 in front the closing blank is gone: 6 + 103 = 109. OP 05 then adds a blank and
    // five characters, giving 115.
    EXPECT_EQ(view().Text3->text(), QStringLiteral("OP 00 ") + joined);
    EXPECT_EQ(view().Text3->text().size(), 109);
    clickBox(5);
    EXPECT_EQ(view().Text3->text(), QStringLiteral("OP 00 ") + joined + QStringLiteral(" OP 05"));
    EXPECT_EQ(view().Text3->text().size(), 115);

    // Column 3 holds characters 11 to 15, here "LLO" and two blanks. Its line leaves the sequence
    // and its characters turn blank in the preview, without moving the rest.
    clickBox(3);
    EXPECT_EQ(view().Text3->text(),
              QStringLiteral("OP 00 ") + lines[0] + ' ' + lines[1] + ' ' + lines[3] + QStringLiteral(" OP 05"));
    EXPECT_EQ(view().PC100->caption(), QChar(13) + QStringLiteral("        HE          "));
    clickBox(3);
    EXPECT_EQ(view().PC100->caption(), QChar(13) + centred);

    // The two-digit form applies from the next generation on.
    view().nbchif->setValue(false);
    EXPECT_EQ(view().nbchif->text(), QStringLiteral("2 digits"));
    EXPECT_EQ(view().OP[2]->text(), lines[1]);
    QTest::mouseClick(view().Command2, Qt::LeftButton);
    EXPECT_EQ(view().OP[2]->text(), QStringLiteral("00 00 00 00 00 00 02 03 01 07 OP 02"));
    // Five characters of two codes, "00 00 " each, are 30, and "OP 02" adds 5.
    EXPECT_EQ(view().OP[2]->text().size(), 35);
    view().nbchif->setValue(true);
    EXPECT_EQ(view().nbchif->text(), QStringLiteral("1 digit"));
}

TEST_F(PrinterViewTest, ABoxClickComposesFromTheLinesAsTheyStand)
{
    generate(QStringLiteral("HELLO"));
    view().OP[1]->setText(QStringLiteral("edited by hand"));
    // Centred, A is character 10 and B character 11, so the pair straddles columns 2 and 3.
    view().Text4->setText(QStringLiteral("AB"));
    clickBox(2);
    EXPECT_EQ(view().Text3->text(),
              QStringLiteral("edited by hand 2 7 2 7 3 2 0 0 0 0 OP 03 ") + Blanks5 + QStringLiteral("OP 04 "));
    // The preview follows the new text, without column 2 where the A stands.
    EXPECT_EQ(view().PC100->caption(), QChar(13) + QStringLiteral("          B         "));
    clickBox(2);
    EXPECT_EQ(view().PC100->caption(), QChar(13) + QStringLiteral("         AB         "));
}

TEST_F(PrinterViewTest, CharactersThatOnlyThePrinterKnows)
{
    view().Text4->setText(QString::fromUtf8(",|'²¶&xe"));
    QTest::mouseClick(view().Command2, Qt::LeftButton);
    // Six lead blanks: a blank and ",|'²" in column 2, "¶&XE" and a blank in column 3.
    EXPECT_EQ(view().OP[1]->text(), Blanks5 + QStringLiteral("OP 01"));
    EXPECT_EQ(view().OP[2]->text(), QStringLiteral("0 0 5 7 6 2 6 5 7 0 OP 02"));
    // The & is coded 0 0 like a blank, yet the preview still shows it; x and e are coded and shown
    // as capitals.
    EXPECT_EQ(view().OP[3]->text(), QStringLiteral("7 4 0 0 4 4 1 7 0 0 OP 03"));
    EXPECT_EQ(view().OP[4]->text(), Blanks5 + QStringLiteral("OP 04"));
    EXPECT_EQ(view().PC100->caption(), QChar(13) + QString::fromUtf8("      ,|'²¶&XE      "));
}

TEST_F(PrinterViewTest, APressOnAChartCellAppendsItsCharacter)
{
    const CodeTable& table = form->moduleState().codeTable;
    QString expected;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            view().Text4->clear();
            // Aims at the middle of a cell of 18 x 16 pixels; the button alternates by row because
            // either one must work.
            pressChart(41 + 18 * column + 9, 40 + 16 * row + 8, row % 2 ? Qt::RightButton : Qt::LeftButton);
            EXPECT_EQ(view().Text4->text(), table.cell(row, column)) << row << column;
        }
    }
    // The cell's edges belong to it.
    view().Text4->clear();
    pressChart(41, 40);
    // Pixel 58, 55 is the cell's last: 41 + 17 and 40 + 15.
    pressChart(58, 55);
    EXPECT_EQ(view().Text4->text(), QStringLiteral("  "));
}

TEST_F(PrinterViewTest, PressesOutsideTheGridAndOnAFullTextAddNothing)
{
    view().Text4->setText(QStringLiteral("AB"));
    // Includes points right at the grid's border: x 40 and y 39 lie one pixel before it, x 186 and
    // y 169 just past its last pixels, 184 and 167.
    const QPoint outside[] = {{20, 20}, {100, 10}, {10, 100}, {40, 60}, {100, 39}, {186, 100}, {100, 169}, {0, 0}};
    for (const QPoint& p : outside)
        pressChart(p.x(), p.y());
    EXPECT_EQ(view().Text4->text(), QStringLiteral("AB"));
    // Neither setting the text nor pressing the chart composes a sequence.
    EXPECT_TRUE(view().Text3->text().isEmpty());

    const QString full = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    view().Text4->setText(full);
    // The character would be the 21st, beyond the maximum length.
    pressChart(41 + 9, 40 + 8);
    EXPECT_EQ(view().Text4->text(), full);
}

} // namespace
