#include "codes/codage.h"

#include "platform/text.h"

namespace {

// The 55 characters in code order, each with its code. The eight printable
// cells left out (x, e, comma, bar, apostrophe, x, superscript two, pilcrow)
// have no glyph on the calculator's display.
struct KnownCharacter {
    char16_t character;
    int code;
};

constexpr KnownCharacter Known[] = {
    {u'0', 1},  {u'1', 2},  {u'2', 3},  {u'3', 4},  {u'4', 5},  {u'5', 6},  {u'6', 7},
    {u'7', 10}, {u'8', 11}, {u'9', 12}, {u'A', 13}, {u'B', 14}, {u'C', 15}, {u'D', 16}, {u'E', 17},
    {u'-', 20}, {u'F', 21}, {u'G', 22}, {u'H', 23}, {u'I', 24}, {u'J', 25}, {u'K', 26}, {u'L', 27},
    {u'M', 30}, {u'N', 31}, {u'O', 32}, {u'P', 33}, {u'Q', 34}, {u'R', 35}, {u'S', 36}, {u'T', 37},
    {u'.', 40}, {u'U', 41}, {u'V', 42}, {u'W', 43}, {u'X', 44}, {u'Y', 45}, {u'Z', 46}, {u'+', 47},
    {u'*', 51}, {u'$', 52}, {u'@', 53}, {u'(', 55}, {u')', 56},
    {u'\\', 60}, {u'%', 61}, {u'/', 63}, {u'=', 64}, {u'#', 67},
    {u'?', 71}, {u':', 72}, {u'!', 73}, {u'^', 75}, {u'{', 76}, {u'}', 77},
};

static_assert(sizeof(Known) / sizeof(Known[0]) == 55);

QString pairOf(int code)
{
    const QChar row(u'0' + code / 10);
    const QChar column(u'0' + code % 10);
    return QStringLiteral("0") + row + QStringLiteral(" 0") + column + QLatin1Char(' ');
}

} // namespace

QString Codage(const QString& Lett)
{
    const QString key = upperAsciiLetters(trimBlanks(Lett));
    if (key.size() == 1) {
        for (const KnownCharacter& known : Known) {
            if (key.at(0) == QChar(known.character))
                return pairOf(known.code);
        }
    }
    return pairOf(0);
}

int glyphSlotOf(const QString& codePair)
{
    Q_ASSERT(codePair.size() == 6);
    return codePair.mid(0, 2).toInt() * 10 + codePair.mid(3, 2).toInt();
}
