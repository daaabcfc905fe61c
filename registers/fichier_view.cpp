#include "registers/fichier_view.h"

#include "assets/builtin_pictures.h"

FichierView::FichierView(QWidget* parent)
    : Frame(parent)
{
    setObjectName(QStringLiteral("Fichier"));
    placeInTwips(this, 60, 60, 9165, 5135);
    setCaption(QStringLiteral("File"));
    const QFont big = formFont(QStringLiteral("MS Sans Serif"), 12);
    const QFont bigBold = formFont(QStringLiteral("MS Sans Serif"), 12, true);

    SSCommand7 = createControl<PictureButton>(this, QStringLiteral("SSCommand7"), 120, 340, 570, 570);
    SSCommand7->setPicture(BuiltinPictures::pasteButton());

    Text7 = createControl<TextBox>(this, QStringLiteral("Text7"), 780, 465, 2500, 405);
    Text7->setMaxLength(5);
    Text7->setFont(formFont(QStringLiteral("Arial"), 12, true));

    Command4 = createControl<CommandButton>(this, QStringLiteral("Command4"), 3735, 375, 3735, 525);
    Command4->setCaption(QStringLiteral("Generate !"));
    Command4->setFont(formFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    SSPanel2 = createControl<Panel3D>(this, QStringLiteral("SSPanel2"), 195, 1050, 8655, 720);
    Label6 = createControl<Label>(SSPanel2, QStringLiteral("Label6"), 270, 200, 1960, 300);
    Label6->setCaption(QStringLiteral("Nom fichier :"));
    Label6->setFont(bigBold);
    Label6->setTransparent(true);
    Text8 = createControl<TextBox>(SSPanel2, QStringLiteral("Text8"), 2250, 170, 1785, 420);
    Text8->setFont(big);
    Label7 = createControl<Label>(SSPanel2, QStringLiteral("Label7"), 4100, 260, 900, 300);
    Label7->setCaption(QStringLiteral("_02.wri"));
    Label7->setFont(big);
    Label7->setTransparent(true);
    Command6 = createControl<CommandButton>(SSPanel2, QStringLiteral("Command6"), 5300, 140, 1500, 495);
    Command6->setCaption(QStringLiteral("Charger"));
    Command6->setFont(bigBold);
    Command5 = createControl<CommandButton>(SSPanel2, QStringLiteral("Command5"), 7000, 140, 1500, 495);
    Command5->setCaption(QStringLiteral("Enregistrer"));
    Command5->setFont(bigBold);

    SSPanel1 = createControl<Panel3D>(this, QStringLiteral("SSPanel1"), 195, 1845, 3525, 435);
    Label1 = createControl<Label>(SSPanel1, QStringLiteral("Label1"), 100, 130, 980, 195);
    Label1->setCaption(QStringLiteral("Registres :"));
    Label1->setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Label1->setTransparent(true);
    Combo1 = createControl<ComboBox>(SSPanel1, QStringLiteral("Combo1"), 1100, 80, 1285, 315);
    Command7 = createControl<CommandButton>(SSPanel1, QStringLiteral("Command7"), 2440, 80, 360, 315);
    Command7->setCaption(QStringLiteral("58"));
    TousReg = createControl<CheckBox>(SSPanel1, QStringLiteral("TousReg"), 2860, 70, 885, 315);
    TousReg->setText(QStringLiteral("Multi"));
    TousReg->setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));

    Picture9 = createControl<PictureBox>(this, QStringLiteral("Picture9"), 5985, 2040, 2880, 2625);
    Picture9->setBorder(PictureBox::Border::Single);
    Picture9->setAutoSize(true);
    Picture9->setPicture(BuiltinPictures::hatchedChart());

    for (int i = 0; i < GridEntries; ++i) {
        const QPoint place = gridPlace(i);
        auto* number = createControl<CheckBox>(this, elementName("NumReg", i), place.x(), place.y(), 580, 255);
        number->setText(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
        auto* value = createControl<Label>(this, elementName("ContReg", i), place.x() + 600, place.y(), 1100, 255);
        value->setColours(value->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        value->setBorder(true);
        if (i >= 25) {
            number->hide();
            value->hide();
        }
        NumReg[static_cast<size_t>(i)] = number;
        ContReg[static_cast<size_t>(i)] = value;
    }
    NumReg[0]->setValue(true);
}

QPoint FichierView::gridPlace(int entry)
{
    int row = 0;
    int column = 2; // the first two places of row 0 are taken by the range panel
    if (entry >= 25) {
        row = 9;
        column = entry - 25;
    } else if (entry >= 1) {
        row = (entry - 1) / 3 + 1;
        column = (entry - 1) % 3;
    }
    return {200 + 1800 * column, 2040 + 300 * row};
}
