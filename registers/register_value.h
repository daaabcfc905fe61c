#pragma once

#include "codes/code_table.h"

#include <QString>

#include <limits>

// A register value is two digits per character: the row digit, then the
// column digit of the character's code. Letters a to z count as A to Z; a
// blank, and any character without a code, gives 00.
QString registerValueOf(const QString& text);

// A register value read back as text. Only a numeric whole number of at least
// two characters decodes; its digit pairs turn into characters of the table
// until a pair is not two code digits (0 to 7), or maxCharacters have come.
// A last odd digit is ignored. Anything that does not decode gives the empty text.
QString decodeRegisterValue(const CodeTable& table, const QString& value,
                            qsizetype maxCharacters = std::numeric_limits<qsizetype>::max());
