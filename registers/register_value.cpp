/*
 * Converts text to a register value and back, two digits per character, so ti becomes 3724 and
 * 3724 reads back as TI.
 */
#include "registers/register_value.h"

#include "codes/codage.h"
#include "platform/numeric.h"
#include "platform/text.h"


QString registerValueOf(const QString& text)
{
    const QString s = upperAsciiLetters(text);
    QString value;
    value.reserve(2 * s.size());
    for (const QChar c : s) {
        // The two code digits stand at positions 1 and 4 of Codage's result.
        const QString pair = Codage(QString(c));
        value += pair.at(1);
        value += pair.at(4);
    }
    return value;
}

QString decodeRegisterValue(const CodeTable& table, const QString& value, qsizetype maxCharacters)
{
    QString result;
    if (value.size() < 2 || !isNumeric(value) || !isWholeNumber(value))
        return result;
    // An unpaired last digit is left out, and a pair without a cell ends the text: 2389 gives H.
    for (qsizetype k = 0; k + 1 < value.size() && result.size() < maxCharacters; k += 2) {
        const auto cell = table.cellForDigits(value.at(k), value.at(k + 1));
        if (!cell)
            break;
        result += *cell;
    }
    return result;
}
