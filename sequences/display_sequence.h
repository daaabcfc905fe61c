#pragma once

#include "sequences/code_form.h"

#include <QString>

// Display view: up to 10 characters become the key sequence that makes the
// calculator's display show them.

// The text upper-cased (a to z only) and filled with blanks on the right to 10
// characters; blanks at its ends stay. A longer text keeps its first 10.
QString paddedDisplayText(const QString& text);

// The display sequence of the ten characters of a padded text: the codes of
// characters 1 to 5, "OP 03 ", the codes of 6 to 10, "OP 04 OP 55". Each code
// comes from Codage. 57 characters in the one-digit form, 77 in the two-digit.
QString displaySequence(const QString& paddedText, CodeForm form);
