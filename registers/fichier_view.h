#pragma once

#include "common/phrase_source.h"
#include "platform/controls.h"
#include "registers/bank_file.h"

#include <QString>

#include <array>

struct BankFileFailure;
class Dialogs;
class QAction;
struct FileDialogSettings;
class QMenu;
struct HiddenControls;
struct ModuleState;

// The register value's popup menu, owned by the main window.
struct RegisterMenu {
    QMenu& M7;
    QAction& MCopie;
    QAction& MColle;
};

// The File frame: register values from text, the register grid, the machine
// mode with its ranges, and the register bank files.
class FichierView : public controls::Frame {
    Q_OBJECT
public:
    static constexpr int GridEntries = RegisterGridEntries;

    // phraseLine gives the load error's title its line 26; dialogs are the file
    // dialogs and the message box of the register bank files. The menu and the
    // dialogs belong to the main window.
    FichierView(ModuleState& state, HiddenControls& hidden, const RegisterMenu& menu, PhraseSource phraseLine,
                Dialogs& dialogs, QWidget* parent);

    // Sets the captions that come from the phrase lines.
    void applyPhrases(const PhraseSource& phrase);
    // Start-up: the 40 TI58C range labels listed, the first one applied.
    void listTI58CRanges();

    // Click of Command7: TI58C and TI59 mode in turn.
    void ToggleMachine();
    // Change and Click of Combo1: numbers the grid and names the bank.
    void ApplyRegisterRange();
    // Click of NumReg(index): one box at a time unless TousReg is checked.
    void SelectSingleRegister(int index);
    // Click of Command4.
    void GenerateRegisterValue();
    // Click of Command5.
    void SaveRegisterBank();
    // Click of Command6.
    void LoadRegisterBank();
    // MouseDown of ContReg(index): left decodes into Text7, right opens M7.
    void InspectRegister(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    // Click of MCopie and MColle on the register last pressed with the right button.
    void CopyRegister();
    void PasteRegister();

    controls::PictureButton* SSCommand7;
    controls::TextBox* Text7;
    controls::CommandButton* Command4;
    controls::Panel3D* SSPanel2;
    controls::Label* Label6;
    controls::TextBox* Text8;
    controls::Label* Label7;
    controls::CommandButton* Command6;
    controls::CommandButton* Command5;
    controls::Panel3D* SSPanel1;
    controls::Label* Label1;
    controls::ComboBox* Combo1;
    controls::CommandButton* Command7;
    controls::CheckBox* TousReg;
    controls::PictureBox* Picture9;
    std::array<controls::CheckBox*, GridEntries> NumReg;
    std::array<controls::Label*, GridEntries> ContReg;

    // The place of grid entry i: its check box's left and top in twips.
    static QPoint gridPlace(int entry);

private:
    void connectHandlers();
    // The file dialogs' settings common to save and load.
    FileDialogSettings bankDialogSettings() const;
    // Selects the range a file name carries and takes its base name into Text8;
    // false when the name has none in range, or no base name to take.
    bool selectBankOfName(const QString& fileName);
    // The one message box of the bank files: phrase line 26 and the failure's number as its title.
    void showBankFileFailure(const BankFileFailure& failure);

    ModuleState& state_;
    HiddenControls& hidden_;
    RegisterMenu menu_;
    PhraseSource phraseLine_;
    Dialogs& dialogs_;
};
