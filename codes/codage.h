#pragma once

#include <QString>

// The six-character code pair of one character: "0", row digit, " 0", column
// digit, " ". "A" gives "01 03 ". Anything it does not know gives "00 00 ".
// Blanks at both ends are trimmed and a to z upper-cased first.
QString Codage(const QString& Lett);

// The code pair of a code (row * 10 + column, no digit above 7): "0R 0C ".
QString codePairOf(int code);

// The glyph slot that a code pair names: row * 10 + column.
int glyphSlotOf(const QString& codePair);
