#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace controls {
class ComboBox;
class PictureButton;
} // namespace controls

struct ModuleState;

// The language window: lists the phrase files beside the program and lets the
// user pick or type a language code. It also holds the phrase lines in use.
class LanguageForm : public QDialog {
    Q_OBJECT
public:
    // The window centres itself on parent each time it shows.
    LanguageForm(const QString& programFolder, ModuleState& state, QWidget* parent = nullptr);

    controls::ComboBox* Combo1;
    controls::PictureButton* SSCommand1;
    // The lines of the phrase file in use, from line 0.
    QStringList Phrases;
    // The phrase file names found beside the program at the last showing.
    QStringList Langues;

    // Line n of Phrases; the empty text past the last one.
    QString phrase(int line) const { return Phrases.value(line); }

    // Runs each time the window shows.
    void ListLanguages();
    // Click of SSCommand1.
    void ChooseLanguage();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centreOnMainWindow();

    QString programFolder_;
    ModuleState& state_;
};
