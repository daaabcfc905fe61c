/*
 * Drives the Decode frame inside the main form, through its text box and buttons, and compares the
 * texts, glyph pictures and visible controls that result. Several tests first let the Printer or
 * Display frame generate a sequence and then decode it, so they cover the way there and back.
 * Others type keys directly to reach characters without a glyph, a decode nested in another, and
 * the switch between the two views.
 */
#include "sequences/decod_view.h"
#include "sequences/printer_view.h"
#include "sequences/display_view.h"

#include "testing/main_form_fixture.h"

#include "testing/test_printers.h"

#include <QFontMetrics>
#include <QTest>
#include <QTimer>

namespace {

const QString Blanks20(20, QLatin1Char(' '));

class DecodViewTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        form->ShowFrame(4);
    }

    DecodView& view() { return *form->Decod; }

    void decode(const QString& keys)
    {
        view().Text5->setText(keys);
        QTest::mouseClick(view().Command3, Qt::LeftButton);
    }

    // Compares the pixels, as QPixmap has no equality operator. Two slots with the same picture
    // would not be told apart.
    bool cellShows(int cell, int slot)
    {
        return view().Dc[cell]->picture().toImage()
               == form->hiddenControls().Lettre.glyph(slot).toImage();
    }

    void expectCells(const std::array<int, 10>& expectedSlots)
    {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(cellShows(i, expectedSlots[i])) << "cell " << i;
    }

    void select(int option)
    {
        controls::OptionButton3D* button = view().OptDec[option];
        // Clicks 8 pixels from the left edge at half height; without a point, mouseClick would
        // take the centre of the button.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // Visibility of Combo4, Combo5, Picture5, Label5, PC100B, Picture1.
    std::array<bool, 6> shown()
    {
        // isHidden gives each control's own state, whereas isVisible would also depend on its
        // parents being on screen.
        return {!view().Combo4->isHidden(), !view().Combo5->isHidden(), !view().Picture5->isHidden(),
                !view().Label5->isHidden(), !view().PC100B->isHidden(), !view().Picture1->isHidden()};
    }
};

TEST_F(DecodViewTest, ThePrintSequenceOfHelloDecodesBack)
{
    form->Printer->Text4->setText(QStringLiteral("HELLO"));
    QTest::mouseClick(form->Printer->Command2, Qt::LeftButton);
    decode(form->Printer->Text3->text());

    // Five characters centred in 20 leave 15 blanks, 8 in front and 7 behind. HELLO is thus split
    // over two columns, "   HE" and "LLO  ".
    const QString line = QStringLiteral("        HELLO       ");
    EXPECT_EQ(view().Text6->text(), line);
    EXPECT_EQ(view().PC100B->caption(), QChar(13) + line);
    EXPECT_EQ(view().Text5->text(),
              QStringLiteral("0 0 0 0 0 0 0 0 0 0 OP 01 0 0 0 0 0 0 2 3 1 7 OP 02 2 7 2 7 3 2 0 0 0 0 OP 03 "
                             "0 0 0 0 0 0 0 0 0 0 OP 04   "));
    // The cells show columns 3 and 4 only, so H and E are missing: L, L and O have the codes 27,
    // 27 and 32.
    expectCells({27, 27, 32, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(form->hiddenControls().DecOP[3], QStringLiteral("LLO  "));
    EXPECT_EQ(form->hiddenControls().Caract[2], QStringLiteral("O"));
}

TEST_F(DecodViewTest, AFullPrintLineStandsWholeInBothPrintPreviews)
{
    // Right-aligned in its label, a line wider than the label would lose its first characters.
    for (const char* full : {"ABCDEFGHIJKLMNOPQRST", "WWWWWWWWWWMMMMMMMMMM", "@#$%^{}()\\=?:!,|'\xc2\xb2\xc2\xb6+"}) {
        const QString line = QString::fromUtf8(full);
        // Counts characters, not bytes: the last two-byte signs of the third text take 22 bytes in
        // UTF-8 but 20 characters in all. A shorter line would be padded and no longer match the
        // caption below.
        ASSERT_EQ(line.size(), 20) << full;
        form->Printer->Text4->setText(line);
        QTest::mouseClick(form->Printer->Command2, Qt::LeftButton);
        decode(form->Printer->Text3->text());
        for (const controls::Label* preview : {form->Printer->PC100, view().PC100B}) {
            const QString name = preview->objectName();
            ASSERT_EQ(preview->caption(), QChar(13) + line) << name.toStdString() << ' ' << full;
            // The label draws its lines one pixel in from each side.
            const QFontMetrics metrics(preview->font());
            EXPECT_LE(metrics.horizontalAdvance(line) + 2, preview->width()) << name.toStdString() << ' ' << full;
            // The drawn shapes can reach beyond the advance width, so both measures have to fit.
            EXPECT_LE(metrics.boundingRect(line).width() + 2, preview->width()) << name.toStdString() << ' ' << full;
        }
    }
}

TEST_F(DecodViewTest, AnEmptyKeyTextDecodesToTwentyBlanks)
{
    decode(QString());
    EXPECT_EQ(view().Text5->text(), QStringLiteral("   "));
    EXPECT_EQ(view().Text6->text(), Blanks20);
    EXPECT_EQ(view().PC100B->caption(), QChar(13) + Blanks20);
    // The last cell turns blank too: a decode of nothing still replaces the idle picture, which
    // has slot 1 there.
    expectCells({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(DecodViewTest, TheDisplayPreviewShowsColumnsThreeAndFour)
{
    // A display sequence: five characters, OP 03, five more, OP 04 OP 55.
    form->Display->Text2->setText(QStringLiteral("HELLO 1234"));
    QTest::mouseClick(form->Display->Command1, Qt::LeftButton);
    decode(form->Display->Text1->text());
    EXPECT_EQ(view().Text6->text(), QStringLiteral("          HELLO 1234"));
    // The digits 1 to 4 have the codes 02 to 05, hence the slots 2 to 5. The blank between the
    // words is slot 0.
    expectCells({23, 17, 27, 27, 32, 0, 2, 3, 4, 5});

    // Characters without a glyph show the blank; x and e show X and E.
    decode(QStringLiteral("5 7 6 2 6 5 7 0 7 4 OP 03 5 0 5 4 6 6 OP 04"));
    EXPECT_EQ(view().Text6->text(), QString::fromUtf8("          ,|'²¶  xex"));
    // Column 4 gathers only three characters and is filled up in front, so cells 5 and 6 are
    // blank. Codes 50 and 66 both read as x and show slot 44, the glyph of X; code 54 reads as e
    // and shows slot 17.
    expectCells({0, 0, 0, 0, 0, 0, 0, 44, 17, 44});
}

TEST_F(DecodViewTest, ASecondDecodeDuringTheFirstEndsWithTheFirstOnesResults)
{
    form->Printer->Text4->setText(QStringLiteral("HELLO"));
    QTest::mouseClick(form->Printer->Command2, Qt::LeftButton);
    view().Text5->setText(form->Printer->Text3->text());

    bool ranInside = false;
    QString seenInside;
    // A timer of zero waits for the next run of events, which comes from processEvents inside the
    // first decode.
    QTimer::singleShot(0, form.get(), [&] {
        // A paste and a second press while the first decode lets events run.
        ranInside = true;
        view().Text5->setText(QStringLiteral("1 3 OP 01"));
        view().Command3->click();
        seenInside = view().Text6->text();
    });
    view().Command3->click();
    // Without this check the test would also pass if the second decode never ran, since the final
    // results are those of a plain single decode.
    ASSERT_TRUE(ranInside);
    // The nested decode finishes before the outer one goes on: A is the only character of column 1
    // and stands at its right end.
    EXPECT_EQ(seenInside, QStringLiteral("    A               "));
    EXPECT_EQ(view().Text6->text(), QStringLiteral("        HELLO       "));
    EXPECT_EQ(view().PC100B->caption(), QChar(13) + QStringLiteral("        HELLO       "));
    expectCells({27, 27, 32, 0, 0, 0, 0, 0, 0, 0});
    // The box keeps what the second decode wrote there.
    EXPECT_EQ(view().Text5->text(), QStringLiteral("1 3 OP 01   "));
}

TEST_F(DecodViewTest, TheViewSwitchShowsOneViewAtATime)
{
    const std::array<bool, 6> printerView = {false, false, false, true, true, true};
    EXPECT_EQ(shown(), printerView);
    const QPixmap full = form->Printer->Picture10->picture();
    const QPixmap hatched = form->Display->Picture4->picture();
    EXPECT_EQ(view().Picture2->picture().toImage(), full.toImage());

    // Decoded while the printer view shows. The cells are filled although they are hidden, which
    // the check after the switch relies on.
    decode(QStringLiteral("2 3 1 7 2 7 2 7 3 2 OP 03"));
    const QString caption = view().PC100B->caption();

    // The second round clicks an option that is already chosen, and the view must stay as it is.
    for (int twice = 0; twice < 2; ++twice) {
        select(0);
        EXPECT_TRUE(view().OptDec[0]->value());
        EXPECT_FALSE(view().OptDec[1]->value());
        // No skins and no fonts: neither chooser shows.
        EXPECT_EQ(shown(), (std::array<bool, 6>{false, false, true, false, false, false}));
        EXPECT_EQ(view().Picture2->picture().toImage(), hatched.toImage());
    }
    expectCells({23, 17, 27, 27, 32, 0, 0, 0, 0, 0});
    // Going back must restore the printer view and leave the decoded line, caption and cells
    // untouched, as switching decodes nothing.
    select(1);
    EXPECT_EQ(shown(), printerView);
    EXPECT_EQ(view().Picture2->picture().toImage(), full.toImage());
    EXPECT_EQ(view().PC100B->caption(), caption);
    EXPECT_EQ(view().Text6->text(), QStringLiteral("          HELLO     "));
    expectCells({23, 17, 27, 27, 32, 0, 0, 0, 0, 0});
}

TEST_F(DecodViewTest, TheChoosersShowInTheDisplayViewOnlyWhenTheyListSomething)
{
    const struct {
        bool skins;
        bool fonts;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        // The cases share one form, so the items of the case before have to go first.
        view().Combo4->clearList();
        view().Combo5->clearList();
        if (c.skins)
            view().Combo4->addListItem(QStringLiteral("Blue"));
        if (c.fonts)
            view().Combo5->addListItem(QStringLiteral("Big"));
        // The lists must be filled before this click, because the switch is what counts them.
        select(0);
        EXPECT_EQ(!view().Combo4->isHidden(), c.skins) << c.skins << c.fonts;
        EXPECT_EQ(!view().Combo5->isHidden(), c.fonts) << c.skins << c.fonts;
        select(1);
        EXPECT_TRUE(view().Combo4->isHidden());
        EXPECT_TRUE(view().Combo5->isHidden());
    }
}

TEST_F(DecodViewTest, SwitchingBeforeAnyDecodeShowsTheIdleDisplay)
{
    select(0);
    // The idle state set by the constructor: nine blanks and a 0, whose code is 01, in the last
    // cell.
    expectCells({0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
}

} // namespace
