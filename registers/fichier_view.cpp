/*
 * Builds the register page and handles its controls: text is turned into a register value for the
 * ticked entries, and the grid's values are saved to or loaded from bank files. The mode is kept
 * in Command7's caption and read from there whenever it is needed. Setting Combo1's text is what
 * applies a range, renumbering the boxes and changing the file suffix, so the mode and the list of
 * ranges must be right before that text is set. The list, the last folder and the register chosen
 * for the menu are held in the shared module state.
 */
#include "registers/fichier_view.h"

#include "assets/builtin_pictures.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "registers/bank_file.h"
#include "registers/register_ranges.h"
#include "registers/register_value.h"
#include "common/remove_all.h"
#include "common/hidden_controls.h"
#include "common/module_state.h"
#include "common/path_functions.h"
#include "common/pointer.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include <limits>

FichierView::FichierView(ModuleState& state, HiddenControls& hidden, const RegisterMenu& menu, PhraseSource phraseLine,
                         Dialogs& dialogs, QWidget* parent)
    : controls::Frame(parent)
    , state_(state)
    , hidden_(hidden)
    , menu_(menu)
    , phraseLine_(std::move(phraseLine))
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Fichier"));
    placeInTwips(this, 60, 60, 9165, 5135);
    setCaption(QStringLiteral("File"));
    const QFont big = formFont(QStringLiteral("MS Sans Serif"), 12);
    const QFont bigBold = formFont(QStringLiteral("MS Sans Serif"), 12, true);

    SSCommand7 = controls::createControl<controls::PictureButton>(this, QStringLiteral("SSCommand7"), 120, 340, 570, 570);
    SSCommand7->setPicture(BuiltinPictures::pasteButton());

    Text7 = controls::createControl<controls::TextBox>(this, QStringLiteral("Text7"), 780, 465, 2500, 405);
    // InspectRegister uses this limit too, as the number of character pairs it decodes from a
    // value.
    Text7->setMaxLength(5);
    Text7->setFont(formFont(QStringLiteral("Arial"), 12, true));

    Command4 = controls::createControl<controls::CommandButton>(this, QStringLiteral("Command4"), 3735, 375, 3735, 525);
    Command4->setCaption(QStringLiteral("Generate !"));
    Command4->setFont(formFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    SSPanel2 = controls::createControl<controls::Panel3D>(this, QStringLiteral("SSPanel2"), 195, 1050, 8655, 720);
    Label6 = controls::createControl<controls::Label>(SSPanel2, QStringLiteral("Label6"), 270, 200, 1960, 300);
    Label6->setCaption(QStringLiteral("Nom fichier :"));
    Label6->setFont(bigBold);
    Label6->setTransparent(true);
    Text8 = controls::createControl<controls::TextBox>(SSPanel2, QStringLiteral("Text8"), 2250, 170, 1785, 420);
    Text8->setFont(big);
    Label7 = controls::createControl<controls::Label>(SSPanel2, QStringLiteral("Label7"), 4100, 260, 900, 300);
    // Only a starting text: ApplyRegisterRange replaces it as soon as a range is set.
    Label7->setCaption(QStringLiteral("_02.wri"));
    Label7->setFont(big);
    Label7->setTransparent(true);
    Command6 = controls::createControl<controls::CommandButton>(SSPanel2, QStringLiteral("Command6"), 5300, 140, 1500, 495);
    Command6->setCaption(QStringLiteral("Charger"));
    Command6->setFont(bigBold);
    Command5 = controls::createControl<controls::CommandButton>(SSPanel2, QStringLiteral("Command5"), 7000, 140, 1500, 495);
    Command5->setCaption(QStringLiteral("Enregistrer"));
    Command5->setFont(bigBold);

    SSPanel1 = controls::createControl<controls::Panel3D>(this, QStringLiteral("SSPanel1"), 195, 1845, 3525, 435);
    Label1 = controls::createControl<controls::Label>(SSPanel1, QStringLiteral("Label1"), 100, 130, 980, 195);
    Label1->setCaption(QStringLiteral("Registres :"));
    Label1->setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Label1->setTransparent(true);
    Combo1 = controls::createControl<controls::ComboBox>(SSPanel1, QStringLiteral("Combo1"), 1100, 80, 1285, 315);
    Command7 = controls::createControl<controls::CommandButton>(SSPanel1, QStringLiteral("Command7"), 2440, 80, 360, 315);
    Command7->setCaption(QStringLiteral("58"));
    TousReg = controls::createControl<controls::CheckBox>(SSPanel1, QStringLiteral("TousReg"), 2860, 70, 885, 315);
    TousReg->setText(QStringLiteral("Multi"));
    TousReg->setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));

    Picture9 = controls::createControl<controls::PictureBox>(this, QStringLiteral("Picture9"), 5985, 2040, 2880, 2625);
    Picture9->setBorder(controls::PictureBox::Border::Single);
    Picture9->setAutoSize(true);
    Picture9->setPicture(BuiltinPictures::hatchedChart());

    for (int i = 0; i < GridEntries; ++i) {
        const QPoint place = gridPlace(i);
        auto* number = controls::createControl<controls::CheckBox>(this, controls::elementName("NumReg", i), place.x(), place.y(), 580, 255);
        number->setText(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
        auto* value = controls::createControl<controls::Label>(this, controls::elementName("ContReg", i), place.x() + 600, place.y(), 1100, 255);
        value->setColours(value->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        value->setBorder(true);
        // The page starts in TI58C mode, which shows entries 0 to 24. ToggleMachine shows and
        // hides the rest from shownEntries on, so the two bounds must agree.
        if (i >= 25) {
            number->hide();
            value->hide();
        }
        NumReg[i] = number;
        ContReg[i] = value;
    }
    // Ticked before the handlers are connected, so SelectSingleRegister does not run while the
    // page is being built.
    NumReg[0]->setValue(true);
    connectHandlers();
}

void FichierView::connectHandlers()
{
    connect(Command7, &QAbstractButton::clicked, this, &FichierView::ToggleMachine);
    // Both signals lead to the same handler. It depends only on the text and the mode, so running
    // it twice for one choice does no harm.
    connect(Combo1, &controls::ComboBox::change, this, &FichierView::ApplyRegisterRange);
    connect(Combo1, &controls::ComboBox::click, this, &FichierView::ApplyRegisterRange);
    connect(Command4, &QAbstractButton::clicked, this, &FichierView::GenerateRegisterValue);
    connect(Command5, &QAbstractButton::clicked, this, &FichierView::SaveRegisterBank);
    connect(Command6, &QAbstractButton::clicked, this, &FichierView::LoadRegisterBank);
    // The index is captured by value, so each handler keeps its own entry after the loop has
    // ended.
    for (int i = 0; i < GridEntries; ++i) {
        connect(NumReg[i], &controls::CheckBox::click, this, [this, i] { SelectSingleRegister(i); });
        connect(ContReg[i], &controls::Label::mouseDown, this,
                [this, i](Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) {
                    InspectRegister(i, button, shift, x, y);
                });
    }
    connect(&menu_.MCopie, &QAction::triggered, this, &FichierView::CopyRegister);
    connect(&menu_.MColle, &QAction::triggered, this, &FichierView::PasteRegister);
}

// Entry 0 stands alone at the right of row 0, entries 1 to 24 fill rows 1 to 8 by threes, and the
// rest share row 9. Entry 4 gives row 3 / 3 + 1 = 2 and column 0, so (200, 2640); entry 29 gives
// row 9 and column 4, so (7400, 4740).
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

void FichierView::applyPhrases(const PhraseSource& phrase)
{
    Command4->setCaption(phrase(4));
    setCaption(phrase(10));
    Label1->setCaption(phrase(11));
    Label6->setCaption(phrase(12));
    Command5->setCaption(phrase(13));
    // LoadRegisterBank reads this caption for its dialog title, so the title changes language with
    // the button.
    Command6->setCaption(phrase(14));
}

// Appends to Combo1 without clearing it, so it suits an empty list; a second call would list the
// ranges twice. The labels are also kept in the module state, where selectBankOfName looks them up
// by index.
void FichierView::listTI58CRanges()
{
    const auto labels = ti58cRangeLabels();
    std::copy(labels.begin(), labels.end(), state_.RegisterRanges.begin());
    for (const QString& label : state_.RegisterRanges)
        Combo1->addListItem(label);
    // Setting the text applies the range through Combo1's change.
    Combo1->setText(firstRangeLabel(MachineMode::TI58C));
}

void FichierView::ToggleMachine()
{
    // The caption changes first: the range applied at the end is read under the new mode.
    const MachineMode mode =
        machineModeOf(Command7->caption()) == MachineMode::TI58C ? MachineMode::TI59 : MachineMode::TI58C;
    Command7->setCaption(machineCaption(mode));
    // Only visibility changes: hidden entries keep their values and show them again after the next
    // toggle.
    for (int i = shownEntries(MachineMode::TI58C); i < GridEntries; ++i) {
        NumReg[i]->setVisible(mode == MachineMode::TI59);
        ContReg[i]->setVisible(mode == MachineMode::TI59);
    }
    Combo1->clearList();
    if (mode == MachineMode::TI59) {
        const auto labels = ti59RangeLabels();
        std::copy(labels.begin(), labels.end(), state_.RegisterRanges.begin());
        // Stops at the number of TI59 labels, because the cells after them can still hold TI58C
        // labels from before.
        for (size_t i = 0; i < labels.size(); ++i)
            Combo1->addListItem(state_.RegisterRanges[i]);
    } else {
        const auto labels = ti58cRangeLabels();
        std::copy(labels.begin(), labels.end(), state_.RegisterRanges.begin());
        for (const QString& label : state_.RegisterRanges)
            Combo1->addListItem(label);
    }
    // Raises Combo1's change, which renumbers the boxes and sets the suffix for the new mode.
    Combo1->setText(firstRangeLabel(mode));
}

// Renumbers all the boxes, hidden ones included, from the start of the range, and leaves the
// values untouched. An empty text changes nothing.
void FichierView::ApplyRegisterRange()
{
    const QString text = Combo1->text();
    if (text.isEmpty())
        return;
    const MachineMode mode = machineModeOf(Command7->caption());
    // A text that does not begin with a number leaves the grid as it is.
    const auto start = rangeStartOf(text);
    if (!start)
        return;
    for (int i = 0; i < GridEntries; ++i)
        NumReg[i]->setText(registerNumberCaption(*start + i));
    // The bank depends on the mode as well as the start: 50 gives _03.wri for the TI58C, 60 gives
    // _02.w59 for the TI59.
    Label7->setCaption(BankSuffix(bankNumberOfRangeStart(*start, mode), mode));
}

// Makes the boxes act as a single choice unless TousReg is ticked, in which case they are left as
// the user set them.
void FichierView::SelectSingleRegister(int index)
{
    // Rewriting the boxes raises their clicks again; the guard makes those do nothing.
    if (state_.RegisterClickGuard || TousReg->value())
        return;
    state_.RegisterClickGuard = true;
    // Read before the loop, which clears this box too. Unticking the chosen box therefore leaves
    // none ticked.
    const bool checked = NumReg[index]->value();
    for (controls::CheckBox* box : NumReg)
        box->setValue(false);
    NumReg[index]->setValue(checked);
    state_.RegisterClickGuard = false;
}

void FichierView::GenerateRegisterValue()
{
    const QString s = upperAsciiLetters(Text7->text());
    if (s.isEmpty())
        return;
    // Each character passes through its scratch cell on the way to its code.
    QString passed;
    // Stops at the end of the text or of the scratch cells, whichever comes first; characters
    // beyond the cells are dropped.
    for (qsizetype i = 0; i < s.size() && i < static_cast<qsizetype>(hidden_.Caract.size()); ++i) {
        QString& cell = hidden_.Caract[i];
        cell = s.mid(i, 1);
        passed += cell;
    }
    const QString value = registerValueOf(passed);
    for (int i = 0; i < GridEntries; ++i) {
        if (NumReg[i]->value())
            ContReg[i]->setCaption(value);
    }
}

// Holds what both dialogs share. The mode is read at each call, so extension and filter match the
// machine shown at that moment.
FileDialogSettings FichierView::bankDialogSettings() const
{
    const MachineMode mode = machineModeOf(Command7->caption());
    FileDialogSettings settings;
    settings.cancelError = true;
    settings.hideReadOnly = true;
    settings.pathMustExist = true;
    settings.defaultExt = bankExtension(mode);
    settings.filter = bankFilter(mode);
    settings.initialFolder = state_.LastFolder;
    return settings;
}

// Takes demo_03.wri apart from the end: without four characters it is demo_03, whose bank selects
// 050 - 074 in TI58C mode, and without three more it is the base name demo. Returns false when the
// name is too short, has no bank in range or leaves no base name.
bool FichierView::selectBankOfName(const QString& fileName)
{
    const auto name = withoutLastCharacters(fileName, 4);
    if (!name)
        return false;
    const auto entry = rangeEntryOfName(*name, machineModeOf(Command7->caption()));
    if (!entry)
        return false;
    // The index is valid only for the labels of the current mode. The range changes before the
    // base name is checked, so 7.wri moves it and still returns false.
    Combo1->setText(state_.RegisterRanges[*entry]);
    const auto base = withoutLastCharacters(*name, 3);
    if (!base)
        return false;
    Text8->setText(*base);
    return true;
}

void FichierView::SaveRegisterBank()
{
    FileDialogSettings settings = bankDialogSettings();
    settings.overwritePrompt = true;
    // Proposes base name and suffix together, such as demo and _01.wri; with an empty Text8 no
    // name is proposed.
    if (!Text8->text().isEmpty())
        settings.fileName = trimBlanks(Text8->text()) + trimBlanks(Label7->caption());
    const auto path = dialogs_.saveFileName(settings);
    if (!path) {
        RestorePointer();
        return;
    }
    state_.LastFolder = FolderOf(*path);
    ShowBusyPointer();
    // The mode decides the count, 26 or 30 lines, so in TI58C mode one hidden entry is written as
    // well.
    const int lines = bankFileLineCount(machineModeOf(Command7->caption()));
    QStringList values;
    for (int i = 0; i < lines; ++i)
        values.append(ContReg[i]->caption());
    // Values are written under the chosen name first; the grid follows its bank after.
    const FileWriteResult written = writeRegisterBank(*path, values);
    // The result is ignored on purpose: under a name without a usable bank the file is still
    // saved, and there is simply no bank to follow.
    if (written)
        selectBankOfName(FileNameOf(*path));
    RestorePointer();
    // A file that was not written must not pass for saved: the user is told,
    // and the range and the base name stay as they were.
    if (!written)
        showBankFileFailure(saveFailure(*written.failure));
}

void FichierView::LoadRegisterBank()
{
    FileDialogSettings settings = bankDialogSettings();
    settings.title = Command6->caption();
    settings.fileMustExist = true;
    settings.filterIndex = 1;
    const auto path = dialogs_.openFileName(settings);
    if (!path) {
        RestorePointer();
        return;
    }
    // Handles pending events before the file is read, as the read holds up the event loop.
    QCoreApplication::processEvents();
    state_.LastFolder = FolderOf(*path);
    // Only a name that carries a bank of this mode is read, into that bank's range.
    if (!selectBankOfName(FileNameOf(*path))) {
        RestorePointer();
        return;
    }
    const BankFileContents contents = readRegisterBank(*path);
    // Relies on the reader returning no more than GridEntries values. A shorter list leaves the
    // remaining entries as they were.
    for (qsizetype k = 0; k < contents.values.size(); ++k)
        ContReg[k]->setCaption(contents.values.at(k));
    RestorePointer();
    // Comes after the grid is filled, because a failure can arrive with usable values: a file of
    // 31 gives the first 30 and a warning.
    if (contents.failure)
        showBankFileFailure(*contents.failure);
}

// Builds a title such as "Erreur 53 !" from phrase 26 and the number. An empty phrase leaves the
// title starting with a blank.
void FichierView::showBankFileFailure(const BankFileFailure& failure)
{
    const QString title = phraseLine_(26) + QStringLiteral(" %1 !").arg(failure.number);
    dialogs_.warning(title, failure.description);
}

// The left button decodes the value into Text7, the right one opens the copy and paste menu, and
// other buttons do nothing.
void FichierView::InspectRegister(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (index < 0 || index >= GridEntries)
        return;
    const QString value = ContReg[index]->caption();
    if (button == Qt::LeftButton) {
        // Only the pairs that Text7 can hold are read: a value can be of any length.
        const int room = Text7->maxLength() > 0 ? Text7->maxLength() : std::numeric_limits<int>::max();
        Text7->setText(decodeRegisterValue(state_.codeTable, value, room));
        return;
    }
    if (button != Qt::RightButton)
        return;
    menu_.MCopie.setEnabled(isNumeric(value));
    menu_.MColle.setEnabled(isNumeric(clipboardText()));
    // Must be set before the menu opens, since CopyRegister and PasteRegister run inside exec and
    // find their register here.
    state_.SelectedRegister = index;
    // Returns once the menu has closed, after a chosen item's handler has run.
    menu_.M7.exec(QCursor::pos());
}

void FichierView::CopyRegister()
{
    setClipboardText(ContReg[state_.SelectedRegister]->caption());
}

void FichierView::PasteRegister()
{
    // Blanks are taken out of the clipboard text, so "12 34" is stored as 1234.
    ContReg[state_.SelectedRegister]->setCaption(
        RemoveAll(clipboardText(), QStringLiteral(" "), 1));
}
