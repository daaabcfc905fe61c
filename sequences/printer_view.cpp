/*
 * Lays out the printer frame and turns the typed text into printer codes. GeneratePrintSequence
 * centres the text, writes one code line per column into OP(1) to OP(4) and then calls
 * ComposePrintSequence, which joins the checked lines into Text3 and renews the preview. A click
 * on a ValOp box runs the second step alone, so it works on the lines as they stand. Presses on
 * the chart just add characters to Text4. The controls themselves hold the state between these
 * steps.
 */
#include "sequences/printer_view.h"

#include "assets/builtin_pictures.h"
#include "sequences/print_sequence.h"

#include <cmath>

namespace {

controls::Label* createPrintPreviewLabel(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* label = controls::createControl<controls::Label>(parent, name, left, top, width, height);
    label->setAlignment(Qt::AlignRight);
    label->setFont(formFont(QStringLiteral("Courier"), 12));
    // The palette's pair of colours for entry fields, in place of a label's usual window colours.
    label->setColours(label->palette().color(QPalette::Text), label->palette().color(QPalette::Base));
    return label;
}

} // namespace

// The code table is kept by reference, so it must outlive the view.
PrinterView::PrinterView(const CodeTable& codeTable, QWidget* parent)
    : controls::Frame(parent)
    , codeTable_(codeTable)
{
    setObjectName(QStringLiteral("Printer"));
    placeInTwips(this, 60, 60, 9165, 4935);
    setCaption(QStringLiteral("Printer"));
    const QFont sequenceFont = formFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    SSCommand5 = controls::createControl<controls::PictureButton>(this, QStringLiteral("SSCommand5"), 120, 340, 570, 570);
    SSCommand5->setPicture(BuiltinPictures::pasteButton());

    Text4 = controls::createControl<controls::TextBox>(this, QStringLiteral("Text4"), 780, 465, 5000, 405);
    // Four columns of five characters; the limit also cuts what a chart press appends.
    Text4->setMaxLength(20);
    Text4->setFont(formFont(QStringLiteral("Arial"), 12, true));

    Command2 = controls::createControl<controls::CommandButton>(this, QStringLiteral("Command2"), 5960, 375, 3000, 525);
    Command2->setCaption(QStringLiteral("Generate !"));
    Command2->setFont(formFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    Text3 = controls::createControl<controls::TextBox>(this, QStringLiteral("Text3"), 120, 990, 8835, 345);
    Text3->setFont(sequenceFont);

    SSCommand6 = controls::createControl<controls::PictureButton>(this, QStringLiteral("SSCommand6"), 8340, 1395, 570, 570);
    SSCommand6->setPicture(BuiltinPictures::copyButton());

    // Each column line reads: its label, its check box, its text box.
    const int lineTops[4] = {1365, 1755, 2145, 2535};
    // The labels count from 0, the boxes and lines from 1: i = 0 makes opn(0), "OP 01", ValOp(1)
    // and OP(1).
    for (int i = 0; i < 4; ++i) {
        opn[i] =
            controls::createControl<controls::Label>(this, controls::elementName("opn", i), 180, lineTops[i] + 75, 450, 195);
        opn[i]->setCaption(QStringLiteral("OP 0%1").arg(i + 1));
        ValOp[i + 1] =
            controls::createControl<controls::CheckBox>(this, controls::elementName("ValOp", i + 1), 700, lineTops[i], 240, 340);
        ValOp[i + 1]->setValue(true);
        OP[i + 1] =
            controls::createControl<controls::TextBox>(this, controls::elementName("OP", i + 1), 1040, lineTops[i], 4770, i == 0 ? 345 : 340);
        OP[i + 1]->setFont(sequenceFont);
    }

    nbchif = controls::createControl<controls::CheckBox>(this, QStringLiteral("nbchif"), 6740, 1320, 1000, 255);
    nbchif->setText(QStringLiteral("1 digit"));
    nbchif->setValue(true);
    nbchif->setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Hidden, but its value still chooses the code form in GeneratePrintSequence.
    nbchif->hide();

    opn[4] = controls::createControl<controls::Label>(this, QStringLiteral("opn(4)"), 6030, 1705, 450, 195);
    opn[4]->setCaption(QStringLiteral("OP 00"));
    ValOp[0] = controls::createControl<controls::CheckBox>(this, QStringLiteral("ValOp(0)"), 6555, 1630, 240, 340);
    opn[5] = controls::createControl<controls::Label>(this, QStringLiteral("opn(5)"), 7050, 1705, 450, 195);
    opn[5]->setCaption(QStringLiteral("OP 05"));
    ValOp[5] = controls::createControl<controls::CheckBox>(this, QStringLiteral("ValOp(5)"), 7575, 1630, 240, 340);
    // The arrays of labels and boxes have no initialiser, so these loops must wait until all six
    // elements are set.
    for (controls::Label* label : opn)
        label->setAutoSize(true);
    for (controls::CheckBox* box : ValOp)
        box->setText(QStringLiteral("Check1"));

    Picture10 = controls::createControl<controls::PictureBox>(this, QStringLiteral("Picture10"), 5985, 2145, 2880, 2625);
    Picture10->setBorder(controls::PictureBox::Border::Single);
    Picture10->setAutoSize(true);
    Picture10->setPicture(BuiltinPictures::fullChart());
    Picture10->setCursor(BuiltinPictures::pointingHand());

    Picture7 = controls::createControl<controls::PictureBox>(this, QStringLiteral("Picture7"), 210, 3600, 5550, 2400);
    Picture7->setPicture(BuiltinPictures::printer());

    Label3 = createPrintPreviewLabel(this, QStringLiteral("Label3"), 1050, 3000, 2895, 585);
    // Shares its corner with Label3 and, made later, is stacked above it; the preview is written
    // here.
    PC100 = createPrintPreviewLabel(this, QStringLiteral("PC100"), 1050, 3000, 2800, 580);

    // Connected last because setValue fires click too: a box set during the layout would otherwise
    // run ComposePrintSequence on controls that do not exist yet.
    connect(Command2, &QPushButton::clicked, this, &PrinterView::GeneratePrintSequence);
    for (controls::CheckBox* box : ValOp)
        connect(box, &controls::CheckBox::click, this, &PrinterView::ComposePrintSequence);
    connect(Picture10, &controls::PictureBox::mouseDown, this, &PrinterView::PickChartCharacter);
    connect(nbchif, &controls::CheckBox::click, this, &PrinterView::ShowPrintDigitMode);
}

void PrinterView::applyPhrases(const PhraseSource& phrase)
{
    setCaption(phrase(3));
    Command2->setCaption(phrase(4));
}

void PrinterView::GeneratePrintSequence()
{
    const QString text = centredPrintText(Text4->text());
    const CodeForm form = nbchif->value() ? CodeForm::OneDigit : CodeForm::TwoDigit;
    // Column i takes characters 5i - 4 to 5i of the centred text. "HELLO" gets 8 blanks in front,
    // so column 2 holds three blanks, H and E: 0 0 0 0 0 0 2 3 1 7.
    for (int i = 1; i <= 4; ++i)
        OP[i]->setText(columnLine(codeTable_, text, i, form));
    ComposePrintSequence();
}

void PrinterView::ComposePrintSequence()
{
    // The preview comes from the present text, the sequence from the OP boxes; after an edit
    // without a new generation the two can differ.
    const QString text = centredPrintText(Text4->text());
    PrintChecks checks{};
    for (size_t i = 0; i < checks.size(); ++i)
        checks[i] = ValOp[i]->value();
    // Shifted by one against checks: lines[0] belongs to checks[1].
    const std::array<QString, 4> lines = {OP[1]->text(), OP[2]->text(), OP[3]->text(), OP[4]->text()};
    Text3->setText(printSequenceOf(lines, checks));
    PC100->setCaption(printPreview(text, checks));
}

void PrinterView::PickChartCharacter(Qt::MouseButton, Qt::KeyboardModifiers, double X, double Y)
{
    // Row 0 starts at 360 + 240 = 600 twips and column 0 at 340 + 270 = 610; the header before
    // them gives -1.
    const int row = static_cast<int>(std::floor((Y - 360) / 240)) - 1;
    const int column = static_cast<int>(std::floor((X - 340) / 270)) - 1;
    // Presses on the headers and in the margins fall outside the grid and add nothing.
    if (row < 0 || row > 7 || column < 0 || column > 7)
        return;
    Text4->setText(Text4->text() + codeTable_.cell(row, column));
}

// Changes the caption alone; lines already generated keep their form.
void PrinterView::ShowPrintDigitMode()
{
    nbchif->setText(nbchif->value() ? QStringLiteral("1 digit") : QStringLiteral("2 digits"));
}
