/*
 * Checks the printer path from raw text to print sequence and preview. The input is centred in 20
 * characters, cut into four columns of five and encoded through a code table, then the column
 * lines are joined according to six checks. The fixture supplies a filled table and a helper that
 * produces all four lines. Later tests pass invented lines straight to the joining step, which
 * treats them as plain text and does not look at their codes.
 */
#include "sequences/print_sequence.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

// The character that printPreview puts before its 20 characters.
const QString CR(QChar(13));

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// GoogleTest creates a new fixture object for each test, so the table is filled again every time
// and no test sees another's changes.
class PrintSequence : public ::testing::Test {
protected:
    void SetUp() override { OP_init(table); }

    // Centres once and cuts all four columns from that one result; columnLine expects centred text
    // and does no centring itself.
    std::array<QString, 4> linesOf(const QString& input, CodeForm form) const
    {
        const QString centred = centredPrintText(input);
        return {columnLine(table, centred, 1, form), columnLine(table, centred, 2, form),
                columnLine(table, centred, 3, form), columnLine(table, centred, 4, form)};
    }

    CodeTable table;
};

// The lead blanks by input length, as the printer view lays them out.
constexpr int LeadTable[20] = {10, 10, 9, 8, 8, 8, 7, 6, 6, 6, 5, 4, 4, 4, 3, 2, 2, 2, 1, 1};

TEST_F(PrintSequence, LeadFollowsTheTable)
{
    // The lead is 10 - n / 2 with halves rounded to the even number: 9.5 gives 10 for n = 1, and
    // 8.5 gives 8 for n = 3. For n = 19 the value 0.5 would round to 0, but the special case
    // returns 1.
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(printLead(n), LeadTable[n]) << n;
}

TEST_F(PrintSequence, CentresEveryLengthWithBlanksAtEitherEnd)
{
    const QString letters = QStringLiteral("abcdefghijklmnopqrst");
    for (int n = 0; n <= 20; ++n) {
        // A text of 20 characters fills the line and is returned without a lead, so 0 stands in
        // for the missing table entry.
        const int lead = n < 20 ? LeadTable[n] : 0;
        // The mixed shapes split n into n / 2 letters and the remaining blanks. For n = 5 that is
        // two letters and three blanks, so "   ab" becomes 8 + 3 blanks, then "AB".
        const int kept = n / 2;
        const QString word = letters.left(n).toUpper();
        const QString half = letters.left(kept).toUpper();
        const struct {
            const char* shape;
            QString input;
            QString centred;
        } cases[] = {
            {"letters", letters.left(n), blanks(lead) + word},
            // Blanks at the right end are counted, then dropped.
            {"blanks behind", letters.left(kept) + blanks(n - kept),
             n < 20 ? blanks(lead) + half : half + blanks(n - kept)},
            // Blanks at the left end stay part of the text.
            {"blanks in front", blanks(n - kept) + letters.left(kept), blanks(lead) + blanks(n - kept) + half},
        };
        for (const auto& c : cases) {
            // Lead and text together come to at most 20, for instance 1 + 19, so the number of
            // blanks to add does not go below zero.
            const QString expected = c.centred + blanks(20 - static_cast<int>(c.centred.size()));
            EXPECT_EQ(centredPrintText(c.input), expected) << c.shape << ", n = " << n;
        }
    }
}

TEST_F(PrintSequence, CentringExamples)
{
    // "AB" gets a lead of 9 but "AB  " only 8, because the trailing blanks count towards the
    // length. The row with Q and three blanks has exactly 20 characters and stays put. A tab is an
    // ordinary character here: it counts and is kept.
    const struct {
        QString input;
        QString centred;
    } cases[] = {
        {QString(), blanks(20)},
        {QStringLiteral("hello"), blanks(8) + QStringLiteral("HELLO") + blanks(7)},
        {QStringLiteral("AB"), blanks(9) + QStringLiteral("AB") + blanks(9)},
        {QStringLiteral("AB  "), blanks(8) + QStringLiteral("AB") + blanks(10)},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRS"), QStringLiteral(" ABCDEFGHIJKLMNOPQRS")},
        {QStringLiteral("ABCDEFGHIJKLMNOPQ   "), QStringLiteral("ABCDEFGHIJKLMNOPQ   ")},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"), QStringLiteral("ABCDEFGHIJKLMNOPQRST")},
        {QStringLiteral("\tA"), blanks(9) + QStringLiteral("\tA") + blanks(9)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredPrintText(c.input), c.centred) << c.input.toStdString();
}

TEST_F(PrintSequence, PrintCodesSearchTheTable)
{
    // The search distinguishes case: E is 17 and e is 54, while a is not in the table and gives 0,
    // the same code as the blank. Because centredPrintText upper-cases a to z first, the codes of
    // x and e are reached only by calling printCode directly.
    const struct {
        QChar character;
        int code;
    } cases[] = {
        {u' ', 0},  {u'0', 1},  {u'A', 13}, {u'E', 17}, {u'e', 54},       {u'X', 44},       {u'x', 50},
        {u',', 57}, {u'|', 62}, {u'\'', 65}, {u'#', 67}, {QChar(0x00B2), 70}, {QChar(0x00B6), 74}, {u'}', 77},
        {u'&', 0},  {u'a', 0},  {QChar(0x00E9), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printCode(table, c.character), c.code) << int(c.character.unicode());
}

// The display view writes the blank's code for the first five and for any
// character outside the table; the printer encodes them all but the last.
TEST_F(PrintSequence, CharactersTheDisplayDoesNotKnow)
{
    const QString input = QStringLiteral(",|'") + QChar(0x00B2) + QChar(0x00B6) + QStringLiteral("&xe");
    const QString centred = centredPrintText(input);
    // Eight characters give a lead of 10 - 4 = 6. Only x and e change, as the sole letters from a
    // to z.
    EXPECT_EQ(centred, blanks(6) + QStringLiteral(",|'") + QChar(0x00B2) + QChar(0x00B6) + QStringLiteral("&XE")
                           + blanks(6));
    const std::array<QString, 4> lines = linesOf(input, CodeForm::OneDigit);
    EXPECT_EQ(lines[0], QStringLiteral("0 0 0 0 0 0 0 0 0 0 OP 01"));
    // Column 2 covers places 6 to 10: the last lead blank and then the first four characters. The
    // pilcrow, the fifth, therefore opens column 3.
    EXPECT_EQ(lines[1], QStringLiteral("0 0 5 7 6 2 6 5 7 0 OP 02"));
    EXPECT_EQ(lines[2], QStringLiteral("7 4 0 0 4 4 1 7 0 0 OP 03"));
    EXPECT_EQ(lines[3], QStringLiteral("0 0 0 0 0 0 0 0 0 0 OP 04"));
    // The preview shows the characters themselves, the ampersand included.
    EXPECT_EQ(printPreview(centred, {false, true, true, true, true, false}), CR + centred);
}

TEST_F(PrintSequence, HelloExample)
{
    const std::array<QString, 4> lines = linesOf(QStringLiteral("HELLO"), CodeForm::OneDigit);
    // HELLO has five characters, so the lead is 7.5 rounded to 8. Column 2 thus holds three
    // blanks, H and E, and column 3 holds L, L, O and two blanks.
    const std::array<QString, 4> expected = {
        QStringLiteral("0 0 0 0 0 0 0 0 0 0 OP 01"),
        QStringLiteral("0 0 0 0 0 0 2 3 1 7 OP 02"),
        QStringLiteral("2 7 2 7 3 2 0 0 0 0 OP 03"),
        QStringLiteral("0 0 0 0 0 0 0 0 0 0 OP 04"),
    };
    EXPECT_EQ(lines, expected);
    const QString joined = expected[0] + u' ' + expected[1] + u' ' + expected[2] + u' ' + expected[3];

    // Each line has 5 * 4 + 5 = 25 characters, so four lines and three separators make 103.
    // Without checks 0 and 5 the blank after the last line remains, giving 104. "OP 00 " and " OP
    // 05" add 6 each, but the trailing blank is trimmed: 109 and 115.
    const struct {
        PrintChecks checks;
        QString sequence;
        int length;
    } cases[] = {
        {{false, true, true, true, true, false}, joined + u' ', 104},
        {{true, true, true, true, true, false}, QStringLiteral("OP 00 ") + joined, 109},
        {{true, true, true, true, true, true}, QStringLiteral("OP 00 ") + joined + QStringLiteral(" OP 05"), 115},
    };
    for (const auto& c : cases) {
        const QString sequence = printSequenceOf(lines, c.checks);
        EXPECT_EQ(sequence, c.sequence);
        EXPECT_EQ(sequence.size(), c.length);
    }

    const QString centred = centredPrintText(QStringLiteral("HELLO"));
    EXPECT_EQ(printPreview(centred, {false, true, true, true, true, false}),
              CR + blanks(8) + QStringLiteral("HELLO") + blanks(7));
    // An unchecked column turns into five blanks in the preview, so the others keep their places;
    // in the sequence below, its line is left out entirely.
    EXPECT_EQ(printPreview(centred, {false, true, true, false, true, false}),
              CR + blanks(8) + QStringLiteral("HE") + blanks(10));
    EXPECT_EQ(printSequenceOf(lines, {false, true, true, false, true, false}),
              expected[0] + u' ' + expected[1] + u' ' + expected[3] + u' ');

    const QString twoDigit = linesOf(QStringLiteral("HELLO"), CodeForm::TwoDigit)[1];
    EXPECT_EQ(twoDigit, QStringLiteral("00 00 00 00 00 00 02 03 01 07 OP 02"));
    // In the two-digit form a line has 5 * 6 + 5 = 35 characters.
    EXPECT_EQ(twoDigit.size(), 35);
}

TEST_F(PrintSequence, EmptyInputGivesBlankColumns)
{
    const std::array<QString, 4> lines = linesOf(QString(), CodeForm::OneDigit);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i], QStringLiteral("0 0 0 0 0 0 0 0 0 0 OP 0") + QChar(u'1' + i));
        EXPECT_EQ(lines[i].size(), 25);
    }
    const std::array<QString, 4> twoDigit = linesOf(QString(), CodeForm::TwoDigit);
    EXPECT_EQ(twoDigit[3], QStringLiteral("00 00 00 00 00 00 00 00 00 00 OP 04"));
    // Checks 0 and 5 have no effect on the preview, which looks only at the four columns. The next
    // case sets just those two and gets blanks even for HELLO.
    EXPECT_EQ(printPreview(centredPrintText(QString()), {true, true, true, true, true, true}), CR + blanks(20));
    EXPECT_EQ(printPreview(centredPrintText(QStringLiteral("HELLO")), {true, false, false, false, false, true}),
              CR + blanks(20));
}

TEST_F(PrintSequence, ComposesEveryCombinationOfTheChecks)
{
    const std::array<QString, 4> lines = {QStringLiteral("a OP 01"), QStringLiteral("b OP 02"),
                                          QStringLiteral("c OP 03"), QStringLiteral("d OP 04")};
    // Trimming happens before "OP 00 " goes in front, so that text keeps its own trailing blank
    // when nothing follows. Check 5 trims again and brings its own leading blank, which gives "OP
    // 00 OP 05" with a single blank between, or " OP 05" when it stands alone.
    const struct {
        PrintChecks checks;
        const char* sequence;
    } cases[] = {
        {{false, true, false, true, false, false}, "a OP 01 c OP 03 "},
        {{true, true, false, true, false, false}, "OP 00 a OP 01 c OP 03"},
        {{false, true, false, true, false, true}, "a OP 01 c OP 03 OP 05"},
        {{true, true, false, true, false, true}, "OP 00 a OP 01 c OP 03 OP 05"},
        {{false, false, false, false, false, false}, ""},
        {{true, false, false, false, false, false}, "OP 00 "},
        {{false, false, false, false, false, true}, " OP 05"},
        {{true, false, false, false, false, true}, "OP 00 OP 05"},
        // The order is 1 to 4 whatever is checked.
        {{false, false, false, false, true, false}, "d OP 04 "},
        {{false, true, true, true, true, false}, "a OP 01 b OP 02 c OP 03 d OP 04 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printSequenceOf(lines, c.checks), QLatin1String(c.sequence)) << c.sequence;
    }
}

TEST_F(PrintSequence, HandEditedLinesGoInAsTheyStand)
{
    // Only blanks are trimmed at the ends; a tab stays, blanks inside stay.
    const std::array<QString, 4> lines = {QStringLiteral("  a  OP 01"), QString(), QStringLiteral("x"),
                                          QStringLiteral("d OP 04\t ")};
    // The empty second line still adds its separator, which makes two blanks before x. Trimming
    // from the right stops at the tab, so the tab survives in front of " OP 05". In the last row
    // only the empty line is chosen; its separator is trimmed away and nothing remains between the
    // two ends.
    const struct {
        PrintChecks checks;
        QString sequence;
    } cases[] = {
        {{false, true, true, true, true, false}, QStringLiteral("  a  OP 01  x d OP 04\t  ")},
        {{true, true, true, true, true, false}, QStringLiteral("OP 00 a  OP 01  x d OP 04\t")},
        {{false, true, true, true, true, true}, QStringLiteral("a  OP 01  x d OP 04\t OP 05")},
        {{true, false, true, false, false, true}, QStringLiteral("OP 00 OP 05")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printSequenceOf(lines, c.checks), c.sequence);
}

} // namespace
