#include "sequences/code_form.h"

QString codeTextOfPair(const QString& codePair, CodeForm form)
{
    Q_ASSERT(codePair.size() == 6);
    if (form == CodeForm::TwoDigit)
        return codePair;
    // Row digit and its blank, column digit and its blank: the leading zeros go.
    QString text;
    text.reserve(4);
    text.append(codePair.at(1));
    text.append(codePair.at(2));
    text.append(codePair.at(4));
    text.append(codePair.at(5));
    return text;
}

QString codeTextOfCode(int code, CodeForm form)
{
    Q_ASSERT(code >= 0 && code <= 77 && code % 10 <= 7);
    const QChar row(u'0' + code / 10);
    const QChar column(u'0' + code % 10);
    const QChar blank(u' ');
    const QChar zero(u'0');
    QString text;
    if (form == CodeForm::TwoDigit) {
        text.reserve(6);
        text.append(zero);
        text.append(row);
        text.append(blank);
        text.append(zero);
    } else {
        text.reserve(4);
        text.append(row);
        text.append(blank);
    }
    text.append(column);
    text.append(blank);
    return text;
}
