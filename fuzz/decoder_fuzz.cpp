// The decoder on any text, as the Decode view runs it, held against the same
// steps written out plainly and slowly: the removals, the walk, a token list
// and its interpretation. RemoveAll with other search texts and counts is held
// against its own definition.

#include "codes/codage.h"
#include "codes/code_table.h"
#include "fuzz/fuzz_support.h"
#include "sequences/decoder.h"
#include "common/remove_all.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

constexpr QChar Blank(u' ');

// Find the first match from the start, drop count characters there, again.
QString plainRemoveAll(QString text, const QString& search, int count)
{
    for (qsizetype p = text.indexOf(search); p >= 0; p = text.indexOf(search))
        text.remove(p, count);
    return text;
}

QString plainTrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == Blank)
        ++first;
    while (last > first && text.at(last - 1) == Blank)
        --last;
    return text.mid(first, last - first);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString plainKeyText(const QString& input)
{
    QString keys = plainTrimBlanks(input);
    for (QChar& c : keys) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - u'a' + u'A');
    }
    keys.remove(QChar(13));
    keys.remove(QChar(10));
    keys.remove(Blank);

    QString walked;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (isDigit(c)) {
            walked += c;
            walked += Blank;
        } else if (c == QLatin1Char('O') && keys.size() - i - 1 >= 3) {
            walked += c;
            walked += keys.at(i + 1);
            walked += Blank;
            walked += keys.mid(i + 2, 2);
            walked += Blank;
            i += 3;
        }
    }
    return plainTrimBlanks(walked) + QString(3, Blank);
}

QStringList plainTokens(const QString& keyText)
{
    QStringList tokens;
    qsizetype start = 0;
    for (qsizetype blank = keyText.indexOf(Blank); blank >= 0; blank = keyText.indexOf(Blank, start)) {
        QString part = plainTrimBlanks(keyText.mid(start, blank - start));
        if (part.size() == 1 && isDigit(part.at(0)))
            part.prepend(QLatin1Char('0'));
        tokens.append(part);
        start = blank + 1;
    }
    return tokens;
}

// A token of the digits 0 to 9 alone, as a decimal value (held at 1000 once it is larger).
std::optional<int> number(const QString& token)
{
    if (token.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : token) {
        if (!isDigit(c))
            return std::nullopt;
        value = std::min(value * 10 + (c.unicode() - u'0'), 1000);
    }
    return value;
}

QString plainLine(const CodeTable& table, const QStringList& tokens)
{
    std::array<QString, 4> columns;
    QString gathered;
    QString previous;
    for (qsizetype i = 0; i < tokens.size();) {
        const QString& first = tokens.at(i++);
        const auto row = number(first);
        if (row && *row <= 7) {
            if (i < tokens.size()) {
                const auto column = number(tokens.at(i++));
                if (column && *column <= 7)
                    gathered += table.cell(*row, *column);
            }
        } else if (!row && first == QLatin1String("OP")) {
            if (i < tokens.size()) {
                const auto n = number(tokens.at(i++));
                if (n && *n >= 1 && *n <= 4) {
                    if (gathered.isEmpty())
                        gathered = previous;
                    columns[static_cast<size_t>(*n - 1)] = gathered;
                    previous = gathered;
                    gathered.clear();
                }
            }
        }
    }
    QString line;
    for (const QString& column : columns)
        line += column.size() >= 5 ? column.left(5) : QString(5 - column.size(), Blank) + column;
    return line;
}

void decodeAsTheViewDoes(const QString& text)
{
    const CodeTable& table = filledCodeTable();
    const QString keys = normaliseKeyText(text);
    fuzzCheck(keys == plainKeyText(text), "the key text is the text made ready step by step",
              visible(keys) + QStringLiteral(" against ") + visible(plainKeyText(text)));

    const std::array<QString, 4> columns = decodeColumns(table, keys);
    for (const QString& column : columns)
        fuzzCheck(column.size() == 5, "every column holds five characters", visible(column));
    const QString line = decodedLine(columns);
    const QString expected = plainLine(table, plainTokens(keys));
    fuzzCheck(line == expected, "the decoded line is the tokens interpreted one by one",
              visible(line) + QStringLiteral(" against ") + visible(expected));

    // The display preview: the glyphs of columns 3 and 4.
    for (int i = 0; i < 10; ++i) {
        const QString cell = columns[i < 5 ? 2 : 3].mid(i % 5, 1);
        const int slot = glyphSlotOf(Codage(cell));
        fuzzCheck(slot >= 0 && slot <= 77 && slot % 10 <= 7, "a glyph slot is a row and a column of the table",
                  QString::number(slot));
    }
}

// The first two characters choose the search length (1 to 3) and the count
// (1 to 4); the search text and the text follow.
void removeAllAsDefined(const QString& input)
{
    if (input.size() < 3)
        return;
    const qsizetype searchLength = input.at(0).unicode() % 3 + 1;
    const int count = input.at(1).unicode() % 4 + 1;
    const QString search = input.mid(2, searchLength);
    const QString text = input.mid(2 + searchLength);
    const QString removed = RemoveAll(text, search, count);
    const QString expected = plainRemoveAll(text, search, count);
    fuzzCheck(removed == expected, "RemoveAll removes as its definition says",
              visible(search) + QStringLiteral(" count %1 in ").arg(count) + visible(text) + QStringLiteral(": ")
                  + visible(removed) + QStringLiteral(" against ") + visible(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // What is typed or pasted into the key box is any text.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    decodeAsTheViewDoes(text);
    removeAllAsDefined(text);
    return 0;
}
