#pragma once

#include <QString>

// The clipboard as plain text.

// The clipboard's plain text; the empty text when it holds no text.
QString clipboardText();

// Clears the clipboard of every format, then puts the text on it.
void setClipboardText(const QString& text);
