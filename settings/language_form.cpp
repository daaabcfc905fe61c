#include "settings/language_form.h"

#include "assets/builtin_pictures.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/names.h"
#include "common/module_state.h"

#include <QKeyEvent>
#include <QPalette>
#include <QShowEvent>

#include <cmath>

namespace {

constexpr int ClientWidth = 2130;
constexpr int ClientHeight = 960;

} // namespace

// The state is kept by reference and must outlive the window.
LanguageForm::LanguageForm(const QString& programFolder, ModuleState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , programFolder_(programFolder)
    , state_(state)
{
    setObjectName(QStringLiteral("LanguageForm"));
    setWindowTitle(QStringLiteral("Langue"));
    setWindowIcon(QIcon(BuiltinPictures::languageIcon()));
    setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));
    setFixedSize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    move(twipsToPixels(8805), twipsToPixels(675));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(colours);
    setAutoFillBackground(true);

    // Made in tab order, so the window opens with the focus on the OK key.
    SSCommand1 = controls::createControl<controls::PictureButton>(this, QStringLiteral("SSCommand1"), 1260, 210, 630, 420);
    SSCommand1->setPicture(BuiltinPictures::okKey());
    Combo1 = controls::createControl<controls::ComboBox>(this, QStringLiteral("Combo1"), 160, 240, 900, 315);

    connect(SSCommand1, &controls::PictureButton::clicked, this, &LanguageForm::ChooseLanguage);
}

void LanguageForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising; listing
    // again then would add each code twice and overwrite a half-typed one.
    if (event->spontaneous())
        return;
    ListLanguages();
    SSCommand1->setFocus();
}

void LanguageForm::keyPressEvent(QKeyEvent* event)
{
    // Only the OK key and the close box close the window; Escape does not.
    if (event->key() == Qt::Key_Escape) {
        // QDialog::keyPressEvent would reject the dialog on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LanguageForm::centreOnMainWindow()
{
    const QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (main == nullptr)
        return;
    // Outer sizes and places, in twips, halves with their fractions.
    const QRect mainOuter = main->frameGeometry();
    const QSize outer = frameGeometry().size();
    // With a main window 600 pixels high at 100 and a dialog 90 high, at 15 twips to the pixel:
    // (9000 - 1350) / 2 + 1500 = 5325 twips, which is pixel 355.
    const double top = (mainOuter.height() * TwipsPerPixel - outer.height() * TwipsPerPixel) / 2.0
                       + mainOuter.top() * TwipsPerPixel;
    const double left = (mainOuter.width() * TwipsPerPixel - outer.width() * TwipsPerPixel) / 2.0
                        + mainOuter.left() * TwipsPerPixel;
    move(twipsToPixels(left), twipsToPixels(top));
}

void LanguageForm::ListLanguages()
{
    centreOnMainWindow();
    Langues = listFilesIgnoringCase(programFolder_, QStringLiteral("vakel*.lan")).value_or(QStringList());
    const qsizetype count = Langues.size();
    // Two characters after the five of "vakel": "VakelDEU.LAN" is listed as "DE".
    for (qsizetype i = 0; i < count; ++i)
        Combo1->addListItem(Langues.at(i).mid(5, 2));
    // Set after the list is filled, and shown even when no file carries this code.
    Combo1->setText(state_.LanguageCode);
    setWindowTitle(phrase(0));
}

void LanguageForm::ChooseLanguage()
{
    state_.LanguageCode = Combo1->text();
    accept();
}
