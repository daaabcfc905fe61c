/*
 * Checks the copy and paste buttons of the Display, Printer and Decode views with mouse clicks on
 * a started main window. Each test first puts known contents on the clipboard, which all tests of
 * the process share, then clicks through click() and compares the boxes or the clipboard. The
 * window itself is new for each test.
 */
#include "registers/fichier_view.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "sequences/printer_view.h"

#include "testing/main_form_fixture.h"

#include "testing/test_printers.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

namespace {

class ClipboardButtonsTest : public MainFormFixture {
protected:
    static void putText(const QString& text) { QApplication::clipboard()->setText(text); }

    // The clipboard then holds a picture and no text, as after copying an image in another
    // program.
    static void putImageOnly()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setImage(image);
    }

    void click(QAbstractButton* button)
    {
        // A button must be on a visible view for the click to reach it, so its view is shown
        // first: 1 for Display, 2 for Printer, otherwise 4 for Decode. This works only for buttons
        // that are direct children of their view.
        form->ShowFrame(button->parentWidget() == form->Display ? 1 : button->parentWidget() == form->Printer ? 2 : 4);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(ClipboardButtonsTest, APasteReplacesTheBoxCutToItsMaximumLength)
{
    // Longer than the Display box takes: it keeps the ten letters A to J, while the other two
    // boxes keep all fifteen.
    const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
    // Old text in the box shows that a paste replaces it and does not add to it.
    form->Display->Text2->setText(QStringLiteral("old"));
    putText(fifteen);
    click(form->Display->SSCommand1);
    EXPECT_EQ(form->Display->Text2->text(), QStringLiteral("ABCDEFGHIJ"));
    click(form->Printer->SSCommand5);
    EXPECT_EQ(form->Printer->Text4->text(), fifteen);
    click(form->Decod->SSCommand4);
    EXPECT_EQ(form->Decod->Text5->text(), fifteen);

    // Blanks around the text stay, and nothing is upper-cased.
    putText(QStringLiteral("  hi  "));
    // The casts give the list one common element type.
    for (QAbstractButton* paste : {static_cast<QAbstractButton*>(form->Display->SSCommand1),
                                   static_cast<QAbstractButton*>(form->Printer->SSCommand5),
                                   static_cast<QAbstractButton*>(form->Decod->SSCommand4)})
        click(paste);
    EXPECT_EQ(form->Display->Text2->text(), QStringLiteral("  hi  "));
    EXPECT_EQ(form->Printer->Text4->text(), QStringLiteral("  hi  "));
    EXPECT_EQ(form->Decod->Text5->text(), QStringLiteral("  hi  "));
}

TEST_F(ClipboardButtonsTest, AClipboardWithoutTextEmptiesTheBox)
{
    // The boxes start filled, since an empty box at the end would otherwise prove nothing.
    form->Display->Text2->setText(QStringLiteral("HELLO"));
    form->Printer->Text4->setText(QStringLiteral("HELLO"));
    form->Decod->Text5->setText(QStringLiteral("1 3 OP 01"));
    putImageOnly();
    click(form->Display->SSCommand1);
    click(form->Printer->SSCommand5);
    click(form->Decod->SSCommand4);
    EXPECT_EQ(form->Display->Text2->text(), QString());
    EXPECT_EQ(form->Printer->Text4->text(), QString());
    EXPECT_EQ(form->Decod->Text5->text(), QString());
}

TEST_F(ClipboardButtonsTest, ACopyLeavesExactlyTheTextAndNoOtherFormat)
{
    // The texts have blanks at their ends, so a copy that trimmed them would fail.
    const struct {
        QAbstractButton* copy;
        QLineEdit* box;
        QString text;
    } cases[] = {
        {form->Display->SSCommand2, form->Display->Text1, QStringLiteral("2 3 1 7 OP 03 ")},
        {form->Printer->SSCommand6, form->Printer->Text3, QStringLiteral(" OP 05")},
        {form->Decod->SSCommand3, form->Decod->Text6, QStringLiteral("        HELLO       ")},
    };
    for (const auto& c : cases) {
        // The clipboard takes ownership of this object. Its HTML and image are there to show up in
        // formats() if a copy left older formats behind.
        auto* before = new QMimeData;
        before->setHtml(QStringLiteral("<b>old</b>"));
        before->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(before);
        c.box->setText(c.text);
        click(c.copy);
        const QMimeData* after = QApplication::clipboard()->mimeData();
        // Stops the test here, as the next lines use the pointer.
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->text(), c.text);
        EXPECT_EQ(after->formats(), QStringList{QStringLiteral("text/plain")});
    }
}

TEST_F(ClipboardButtonsTest, KeysOnSeveralLinesKeepTheirLineBreaks)
{
    putText(QStringLiteral("2 3 1 7\r\n2 7 OP 01\n"));
    click(form->Decod->SSCommand4);
    const QStringList lines = form->Decod->Text5->text().split(QLatin1Char('\n'));
    // Guards at(1) below. The count is a minimum because the final line break can add an empty
    // third piece.
    ASSERT_GE(lines.size(), 2);
    // Fails if the carriage return of the first line break is still there after the split.
    EXPECT_EQ(lines.at(0), QStringLiteral("2 3 1 7"));
    EXPECT_EQ(lines.at(1), QStringLiteral("2 7 OP 01"));
}

TEST_F(ClipboardButtonsTest, CopyingAnEmptyDecodedLineThenPastingEmptiesTheKeys)
{
    form->Decod->Text5->setText(QStringLiteral("1 3 OP 01"));
    // Known text on the clipboard shows that copying an empty box really overwrites it.
    putText(QStringLiteral("something"));
    // Relies on Text6 still being empty although Text5 has keys: nothing here has asked for them
    // to be decoded.
    click(form->Decod->SSCommand3);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    click(form->Decod->SSCommand4);
    EXPECT_EQ(form->Decod->Text5->text(), QString());
}

} // namespace
