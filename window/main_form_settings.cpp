#include "window/main_form.h"

#include "platform/names.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "registers/fichier_view.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "sequences/preview_cells.h"
#include "sequences/printer_view.h"
#include "settings/appearance.h"
#include "settings/language_form.h"
#include "window/about_view.h"

#include <QAction>
#include <QDir>

namespace {

// The code is used whole in the file's name; a code that would reach into
// another folder names no phrase file at all.
bool namesAPhraseFile(const QString& code)
{
    return !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('\\')) && !code.contains(QChar(0));
}

} // namespace

void MainForm::LoadPhrases()
{
    const QString code = state_.LanguageCode;
    if (!namesAPhraseFile(code))
        return;
    const QString path = findEntryIgnoringCase(programFolder_, QStringLiteral("vakel") + code + QStringLiteral(".lan"));
    if (path.isEmpty())
        return;
    const auto lines = readTextLines(path);
    if (!lines)
        return;
    Phrases = *lines;

    // Only a file read whole sets captions, and setting one cannot fail, so
    // each view sets its own, one after the other.
    const PhraseSource phrase = [this](int line) { return phraseLine(line); };
    applyPhrases(phrase);
    Display->applyPhrases(phrase);
    Printer->applyPhrases(phrase);
    Fichier->applyPhrases(phrase);
    Decod->applyPhrases(phrase);
    About->applyPhrases(phrase);
}

void MainForm::applyPhrases(const PhraseSource& phrase)
{
    M[5]->setText(phrase(0));
    setWindowTitle(phrase(1));
    M[1]->setText(phrase(2));
    M[2]->setText(phrase(3));
    M[4]->setText(phrase(8));
    M[3]->setText(phrase(10));
    MCopie->setText(phrase(15));
    MColle->setText(phrase(16));
}

void MainForm::showLanguageForm()
{
    LanguageForm window(programFolder_, state_, this);
    window.Phrases = Phrases;
    window.exec();
    // However it closed, the window and its phrases are gone.
    Phrases.clear();
}

QString MainForm::phraseLine(int line) const
{
    return Phrases.value(line);
}

void MainForm::ListSkins()
{
    Display->Combo2->clearList();
    Decod->Combo4->clearList();
    for (const QString& name : skinNames(programFolder_)) {
        Display->Combo2->addListItem(name);
        Decod->Combo4->addListItem(name);
    }
}

void MainForm::ApplySkin(const controls::ComboBox* clicked, controls::ComboBox* other)
{
    // A background that does not load leaves both panels as they were.
    if (const auto picture = skinBackground(programFolder_, clicked->text())) {
        Display->Picture3->setPicture(*picture);
        Decod->Picture5->setPicture(*picture);
    }
    other->setText(clicked->text());
}

void MainForm::connectAppearanceChoosers()
{
    // Only a pick from a list applies a skin or a font; typing and the text
    // that the other chooser is given run nothing.
    connect(Display->Combo2, &controls::ComboBox::click, this, [this] { ApplySkin(Display->Combo2, Decod->Combo4); });
    connect(Decod->Combo4, &controls::ComboBox::click, this, [this] { ApplySkin(Decod->Combo4, Display->Combo2); });

    const auto ApplyFont = [this](controls::ComboBox* clicked, controls::ComboBox* other) {
        const QString name = trimBlanks(clicked->text());
        LoadGlyphFont(glyphFontFolder(programFolder_, name), hidden_.Lettre, state_.LetterSlots);
        other->setText(name);
        resetPreviewCells(Display->D, hidden_.Lettre);
        resetPreviewCells(Decod->Dc, hidden_.Lettre);
    };
    connect(Display->Combo3, &controls::ComboBox::click, this, [this, ApplyFont] { ApplyFont(Display->Combo3, Decod->Combo5); });
    connect(Decod->Combo5, &controls::ComboBox::click, this, [this, ApplyFont] { ApplyFont(Decod->Combo5, Display->Combo3); });
}
