/*
 * Builds the decode controls and turns the key text of Text5 into a print line. A decode
 * normalises the keys, splits them into four columns of five characters, then fills Text6, the
 * print preview and the ten display cells, leaving the columns and cell characters in the shared
 * HiddenControls. Each decode fills both previews, so the option buttons only change what is
 * visible. The code table and the HiddenControls are held by reference and must outlive the frame.
 */
#include "sequences/decod_view.h"

#include "assets/builtin_pictures.h"
#include "codes/codage.h"
#include "sequences/decoder.h"
#include "sequences/preview_cells.h"
#include "common/hidden_controls.h"

#include <QCoreApplication>

DecodView::DecodView(const CodeTable& codeTable, HiddenControls& hidden, const QPixmap& displayChart,
                     const QPixmap& printerChart, QWidget* parent)
    : controls::Frame(parent)
    , codeTable_(codeTable)
    , hidden_(hidden)
    , displayChart_(displayChart)
    , printerChart_(printerChart)
{
    setObjectName(QStringLiteral("Decod"));
    placeInTwips(this, 60, 60, 9165, 4935);
    setCaption(QStringLiteral("Decode"));

    SSCommand4 = controls::createControl<controls::PictureButton>(this, QStringLiteral("SSCommand4"), 120, 340, 570, 570);
    SSCommand4->setPicture(BuiltinPictures::pasteButton());

    OptDec[0] = controls::createControl<controls::OptionButton3D>(this, QStringLiteral("OptDec(0)"), 1800, 450, 1000, 260);
    OptDec[0]->setText(QStringLiteral("Display"));
    OptDec[1] = controls::createControl<controls::OptionButton3D>(this, QStringLiteral("OptDec(1)"), 3260, 450, 1000, 260);
    OptDec[1]->setText(QStringLiteral("Printer"));
    // The click connections are made at the end of the constructor, so this first choice cannot
    // run SwitchDecodeView. The hide calls below set up the matching printer view by hand.
    OptDec[1]->setValue(true);

    Command3 = controls::createControl<controls::CommandButton>(this, QStringLiteral("Command3"), 5960, 375, 3000, 525);
    Command3->setCaption(QStringLiteral("Decode !"));
    Command3->setFont(formFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    Text5 = controls::createControl<controls::MultiLineTextBox>(this, QStringLiteral("Text5"), 120, 970, 8825, 1100);
    Text5->setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    Text6 = controls::createControl<controls::TextBox>(this, QStringLiteral("Text6"), 180, 2190, 5000, 405);
    // Room for exactly one decoded line: four columns of five characters.
    Text6->setMaxLength(20);
    Text6->setFont(formFont(QStringLiteral("Arial"), 12, true));

    SSCommand3 = controls::createControl<controls::PictureButton>(this, QStringLiteral("SSCommand3"), 5280, 2100, 570, 570);
    SSCommand3->setPicture(BuiltinPictures::copyButton());

    Picture2 = controls::createControl<controls::PictureBox>(this, QStringLiteral("Picture2"), 5985, 2145, 2880, 2625);
    Picture2->setBorder(controls::PictureBox::Border::Single);
    Picture2->setAutoSize(true);
    Picture2->setPicture(BuiltinPictures::fullChart());
    Picture2->setCursor(BuiltinPictures::pointingHand());

    Combo4 = controls::createControl<controls::ComboBox>(this, QStringLiteral("Combo4"), 440, 2760, 2355, 315);
    Combo4->hide();
    Combo5 = controls::createControl<controls::ComboBox>(this, QStringLiteral("Combo5"), 3210, 2760, 2355, 315);
    Combo5->hide();

    Picture1 = controls::createControl<controls::PictureBox>(this, QStringLiteral("Picture1"), 210, 3700, 5550, 2400);
    Picture1->setPicture(BuiltinPictures::printer());

    // The blank strip lies beneath the print preview.
    const QColor text = palette().color(QPalette::Text);
    const QColor window = palette().color(QPalette::Base);
    // Creation order sets the stacking, since Qt puts a later sibling on top. PC100B must
    // therefore come after Label5.
    Label5 = controls::createControl<controls::Label>(this, QStringLiteral("Label5"), 1050, 3100, 2895, 585);
    PC100B = controls::createControl<controls::Label>(this, QStringLiteral("PC100B"), 1050, 3100, 2800, 580);
    for (controls::Label* label : {Label5, PC100B}) {
        label->setAlignment(Qt::AlignRight);
        label->setFont(formFont(QStringLiteral("Courier"), 12));
        label->setColours(text, window);
    }

    // Picture5 covers much of the area of PC100B and Picture1, so it stays hidden while the
    // printer view shows.
    Picture5 = controls::createControl<controls::PictureBox>(this, QStringLiteral("Picture5"), 375, 3200, 5310, 2385);
    Picture5->setPicture(BuiltinPictures::displayPanel());
    Dc = createPreviewCells(Picture5, "Dc");
    resetPreviewCells(Dc, hidden_.Lettre);
    Picture5->hide();

    connect(Command3, &QPushButton::clicked, this, &DecodView::DecodeSequence);
    for (controls::OptionButton3D* option : OptDec)
        connect(option, &controls::OptionButton3D::click, this, &DecodView::SwitchDecodeView);
}

void DecodView::applyPhrases(const PhraseSource& phrase)
{
    OptDec[0]->setText(phrase(2));
    OptDec[1]->setText(phrase(3));
    setCaption(phrase(8));
    Command3->setCaption(phrase(9));
}

// Runs one decode from Text5. It can be entered again while it lets events run, so the order of
// the steps matters: keys are read before the events, and results are written after them.
void DecodView::DecodeSequence()
{
    for (int n = 1; n <= 4; ++n)
        hidden_.DecOP[n].clear();

    // The local copy is what gets decoded. A nested decode may put other text into Text5 without
    // changing the outcome of this one.
    const QString keys = normaliseKeyText(Text5->text());
    Text5->setText(keys);
    // A decode pressed now runs whole; this one then writes its results over it.
    QCoreApplication::processEvents();

    // Results written before the events ran could be replaced by those of a nested decode.
    const std::array<QString, 4> columns = decodeColumns(codeTable_, keys);
    for (int n = 1; n <= 4; ++n)
        hidden_.DecOP[n] = columns[n - 1];

    const QString line = decodedLine(columns);
    Text6->setText(line);
    PC100B->setCaption(QString(QChar(13)) + line);

    // Cells 0 to 4 show column 3 and cells 5 to 9 show column 4. Cell 7, for example, takes the
    // character at index 7 % 5 = 2 of DecOP[4].
    for (int i = 0; i < 10; ++i) {
        const QString& column = hidden_.DecOP[i < 5 ? 3 : 4];
        QString& cell = hidden_.Caract[i];
        // Fitted columns have five characters, so there is one to take for each cell, a blank if
        // nothing was decoded there.
        cell = column.mid(i % 5, 1);
        showGlyph(Dc[i], hidden_.Lettre, glyphSlotOf(Codage(cell)));
    }
}

void DecodView::SwitchDecodeView()
{
    // The state of OptDec[0] decides, not which button sent the click, so a repeated click on the
    // chosen option gives the same view again.
    if (OptDec[0]->value()) {
        Combo4->show();
        Combo5->show();
        Picture5->show();
        Picture2->setPicture(displayChart_);
        Label5->hide();
        PC100B->hide();
        Picture1->hide();
    } else {
        Combo4->hide();
        Combo5->hide();
        Label5->show();
        Picture2->setPicture(printerChart_);
        PC100B->show();
        Picture1->show();
        Picture5->hide();
    }
    // An empty chooser is hidden again after either branch. The lists are counted at the switch,
    // so items added later bring a chooser up only at the next switch to the display view.
    if (Combo4->listCount() == 0)
        Combo4->hide();
    if (Combo5->listCount() == 0)
        Combo5->hide();
}
