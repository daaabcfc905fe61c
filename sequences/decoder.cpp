#include "sequences/decoder.h"

#include "platform/text.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

constexpr QChar Blank(u' ');
constexpr qsizetype ColumnWidth = 5;

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A single key was one character; drop one from a text in one pass. The store
// is unconditional so that the loop has no branch to mispredict.
QString removeCharacter(const QString& text, QChar removed)
{
    QString result(text.size(), Qt::Uninitialized);
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const char16_t dropped = removed.unicode();
    qsizetype size = 0;
    for (qsizetype i = 0, length = text.size(); i < length; ++i) {
        const char16_t c = in[i];
        out[size] = c;
        size += c != dropped;
    }
    result.truncate(size);
    return result;
}

// A token of the key text, as far as the interpretation cares.
struct Token {
    enum class Kind { Number, Op, Other };
    Kind kind = Kind::Other;
    int value = 0; // for numbers: the decimal value, held at 100 once it is larger
};

// Reads the blank-separated parts of a normalised key text one by one, in one
// pass and without building a list. A part after the last blank is no token.
class TokenReader {
public:
    explicit TokenReader(QStringView text)
        : pos_(text.utf16()), end_(text.utf16() + text.size())
    {
    }

    bool next(Token& token)
    {
        const char16_t* const begin = pos_;
        const char16_t* c = begin;
        bool digits = true;
        int value = 0;
        for (; c != end_ && *c != u' '; ++c) {
            const unsigned digit = unsigned(*c) - u'0';
            if (digit > 9) {
                digits = false;
            } else {
                // Only rows and columns (0 to 7) and OP numbers (1 to 4)
                // matter, so the value may stop growing.
                value = std::min(value * 10 + int(digit), 100);
            }
        }
        if (c == end_) {
            pos_ = end_;
            return false;
        }
        pos_ = c + 1;

        token = Token();
        if (c == begin)
            return true; // the empty items at the end are no numbers
        if (digits) {
            // A single digit reads as "0" and itself: the same value.
            token.kind = Token::Kind::Number;
            token.value = value;
        } else if (c - begin == 2 && begin[0] == u'O' && begin[1] == u'P') {
            token.kind = Token::Kind::Op;
        }
        return true;
    }

private:
    const char16_t* pos_;
    const char16_t* end_;
};

// Only the first five characters of a column ever show, so the gathered text
// and the columns keep no more; emptiness, which the rules test, stays the same.
struct ColumnText {
    std::array<QChar, ColumnWidth> characters{};
    qsizetype size = 0;

    void append(QChar c)
    {
        if (size < ColumnWidth)
            characters[static_cast<size_t>(size++)] = c;
    }
    bool isEmpty() const { return size == 0; }
    QString toString() const { return QString(characters.data(), size); }
};

} // namespace

QString RemoveAll(const QString& text, const QString& search, int count)
{
    Q_ASSERT(!search.isEmpty() && count >= 1);
    const qsizetype searchLength = search.size();
    if (searchLength == 1 && count == 1)
        return removeCharacter(text, search.at(0));

    // Searching again from the start after each removal finds nothing before
    // the last removal that overlaps no changed character: the text in front of
    // the first match is unchanged and held none. So the characters are taken
    // one by one into a result that never holds a match; a match can only end
    // at the character just taken. Characters of a match behind the removed
    // ones are given back to be taken again, since they may start a new match.
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype size = 0;
    const QChar* in = text.constData();
    const qsizetype length = text.size();
    qsizetype next = 0;
    QVarLengthArray<QChar, 32> givenBack; // the next character is at the back
    qsizetype skip = 0;                   // characters behind a match still to drop
    const QChar* wanted = search.constData();
    const QChar last = wanted[searchLength - 1];

    for (;;) {
        QChar c;
        if (!givenBack.isEmpty()) {
            c = givenBack.back();
            givenBack.pop_back();
        } else if (skip > 0) {
            const qsizetype dropped = std::min(skip, length - next);
            next += dropped;
            skip -= dropped;
            if (skip > 0)
                break; // the count reaches past the end
            continue;
        } else if (next < length) {
            c = in[next++];
        } else {
            break;
        }
        if (skip > 0) {
            --skip;
            continue;
        }
        out[size++] = c;
        if (c != last || size < searchLength || !std::equal(out + size - searchLength, out + size, wanted))
            continue;
        const qsizetype match = size - searchLength;
        if (count < searchLength) {
            for (qsizetype k = size - 1; k >= match + count; --k)
                givenBack.append(out[k]);
        } else {
            skip = count - searchLength;
        }
        size = match;
    }
    result.truncate(size);
    return result;
}

QString normaliseKeyText(const QString& text)
{
    // Trimming the blanks, upper-casing a to z, then RemoveAll of carriage
    // returns, line feeds and blanks in turn leave the same keys as this one
    // pass that drops all three at once; a large paste is read only once.
    const qsizetype textLength = text.size();
    QString keys(textLength, Qt::Uninitialized);
    {
        const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
        char16_t* out = reinterpret_cast<char16_t*>(keys.data());
        qsizetype size = 0;
        for (qsizetype i = 0; i < textLength; ++i) {
            const char16_t c = in[i];
            const bool lower = unsigned(c) - u'a' <= unsigned(u'z' - u'a');
            out[size] = lower ? char16_t(c - (u'a' - u'A')) : c;
            size += c != u'\r' && c != u'\n' && c != u' ';
        }
        keys.truncate(size);
    }

    // Each key gives at most two characters (a digit and a blank; an OP group
    // gives six for four), and three blanks close the text.
    const QChar* in = keys.constData();
    const qsizetype length = keys.size();
    QString normalised(2 * length + 3, Qt::Uninitialized);
    QChar* out = normalised.data();
    qsizetype size = 0;
    for (qsizetype i = 0; i < length;) {
        const QChar c = in[i];
        if (isDigit(c)) {
            out[size++] = c;
            out[size++] = Blank;
            ++i;
        } else if (c == QLatin1Char('O') && length - i > 3) {
            out[size++] = c;
            out[size++] = in[i + 1];
            out[size++] = Blank;
            out[size++] = in[i + 2];
            out[size++] = in[i + 3];
            out[size++] = Blank;
            i += 4;
        } else {
            ++i; // letters and signs outside OP groups are no keys
        }
    }

    // Trimmed in place: the blank behind the last key goes, then three come.
    qsizetype first = 0;
    while (first < size && out[first] == Blank)
        ++first;
    while (size > first && out[size - 1] == Blank)
        --size;
    if (first > 0) {
        std::copy(out + first, out + size, out);
        size -= first;
    }
    for (int i = 0; i < 3; ++i)
        out[size++] = Blank;
    normalised.truncate(size);
    return normalised;
}

QString fitColumn(const QString& column)
{
    if (column.size() >= ColumnWidth)
        return column.left(ColumnWidth);
    return QString(ColumnWidth - column.size(), Blank) + column;
}

std::array<QString, 4> decodeColumns(const CodeTable& table, const QString& normalisedText)
{
    // The characters by code, read once rather than one text per pair.
    std::array<QChar, CodeTable::Rows * CodeTable::Columns> cells{};
    for (int row = 0; row < CodeTable::Rows; ++row) {
        for (int column = 0; column < CodeTable::Columns; ++column)
            cells[static_cast<size_t>(row * CodeTable::Columns + column)] = table.cell(row, column).at(0);
    }

    std::array<ColumnText, 4> columns{};
    ColumnText gathered;
    ColumnText previous;
    TokenReader reader(normalisedText);
    Token token;
    while (reader.next(token)) {
        if (token.kind == Token::Kind::Number && token.value <= 7) {
            // A row takes the next token as its partner, whatever it is.
            Token partner;
            if (!reader.next(partner))
                break;
            if (partner.kind == Token::Kind::Number && partner.value <= 7)
                gathered.append(cells[static_cast<size_t>(token.value * CodeTable::Columns + partner.value)]);
        } else if (token.kind == Token::Kind::Op) {
            Token number;
            if (!reader.next(number))
                break;
            if (number.kind == Token::Kind::Number && number.value >= 1 && number.value <= 4) {
                // An OP with nothing gathered repeats the column filled last.
                if (gathered.isEmpty())
                    gathered = previous;
                columns[static_cast<size_t>(number.value - 1)] = gathered;
                previous = gathered;
                gathered = ColumnText();
            }
        }
        // Numbers from 8 up and every other token are passed over.
    }

    std::array<QString, 4> fitted;
    for (size_t n = 0; n < fitted.size(); ++n)
        fitted[n] = fitColumn(columns[n].toString());
    return fitted;
}

QString decodedLine(const std::array<QString, 4>& columns)
{
    QString line;
    line.reserve(4 * ColumnWidth);
    for (const QString& column : columns)
        line.append(fitColumn(column));
    return line;
}
