/*
 * Checks how number texts are recognised, read, told whole and rounded, and how plain texts are
 * trimmed, upper-cased and cut. The number tests walk tables of inputs and expected results. A
 * failed expectation does not stop the loop, so the later rows still run.
 */
#include "platform/numeric.h"
#include "platform/text.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numeric, RecognisesSignDigitsAndOnePoint)
{
    // Just spaces are trimmed, so a tab or line feed at an end makes a text non-numeric. The value
    // in a non-numeric row is a filler and is not compared.
    const struct {
        const char* text;
        bool numeric;
        double value;
    } cases[] = {
        {"12", true, 12},     {" 12 ", true, 12},  {"-12", true, -12}, {"12.5", true, 12.5},
        {"12.", true, 12},    {".5", true, 0.5},   {"+7", true, 7},    {"-.5", true, -0.5},
        {"007", true, 7},     {"1e3", false, 0},   {"", false, 0},     {" ", false, 0},
        {"1,5", false, 0},    {".", false, 0},     {"-", false, 0},    {"1.2.3", false, 0},
        {"1 2", false, 0},    {"\t12", false, 0},  {"12\n", false, 0}, {"$12", false, 0},
        {"+-1", false, 0},    {"0x1A", false, 0},  {"1_000", false, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(isNumeric(text), c.numeric) << c.text;
        // Asks the table, because numericValue asserts that its text is numeric.
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(numericValue(text), c.value) << c.text;
        }
    }
}

TEST(Numeric, TellsWholeNumbers)
{
    // The row of 400 ones is beyond a double's range, so it is whole by the scan of its decimals
    // alone. Ten zeros and a 1 make 1 + 1e-11, which a double still tells from 1.
    const struct {
        QString text;
        bool whole;
    } cases[] = {
        {"12", true},    {" -12 ", true}, {"12.0", true},  {"12.", true},    {".000", true},
        {"12.5", false}, {"-.5", false},  {"0.01", false}, {"12.50", false},
        {QString(100'000, QLatin1Char('1')), true},
        {QString(400, QLatin1Char('1')) + QStringLiteral(".") + QString(400, QLatin1Char('0')), true},
        {QStringLiteral("1.") + QString(10, QLatin1Char('0')) + QStringLiteral("1"), false},
        // Read as the number it was always read as: a fraction below what a double holds is lost.
        {QStringLiteral("1.") + QString(400, QLatin1Char('0')) + QStringLiteral("1"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWholeNumber(c.text), c.whole) << c.text.left(20).toStdString();
}

TEST(Numeric, RoundsHalfToEven)
{
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2.
    const struct {
        double value;
        long long whole;
    } cases[] = {
        {7.5, 8}, {6.5, 6}, {2.5, 2}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4},
        {2.4999, 2}, {2.5001, 3}, {0.0, 0}, {-0.4, 0}, {999.0, 999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.whole) << c.value;
}

TEST(Text, TrimsBlanksOnlyAndUpperCasesAsciiLettersOnly)
{
    EXPECT_EQ(trimBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\t a \n")), QStringLiteral("\t a \n"));
    EXPECT_EQ(trimBlanks(QStringLiteral("   ")), QString());
    EXPECT_EQ(upperAsciiLetters(QString::fromUtf8("hello é x²")), QString::fromUtf8("HELLO é X²"));
    EXPECT_EQ(cutToLength(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(cutToLength(QStringLiteral("abc"), 4), QStringLiteral("abc"));
    // A length of 0 means no limit, not an empty text.
    EXPECT_EQ(cutToLength(QStringLiteral("abc"), 0), QStringLiteral("abc"));
}

} // namespace
