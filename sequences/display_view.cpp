/*
 * Builds the Display frame and turns the typed text into a key sequence and a picture of the
 * result. A click on Command1 pads the text of Text2, stores its characters in the shared hidden
 * controls, draws one glyph per cell and writes the sequence to Text1. The check box only selects
 * the digit form that the next click reads. Glyphs come from the hidden controls, which the view
 * refers to but does not own.
 */
#include "sequences/display_view.h"

#include "assets/builtin_pictures.h"
#include "codes/codage.h"
#include "sequences/display_sequence.h"
#include "sequences/preview_cells.h"
#include "common/hidden_controls.h"

// The reference is kept, so the hidden controls must outlive the view. Their glyphs are already
// read here for the idle preview; a null glyph would leave its cell without a picture.
DisplayView::DisplayView(HiddenControls& hidden, QWidget* parent)
    : controls::Frame(parent)
    , hidden_(hidden)
{
    setObjectName(QStringLiteral("Display"));
    placeInTwips(this, 60, 60, 9165, 4935);
    setCaption(QStringLiteral("Display"));

    SSCommand1 = controls::createControl<controls::PictureButton>(this, QStringLiteral("SSCommand1"), 120, 340, 570, 570);
    SSCommand1->setPicture(BuiltinPictures::pasteButton());

    Text2 = controls::createControl<controls::TextBox>(this, QStringLiteral("Text2"), 780, 465, 2500, 405);
    // Matches the ten preview cells and the ten characters of the padded text; change them
    // together.
    Text2->setMaxLength(10);
    Text2->setFont(formFont(QStringLiteral("Arial"), 12, true));

    Command1 = controls::createControl<controls::CommandButton>(this, QStringLiteral("Command1"), 3735, 375, 3735, 525);
    Command1->setCaption(QStringLiteral("Generate !"));
    Command1->setFont(formFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    Text1 = controls::createControl<controls::TextBox>(this, QStringLiteral("Text1"), 120, 1305, 7960, 340);
    Text1->setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    SSCommand2 = controls::createControl<controls::PictureButton>(this, QStringLiteral("SSCommand2"), 8300, 1200, 570, 570);
    SSCommand2->setPicture(BuiltinPictures::copyButton());

    Combo2 = controls::createControl<controls::ComboBox>(this, QStringLiteral("Combo2"), 440, 1770, 2355, 315);
    Combo3 = controls::createControl<controls::ComboBox>(this, QStringLiteral("Combo3"), 3210, 1770, 2355, 315);

    nbchiff = controls::createControl<controls::CheckBox>(this, QStringLiteral("nbchiff"), 6740, 1720, 1000, 255);
    // Text and value are set to agree by hand, because the handler that keeps them in step is
    // connected only at the end of the constructor.
    nbchiff->setText(QStringLiteral("1 digit"));
    nbchiff->setValue(true);
    nbchiff->setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));
    nbchiff->hide();

    Picture3 = controls::createControl<controls::PictureBox>(this, QStringLiteral("Picture3"), 375, 2235, 5310, 2385);
    Picture3->setPicture(BuiltinPictures::displayPanel());
    // The cells are children of Picture3, so their positions count from the panel's corner.
    D = createPreviewCells(Picture3, "D");
    resetPreviewCells(D, hidden_.Lettre);

    Picture4 = controls::createControl<controls::PictureBox>(this, QStringLiteral("Picture4"), 5985, 2145, 2880, 2625);
    Picture4->setBorder(controls::PictureBox::Border::Single);
    Picture4->setAutoSize(true);
    Picture4->setPicture(BuiltinPictures::hatchedChart());

    connect(Command1, &QPushButton::clicked, this, &DisplayView::GenerateDisplaySequence);
    connect(nbchiff, &controls::CheckBox::click, this, &DisplayView::ShowDisplayDigitMode);
}

// Replaces the two captions given in the constructor; the other texts stay as they are.
void DisplayView::applyPhrases(const PhraseSource& phrase)
{
    setCaption(phrase(2));
    Command1->setCaption(phrase(4));
}

void DisplayView::GenerateDisplaySequence()
{
    const QString text = paddedDisplayText(Text2->text());
    for (int i = 0; i < 10; ++i) {
        // A reference, so the assignment below changes the shared array. Padding ensures that each
        // entry gets exactly one character, a blank at least.
        QString& cell = hidden_.Caract[i];
        cell = text.mid(i, 1);
        showGlyph(D[i], hidden_.Lettre, glyphSlotOf(Codage(cell)));
    }
    // The form is read at this moment, so a changed check box shows its effect here first.
    Text1->setText(displaySequence(text, nbchiff->value() ? CodeForm::OneDigit : CodeForm::TwoDigit));
}

void DisplayView::ShowDisplayDigitMode()
{
    nbchiff->setText(nbchiff->value() ? QStringLiteral("1 digit") : QStringLiteral("2 digits"));
}
