/*
 * Pins down the two spellings of a code from two sides. A table holds codes against written-out
 * texts, and a walk over the known characters holds codeTextOfPair and codeTextOfCode to the same
 * answer.
 */
#include "sequences/code_form.h"

#include "codes/codage.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(CodeForm, WritesCodesInBothForms)
{
    const struct {
        int code;
        const char* oneDigit;
        const char* twoDigit;
    } cases[] = {
        {0, "0 0 ", "00 00 "},
        {1, "0 1 ", "00 01 "},
        {10, "1 0 ", "01 00 "},
        {13, "1 3 ", "01 03 "},
        {23, "2 3 ", "02 03 "},
        {57, "5 7 ", "05 07 "},
        {70, "7 0 ", "07 00 "},
        {77, "7 7 ", "07 07 "},
    };
    // Code 23 is row 2, column 3, so it must give "2 3 " and "02 03 "; codes below 10 must keep
    // their row digit 0.
    for (const auto& c : cases) {
        EXPECT_EQ(codeTextOfCode(c.code, CodeForm::OneDigit), QLatin1String(c.oneDigit)) << c.code;
        EXPECT_EQ(codeTextOfCode(c.code, CodeForm::TwoDigit), QLatin1String(c.twoDigit)) << c.code;
    }
}

TEST(CodeForm, PairFormsAgreeWithCodeFormsForEveryPairThatCodageGives)
{
    const QString known = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.+*$@()\\%/=#?:!^{} ");
    for (const QChar c : known) {
        const QString pair = Codage(QString(c));
        // The way from a pair back to row * 10 + column: H has the pair "02 03 " and so the code
        // 23.
        const int code = glyphSlotOf(pair);
        EXPECT_EQ(codeTextOfPair(pair, CodeForm::TwoDigit), pair) << int(c.unicode());
        EXPECT_EQ(codeTextOfPair(pair, CodeForm::OneDigit), codeTextOfCode(code, CodeForm::OneDigit))
            << int(c.unicode());
    }
    // Characters 2, 3, 5 and 6 of the pair.
    EXPECT_EQ(codeTextOfPair(QStringLiteral("01 03 "), CodeForm::OneDigit), QStringLiteral("1 3 "));
    EXPECT_EQ(codeTextOfPair(QStringLiteral("00 00 "), CodeForm::OneDigit), QStringLiteral("0 0 "));
}

} // namespace
