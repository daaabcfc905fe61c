#pragma once

#include "codes/code_table.h"
#include "sequences/code_form.h"

#include <QString>

#include <array>

// Printer view: up to 20 characters become four column lines and one print sequence.

// The centred print text of 20 characters worked out from the input.
QString centredPrintText(const QString& text);

// The number of lead blanks for an input of n characters below 20.
int printLead(int n);

// The print code of one character: 0 for the blank, else the first equal cell
// of the table; 0 when no cell holds it.
int printCode(const CodeTable& table, QChar character);

// Column line i (1 to 4): the code texts of characters 5i-4 to 5i of the
// centred text followed by "OP 0" and i.
QString columnLine(const CodeTable& table, const QString& centredText, int column, CodeForm form);

// The check boxes ValOp(0) to ValOp(5): 0 is "OP 00 " in front, 1 to 4 the
// column lines, 5 is " OP 05" behind.
using PrintChecks = std::array<bool, 6>;

// The print sequence composed from the four column lines as they stand.
QString printSequenceOf(const std::array<QString, 4>& columnLines, const PrintChecks& checks);

// The print preview caption: character 13, then for each column its five
// characters of the centred text when checked, else five blanks (21 characters).
QString printPreview(const QString& centredText, const PrintChecks& checks);
