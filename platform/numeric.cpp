#include "platform/numeric.h"

#include "platform/text.h"

#include <QLocale>

#include <cmath>

bool isNumeric(const QString& text)
{
    const QString t = trimBlanks(text);
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

double numericValue(const QString& text)
{
    Q_ASSERT(isNumeric(text));
    // The C locale reads exactly what the test above lets through.
    return QLocale::c().toDouble(trimBlanks(text));
}

bool isWholeNumber(const QString& text)
{
    Q_ASSERT(isNumeric(text));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return true;
    bool fraction = false;
    for (qsizetype i = point + 1; i < text.size() && !fraction; ++i)
        fraction = text.at(i) >= QLatin1Char('1') && text.at(i) <= QLatin1Char('9');
    if (!fraction)
        return true;
    // Otherwise as the number reads: a fraction too small for a double is lost, as it always was.
    const double value = numericValue(text);
    return std::floor(value) == value;
}

long long roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is to nearest, ties to even.
    return static_cast<long long>(std::nearbyint(value));
}
