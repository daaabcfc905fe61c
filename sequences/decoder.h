#pragma once

#include "codes/code_table.h"

#include <QString>

#include <array>

// Decode view: a calculator key sequence back to the 20-character print line.

// Steps that make the key text ready: trimmed, upper-cased, carriage returns,
// line feeds and blanks removed, then every digit followed by a blank and every
// OP group written as its two tokens; trimmed, with three blanks appended.
QString normaliseKeyText(const QString& text);

// The four print columns decoded from a normalised key text, each fitted to
// exactly five characters (cut to its first five, or blanks in front).
std::array<QString, 4> decodeColumns(const CodeTable& table, const QString& normalisedText);

// A column fitted to five characters: cut to its first five, or blanks in front.
QString fitColumn(const QString& column);

// The decoded line: the four fitted columns joined, always 20 characters.
QString decodedLine(const std::array<QString, 4>& columns);
