/*
 * Ties the copy and paste buttons of four views to the clipboard. Each click runs one slot of the
 * main window, which moves text between the clipboard and a single box of the same view.
 */
#include "window/main_form.h"

#include "platform/clipboard.h"
#include "platform/text.h"
#include "registers/fichier_view.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "sequences/printer_view.h"

// Reads the views' buttons, so all four views must exist first. Call it once: a second call would
// connect each button twice and run its slot twice per click.
void MainForm::connectClipboardButtons()
{
    connect(Display->SSCommand1, &QAbstractButton::clicked, this, &MainForm::PasteDisplayText);
    connect(Display->SSCommand2, &QAbstractButton::clicked, this, &MainForm::CopyDisplaySequence);
    connect(Printer->SSCommand5, &QAbstractButton::clicked, this, &MainForm::PastePrintText);
    connect(Printer->SSCommand6, &QAbstractButton::clicked, this, &MainForm::CopyPrintSequence);
    connect(Decod->SSCommand4, &QAbstractButton::clicked, this, &MainForm::PasteDecodeText);
    connect(Decod->SSCommand3, &QAbstractButton::clicked, this, &MainForm::CopyDecodedText);
    connect(Fichier->SSCommand7, &QAbstractButton::clicked, this, &MainForm::PasteRegisterText);
}

// A paste replaces the box's whole text; a box with a maximum length keeps its first characters.
void MainForm::PasteDisplayText()
{
    Display->Text2->setText(clipboardText());
}

void MainForm::CopyDisplaySequence()
{
    // Copies the whole text, whatever part of it is selected.
    setClipboardText(Display->Text1->text());
}

void MainForm::PastePrintText()
{
    Printer->Text4->setText(clipboardText());
}

void MainForm::CopyPrintSequence()
{
    setClipboardText(Printer->Text3->text());
}

void MainForm::PasteDecodeText()
{
    Decod->Text5->setText(clipboardText());
}

void MainForm::CopyDecodedText()
{
    setClipboardText(Decod->Text6->text());
}

// The only paste that alters the text before it reaches the box; the other three pass it on as it
// is.
void MainForm::PasteRegisterText()
{
    // Register text is trimmed of blanks first; tabs and line breaks stay.
    Fichier->Text7->setText(trimBlanks(clipboardText()));
}
