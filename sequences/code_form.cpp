#include "sequences/code_form.h"

#include "codes/codage.h"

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
    return codeTextOfPair(codePairOf(code), form);
}
