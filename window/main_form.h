#pragma once

#include "common/hidden_controls.h"
#include "common/module_state.h"
#include "common/phrase_source.h"
#include "platform/dialogs.h"

#include <QMainWindow>
#include <QMargins>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class AboutView;
class DecodView;
class DisplayView;
class FichierView;
class PrinterView;
namespace controls {
class ComboBox;
} // namespace controls

// The program's one main window: the menu, the five views, one shown at a
// time, and the working state that the views share.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    // programFolder is where the program's data files are looked up; dialogs
    // are the file dialogs and the message box (tests give scripted ones),
    // the platform's own when none are given.
    explicit MainForm(const QString& programFolder, std::unique_ptr<Dialogs> dialogs = nullptr,
                      QWidget* parent = nullptr);
    ~MainForm() override;

    // The Load event: run once before the window is first shown.
    void StartUp();
    // The Click event of the menu array M (1 to 6).
    void ShowFrame(int Index);

    // The clipboard buttons.
    void PasteDisplayText();
    void CopyDisplaySequence();
    void PastePrintText();
    void CopyPrintSequence();
    void PasteDecodeText();
    void CopyDecodedText();
    void PasteRegisterText();

    // Settings, language and appearance.
    // Reads the phrase file of the language code and sets the captions from it.
    void LoadPhrases();
    // Lists the skins in the skin choosers.
    void ListSkins();
    // Click of Combo2 and Combo4: the skin that clicked names goes on both
    // display panels, and other shows clicked's text.
    void ApplySkin(const controls::ComboBox* clicked, controls::ComboBox* other);
    // Shows the language window modally; returns once it has closed.
    void showLanguageForm();
    // Line n of the phrase list in use; the empty text when there is none.
    QString phraseLine(int line) const;

    // Fills the code table.
    void OP_init();

    ModuleState& moduleState() { return state_; }
    HiddenControls& hiddenControls() { return hidden_; }
    const QString& programFolder() const { return programFolder_; }

    DisplayView* Display;
    PrinterView* Printer;
    FichierView* Fichier;
    DecodView* Decod;
    AboutView* About;

    // M(1) to M(6); index 0 is unused.
    std::array<QAction*, 7> M{};
    // The invisible menu that serves as a register value's popup.
    QMenu* M7;
    QAction* MCopie;
    QAction* Mtrait;
    QAction* MColle;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The Unload event; Cancel set to non-zero would refuse it.
    void ShutDown(int& Cancel);

    void createRegisterMenu();
    void createMenus();
    // The window's own captions from the phrase lines: its title and menu items.
    void applyPhrases(const PhraseSource& phrase);
    void connectClipboardButtons();
    void placeWindow();
    void focusFirstControl(QWidget* view);
    void fitOuterSize();
    void listGlyphFonts();
    void connectAppearanceChoosers();

    QString programFolder_;
    // The frame the window manager announced before the window first showed,
    // and where that frame is to stand until the window is framed.
    QMargins expectedFrame_;
    std::optional<QPoint> framePlace_;
    ModuleState state_;
    HiddenControls hidden_;
    // The lines of the phrase file in use. They are the hidden list of the
    // language window, which is made only to be shown: they are kept from the
    // reading of a phrase file until that window closes.
    QStringList Phrases;
    std::unique_ptr<Dialogs> dialogs_;
};
