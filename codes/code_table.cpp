#include "codes/code_table.h"

namespace {

// Row by row, column 0 to 7. U+00B2 and U+00B6 are the two cells outside ASCII.
constexpr char16_t TableText[] =
    u" 0123456"
    u"789ABCDE"
    u"-FGHIJKL"
    u"MNOPQRST"
    u".UVWXYZ+"
    u"x*$@e(),"
    u"\\%|/='x#"
    u"\u00B2?:!\u00B6^{}";

static_assert(sizeof(TableText) / sizeof(char16_t) == CodeTable::Rows * CodeTable::Columns + 1);

bool isCodeDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('7'); }

} // namespace

void CodeTable::fill()
{
    for (int i = 0; i < Rows * Columns; ++i)
        cells_[i] = QChar(TableText[i]);
    filled_ = true;
}

QString CodeTable::cell(int row, int column) const
{
    Q_ASSERT(row >= 0 && row < Rows && column >= 0 && column < Columns);
    return QString(cells_[row * Columns + column]);
}

std::optional<QString> CodeTable::cellForDigits(QChar rowDigit, QChar columnDigit) const
{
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
