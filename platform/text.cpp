/*
 * Small text helpers that return a new string and leave their argument as it was.
 */
#include "platform/text.h"

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    // The bound on first matters for a text of blanks only: both ends meet and the result is
    // empty.
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString upperAsciiLetters(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

QString cutToLength(const QString& text, int maxLength)
{
    // A negative length means no cut, just like 0.
    if (maxLength <= 0 || text.size() <= maxLength)
        return text;
    return text.left(maxLength);
}
