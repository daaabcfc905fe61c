#pragma once

#include <QString>

// How a code is written in the display and print sequences.
enum class CodeForm {
    OneDigit, // row digit, blank, column digit, blank: "2 3 "; the blank is "0 0 "
    TwoDigit, // the code pair itself: "02 03 "; the blank is "00 00 "
};

// The code text of a code pair ("0R 0C ") in the given form.
QString codeTextOfPair(const QString& codePair, CodeForm form);

// The code text of a code (row * 10 + column, 0 to 77) in the given form.
QString codeTextOfCode(int code, CodeForm form);
