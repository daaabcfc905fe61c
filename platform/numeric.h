#pragma once

#include <QString>

// A text is numeric when, after blanks at both ends, it is an optional sign,
// then digits with at most one decimal point and at least one digit. No
// exponents, no thousands separators, no locale; the empty text is not numeric.
bool isNumeric(const QString& text);

// The value of a numeric text. Call only with a text for which isNumeric holds.
double numericValue(const QString& text);

// True when the value of a numeric text, read as a number, has no fractional
// part. Call only with a text for which isNumeric holds. A text without a
// decimal point, or with nothing but zeros behind it, is whole without being
// read, however long it is.
bool isWholeNumber(const QString& text);

// Made a whole number, half to even: 7.5 gives 8, 6.5 gives 6, -2.5 gives -2.
long long roundHalfEven(double value);
