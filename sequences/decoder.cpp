#include "sequences/decoder.h"

#include <algorithm>

namespace {

constexpr QChar Blank(u' ');
constexpr qsizetype ColumnWidth = 5;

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
            characters[size++] = c;
    }
    bool isEmpty() const { return size == 0; }
    QString toString() const { return QString(characters.data(), size); }
};

} // namespace

QString normaliseKeyText(const QString& text)
{
    // The keys are the text trimmed of blanks, upper-cased (a to z), then rid
    // of carriage returns, line feeds and blanks by RemoveAll in turn. Dropping
    // all three at once while walking gives the same keys, and a large paste
    // is then read once, without a copy for each step.
    const char16_t* const begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = begin + text.size();
    auto nextKey = [end](const char16_t*& p) -> int {
        while (p != end) {
            const char16_t c = *p++;
            if (c == u' ' || c == u'\r' || c == u'\n')
                continue;
            return unsigned(c) - u'a' <= unsigned(u'z' - u'a') ? c - (u'a' - u'A') : c;
        }
        return -1;
    };

    // Each key gives at most two characters (a digit and a blank; an OP group
    // gives six for four), and three blanks close the text.
    QString normalised(2 * text.size() + 3, Qt::Uninitialized);
    char16_t* const out = reinterpret_cast<char16_t*>(normalised.data());
    qsizetype size = 0;
    for (const char16_t* p = begin;;) {
        const int c = nextKey(p);
        if (c < 0)
            break;
        if (c >= u'0' && c <= u'9') {
            out[size++] = char16_t(c);
            out[size++] = u' ';
        } else if (c == u'O') {
            // An OP group needs three keys after the O; without them the O is
            // dropped and the keys after it are taken one by one.
            const char16_t* q = p;
            const int first = nextKey(q);
            const int second = nextKey(q);
            const int third = nextKey(q);
            if (third >= 0) {
                out[size++] = u'O';
                out[size++] = char16_t(first);
                out[size++] = u' ';
                out[size++] = char16_t(second);
                out[size++] = char16_t(third);
                out[size++] = u' ';
                p = q;
            }
        }
        // Letters and signs outside OP groups are no keys.
    }

    // Trimmed: the blank behind the last key goes, then three come. The keys
    // hold no blank, so nothing stands in front.
    if (size > 0 && out[size - 1] == u' ')
        --size;
    for (int i = 0; i < 3; ++i)
        out[size++] = u' ';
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
            cells[row * CodeTable::Columns + column] = table.cell(row, column).at(0);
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
                gathered.append(cells[token.value * CodeTable::Columns + partner.value]);
        } else if (token.kind == Token::Kind::Op) {
            Token number;
            if (!reader.next(number))
                break;
            if (number.kind == Token::Kind::Number && number.value >= 1 && number.value <= 4) {
                // An OP with nothing gathered repeats the column filled last.
                if (gathered.isEmpty())
                    gathered = previous;
                columns[number.value - 1] = gathered;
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
