/*
 * Copies the compile-time character text into a table that is read by position, by digits or by
 * character. Until fill() has run, the cells hold null characters.
 */
#include "codes/code_table.h"

#include "codes/character_facts.h"

namespace {

bool isCodeDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('7'); }

} // namespace

void CodeTable::fill()
{
    // The text has one element more than the table, its terminator, which is not copied.
    for (int i = 0; i < Rows * Columns; ++i)
        cells_[i] = QChar(CharacterFacts::TableText[i]);
    filled_ = true;
}

QString CodeTable::cell(int row, int column) const
{
    Q_ASSERT(row >= 0 && row < Rows && column >= 0 && column < Columns);
    return QString(cells_[row * Columns + column]);
}

std::optional<QString> CodeTable::cellForDigits(QChar rowDigit, QChar columnDigit) const
{
    // Tested first because cell() checks its range by assertion only.
    if (!isCodeDigit(rowDigit) || !isCodeDigit(columnDigit))
        return std::nullopt;
    return cell(rowDigit.unicode() - '0', columnDigit.unicode() - '0');
}

std::optional<int> CodeTable::codeOf(QChar character) const
{
    for (int i = 0; i < Rows * Columns; ++i) {
        if (cells_[i] == character)
            return (i / Columns) * 10 + i % Columns;
    }
    return std::nullopt;
}

void OP_init(CodeTable& table)
{
    table.fill();
}
