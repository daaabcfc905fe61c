#include "sequences/print_sequence.h"

#include "platform/numeric.h"
#include "platform/text.h"

namespace {

constexpr int LineLength = 20;
constexpr int ColumnWidth = 5;
constexpr QChar Blank(u' ');

// Characters 5i-4 to 5i of the centred text; a short text reads as blanks.
QString columnText(const QString& centredText, int column)
{
    QString text = centredText.mid((column - 1) * ColumnWidth, ColumnWidth);
    if (text.size() < ColumnWidth)
        text.append(QString(ColumnWidth - text.size(), Blank));
    return text;
}

} // namespace

int printLead(int n)
{
    Q_ASSERT(n >= 0 && n < LineLength);
    // Rounding half to even would give 0 here, which shifts a 19-character text
    // against the left edge.
    if (n == LineLength - 1)
        return 1;
    return static_cast<int>(roundHalfEven(10.0 - n / 2.0));
}

QString centredPrintText(const QString& text)
{
    // Text4 holds at most 20 characters; anything longer arrives cut.
    const QString upper = upperAsciiLetters(cutToLength(text, LineLength));
    const int n = static_cast<int>(upper.size());
    if (n == LineLength)
        return upper;

    // The lead counts the blanks at the right end, although they are dropped.
    qsizetype end = upper.size();
    while (end > 0 && upper.at(end - 1) == Blank)
        --end;
    QString centred;
    centred.reserve(LineLength);
    centred.append(QString(printLead(n), Blank));
    centred.append(QStringView(upper).first(end));
    if (centred.size() < LineLength)
        centred.append(QString(LineLength - centred.size(), Blank));
    return centred;
}

int printCode(const CodeTable& table, QChar character)
{
    if (character == Blank)
        return 0;
    return table.codeOf(character).value_or(0);
}

QString columnLine(const CodeTable& table, const QString& centredText, int column, CodeForm form)
{
    Q_ASSERT(column >= 1 && column <= 4);
    const QString characters = columnText(centredText, column);
    QString line;
    line.reserve(ColumnWidth * 6 + 5);
    for (const QChar c : characters)
        line.append(codeTextOfCode(printCode(table, c), form));
    line.append(QLatin1String("OP 0"));
    line.append(QChar(u'0' + column));
    return line;
}

QString printSequenceOf(const std::array<QString, 4>& columnLines, const PrintChecks& checks)
{
    QString sequence;
    for (int i = 1; i <= 4; ++i) {
        if (checks[i]) {
            sequence.append(columnLines[i - 1]);
            sequence.append(Blank);
        }
    }
    // Only blanks are trimmed: a hand-edited line keeps any other character at its ends.
    if (checks[0])
        sequence = QLatin1String("OP 00 ") + trimBlanks(sequence);
    if (checks[5])
        sequence = trimBlanks(sequence) + QLatin1String(" OP 05");
    return sequence;
}

QString printPreview(const QString& centredText, const PrintChecks& checks)
{
    QString preview;
    preview.reserve(1 + LineLength);
    preview.append(QChar(13));
    for (int i = 1; i <= 4; ++i) {
        if (checks[i])
            preview.append(columnText(centredText, i));
        else
            preview.append(QString(ColumnWidth, Blank));
    }
    return preview;
}
