/*
 * Checks the text-to-key-sequence path of the display without a window. A small helper pads the
 * input and then encodes it, and the tests compare the result with sequences written out in full.
 * The padding step is also tested alone. Expected strings spell each two-digit code as two
 * separate keys, so code 23 reads "2 3" or "02 03" depending on the form.
 */
#include "sequences/display_sequence.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

// Runs the two steps in the order the Display view uses. The padding must come first, because
// displaySequence itself neither cuts nor upper-cases.
QString displaySequenceOf(const QString& input, CodeForm form)
{
    return displaySequence(paddedDisplayText(input), form);
}

TEST(DisplaySequence, HelloInBothForms)
{
    const QString oneDigit = QStringLiteral("2 3 1 7 2 7 2 7 3 2 OP 03 0 0 0 0 0 0 0 0 0 0 OP 04 OP 55");
    const QString twoDigit =
        QStringLiteral("02 03 01 07 02 07 02 07 03 02 OP 03 00 00 00 00 00 00 00 00 00 00 OP 04 OP 55");
    // The expected literals are measured before use. A code takes 4 characters in the one-digit
    // form and 6 in the two-digit form, and the fixed parts take 6 + 11, so 40 + 17 = 57 and 60 +
    // 17 = 77.
    ASSERT_EQ(oneDigit.size(), 57);
    ASSERT_EQ(twoDigit.size(), 77);
    for (const QString& input : {QStringLiteral("hello"), QStringLiteral("HELLO"), QStringLiteral("HeLlO")}) {
        EXPECT_EQ(displaySequenceOf(input, CodeForm::OneDigit), oneDigit) << input.toStdString();
        EXPECT_EQ(displaySequenceOf(input, CodeForm::TwoDigit), twoDigit) << input.toStdString();
    }
}

TEST(DisplaySequence, PadsUpperCasesAndCutsTheInput)
{
    // The rows cover both directions of fitting: short texts gain blanks on the right only, so "
    // a" keeps its leading blank, while "abcdefghijKLM" loses its last three letters.
    const struct {
        QString input;
        QString padded;
    } cases[] = {
        {QString(), QStringLiteral("          ")},
        {QStringLiteral("hello"), QStringLiteral("HELLO     ")},
        {QStringLiteral(" a"), QStringLiteral(" A        ")},
        {QStringLiteral("  x  "), QStringLiteral("  X       ")},
        {QStringLiteral("abcdefghij"), QStringLiteral("ABCDEFGHIJ")},
        {QStringLiteral("abcdefghijKLM"), QStringLiteral("ABCDEFGHIJ")},
        {QStringLiteral("         b"), QStringLiteral("         B")},
        // Only a to z change case.
        {QString(QChar(0x00E9)) + QStringLiteral("a"), QString(QChar(0x00E9)) + QStringLiteral("A        ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paddedDisplayText(c.input), c.padded) << c.input.toStdString();
}

TEST(DisplaySequence, EncodesEachPositionInOrder)
{
    // Code digits run from 0 to 7: the character 6 has code 07 and the character 7 has code 10.
    // "OP 03 " stands between the fifth and sixth code, and letters after the tenth leave no
    // trace.
    const struct {
        QString input;
        const char* oneDigit;
    } cases[] = {
        {QString(), "0 0 0 0 0 0 0 0 0 0 OP 03 0 0 0 0 0 0 0 0 0 0 OP 04 OP 55"},
        {QStringLiteral(" a"), "0 0 1 3 0 0 0 0 0 0 OP 03 0 0 0 0 0 0 0 0 0 0 OP 04 OP 55"},
        {QStringLiteral("0123456789"), "0 1 0 2 0 3 0 4 0 5 OP 03 0 6 0 7 1 0 1 1 1 2 OP 04 OP 55"},
        {QStringLiteral("-.+*$@()\\%"), "2 0 4 0 4 7 5 1 5 2 OP 03 5 3 5 5 5 6 6 0 6 1 OP 04 OP 55"},
        {QStringLiteral("/=#?:!^{}z"), "6 3 6 4 6 7 7 1 7 2 OP 03 7 3 7 5 7 6 7 7 4 6 OP 04 OP 55"},
        {QStringLiteral("abcdefghijklmnop"), "1 3 1 4 1 5 1 6 1 7 OP 03 2 1 2 2 2 3 2 4 2 5 OP 04 OP 55"},
    };
    for (const auto& c : cases) {
        const QString sequence = displaySequenceOf(c.input, CodeForm::OneDigit);
        EXPECT_EQ(sequence, QLatin1String(c.oneDigit)) << c.input.toStdString();
        // The length depends on the form alone, so empty and overlong inputs must give it too.
        EXPECT_EQ(sequence.size(), 57);
        EXPECT_EQ(displaySequenceOf(c.input, CodeForm::TwoDigit).size(), 77);
    }
}

// The printer knows the first five of these; the display writes the blank's
// code for them, and upper-cases x and e to X and E.
TEST(DisplaySequence, CharactersWithoutAGlyph)
{
    // Each row holds only the character's own share of the sequence; the loop adds what surrounds
    // it.
    const struct {
        QString character;
        const char* oneDigit;
        const char* twoDigit;
    } cases[] = {
        {QStringLiteral(","), "0 0 ", "00 00 "},
        {QStringLiteral("|"), "0 0 ", "00 00 "},
        {QStringLiteral("'"), "0 0 ", "00 00 "},
        {QString(QChar(0x00B2)), "0 0 ", "00 00 "},
        {QString(QChar(0x00B6)), "0 0 ", "00 00 "},
        {QStringLiteral("&"), "0 0 ", "00 00 "},
        {QString(QChar(0x00C9)), "0 0 ", "00 00 "},
        {QStringLiteral("x"), "4 4 ", "04 04 "},
        {QStringLiteral("e"), "1 7 ", "01 07 "},
    };
    for (const auto& c : cases) {
        // The character in the second place, behind an A.
        const QString input = QStringLiteral("A") + c.character;
        // After A and the tested character, three blanks complete the first five codes and five
        // more follow "OP 03 ". An unknown character must still fill its place, or the later codes
        // would shift. The failure message gives the character's number, since some are outside
        // ASCII.
        EXPECT_EQ(displaySequenceOf(input, CodeForm::OneDigit),
                  QStringLiteral("1 3 ") + QLatin1String(c.oneDigit)
                      + QStringLiteral("0 0 0 0 0 0 OP 03 0 0 0 0 0 0 0 0 0 0 OP 04 OP 55"))
            << int(c.character.at(0).unicode());
        EXPECT_EQ(displaySequenceOf(input, CodeForm::TwoDigit),
                  QStringLiteral("01 03 ") + QLatin1String(c.twoDigit)
                      + QStringLiteral("00 00 00 00 00 00 OP 03 00 00 00 00 00 00 00 00 00 00 OP 04 OP 55"))
            << int(c.character.at(0).unicode());
    }
}

} // namespace
