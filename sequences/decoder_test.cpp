#include "sequences/decoder.h"

#include "common/remove_all.h"
#include "codes/codage.h"
#include "sequences/display_sequence.h"
#include "sequences/print_sequence.h"
#include "platform/text.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

TEST(NormaliseKeyText, WritesKeysAndOpGroupsAsTokens)
{
    const struct {
        QString keys;
        const char* normalised;
    } cases[] = {
        {QString(), "   "},
        {QStringLiteral("   "), "   "},
        {QStringLiteral("1 3 OP 01"), "1 3 OP 01   "},
        {QStringLiteral("  13op01  "), "1 3 OP 01   "},
        {QStringLiteral("1 3\r\no\np 0\r1"), "1 3 OP 01   "},
        // An O near the end is no OP group; the 1 after it is a key.
        {QStringLiteral("1 3 OP1"), "1 3 1   "},
        {QStringLiteral("OP 1 2"), "OP 12   "},
        {QStringLiteral("O12"), "1 2   "},
        {QStringLiteral("O"), "   "},
        // An OP group takes the two characters after the O and the next one whatever they are.
        {QStringLiteral("OP 5 1 3"), "OP 51 3   "},
        {QStringLiteral("OOOO"), "OO OO   "},
        {QStringLiteral("OX-13"), "OX -1 3   "},
        {QStringLiteral("O\t12"), "O\t 12   "},
        // Letters and signs outside OP groups are dropped, and white space but blanks.
        {QStringLiteral("A1B3"), "1 3   "},
        {QStringLiteral("\t1+2=3."), "1 2 3   "},
        {QString(QChar(0x00B2)) + QStringLiteral("4"), "4   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normaliseKeyText(c.keys), QLatin1String(c.normalised)) << c.keys.toStdString();
}

// The keys are read from the text trimmed, upper-cased and rid of carriage
// returns, line feeds and blanks, in that order: a text already made so
// normalises the same.
TEST(NormaliseKeyText, ReadsTheKeysAsTheRemovalsLeaveThem)
{
    std::mt19937 random(1983);
    const QString alphabet = QStringLiteral("oOpPx0123489 \r\n\t-.");
    for (int round = 0; round < 5000; ++round) {
        QString text;
        const int length = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < length; ++i)
            text.append(alphabet.at(std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(random)));
        QString keys = upperAsciiLetters(trimBlanks(text));
        keys = RemoveAll(keys, QStringLiteral("\r"), 1);
        keys = RemoveAll(keys, QStringLiteral("\n"), 1);
        keys = RemoveAll(keys, QStringLiteral(" "), 1);
        ASSERT_EQ(normaliseKeyText(text), normaliseKeyText(keys)) << text.toStdString();
    }
}

class Decoder : public ::testing::Test {
protected:
    void SetUp() override { OP_init(table); }

    QString decode(const QString& keys) const { return decodedLine(decodeColumns(table, normaliseKeyText(keys))); }

    CodeTable table;
};

TEST_F(Decoder, DecodesKeySequences)
{
    const struct {
        const char* keys;
        QString line;
    } cases[] = {
        {"", blanks(20)},
        {"1 3 OP 01", blanks(4) + QStringLiteral("A") + blanks(15)},
        {"1 3 OP 04", blanks(19) + QStringLiteral("A")},
        // The second OP finds nothing gathered and takes the previous column.
        {"1 3 OP 01 OP 02", blanks(4) + QStringLiteral("A") + blanks(4) + QStringLiteral("A") + blanks(10)},
        {"1 3 OP 01 OP 02 OP 04", blanks(4) + QStringLiteral("A") + blanks(4) + QStringLiteral("A") + blanks(9)
                                      + QStringLiteral("A")},
        {"OP 02", blanks(20)},
        {"OP 02 1 3 OP 03", blanks(14) + QStringLiteral("A") + blanks(5)},
        // The 5 takes the OP as its partner; the 01 then takes an empty item.
        {"1 3 5 OP 01", blanks(20)},
        // OP numbers other than 1 to 4 leave the gathered text for the next column.
        {"1 3 OP 05 1 4 OP 01", blanks(3) + QStringLiteral("AB") + blanks(15)},
        {"1 3 OP 00 1 4 OP 55 1 5 OP 02", blanks(7) + QStringLiteral("ABC") + blanks(10)},
        {"1 3 OP 12 OP 99 1 4 OP 01", blanks(3) + QStringLiteral("AB") + blanks(15)},
        {"1 3 1 4 1 5 1 6 1 7 2 1 OP 01", QStringLiteral("ABCDE") + blanks(15)},
        {"1 3 OP 01 1 4 OP 01", blanks(4) + QStringLiteral("B") + blanks(15)},
        // The two-digit form reads every digit as a key: codes 01 and 03.
        {"01 03 OP 01", blanks(3) + QStringLiteral("02") + blanks(15)},
        {"1 3\r\n1 4\r\nop 0\r\n3\n", blanks(13) + QStringLiteral("AB") + blanks(5)},
        {"1 3 op 01 OP1", blanks(4) + QStringLiteral("A") + blanks(15)},
        // OP 51 is passed over, the 3 is a key.
        {"OP 5 1 3", blanks(20)},
        {"OP 5 1 3 4 OP 01", blanks(4) + QStringLiteral("Q") + blanks(15)},
        {"A1B3 OP 01", blanks(4) + QStringLiteral("A") + blanks(15)},
        {"OX-13", blanks(20)},
        // A minus sign makes no number: OP -1 changes nothing.
        {"1 3 OP-1 3 4 OP 02", blanks(8) + QStringLiteral("AQ") + blanks(10)},
        {"1 3 OP.1 OP+2 OP 03", blanks(14) + QStringLiteral("A") + blanks(5)},
        // Numbers from 8 up go alone, or with the row that took them as a partner.
        {"8 9 1 3 OP 01", blanks(4) + QStringLiteral("A") + blanks(15)},
        {"1 8 3 OP 01", blanks(20)},
        {"1 8 1 3 OP 01", blanks(4) + QStringLiteral("A") + blanks(15)},
        // Every code of the table, the row read first.
        {"5 7 6 2 6 5 7 0 7 4 OP 03 5 0 6 6 5 4 0 0 OP 04",
         blanks(10) + QStringLiteral(",|'") + QChar(0x00B2) + QChar(0x00B6) + QStringLiteral(" xxe ")},
    };
    for (const auto& c : cases) {
        const QString line = decode(QLatin1String(c.keys));
        EXPECT_EQ(line, c.line) << c.keys;
        EXPECT_EQ(line.size(), 20);
    }
}

TEST_F(Decoder, ColumnsAreFittedToFive)
{
    const std::array<QString, 4> columns = decodeColumns(
        table, normaliseKeyText(QStringLiteral("1 3 1 4 1 5 1 6 1 7 2 1 2 2 OP 02 3 2 OP 03 OP 01")));
    const std::array<QString, 4> expected = {QStringLiteral("    O"), QStringLiteral("ABCDE"),
                                             QStringLiteral("    O"), blanks(5)};
    EXPECT_EQ(columns, expected);

    EXPECT_EQ(fitColumn(QString()), blanks(5));
    EXPECT_EQ(fitColumn(QStringLiteral("AB")), QStringLiteral("   AB"));
    EXPECT_EQ(fitColumn(QStringLiteral("ABCDE")), QStringLiteral("ABCDE"));
    EXPECT_EQ(fitColumn(QStringLiteral("ABCDEFG")), QStringLiteral("ABCDE"));
    EXPECT_EQ(decodedLine({QStringLiteral("AB"), QStringLiteral("CDEFGH"), QString(), QStringLiteral("I")}),
              QStringLiteral("   ABCDEFG") + blanks(9) + QStringLiteral("I"));
}

TEST_F(Decoder, TokensAreTheTextsBeforeEachBlank)
{
    const struct {
        const char* text;
        QString line;
    } cases[] = {
        {"01 03 OP 01 ", blanks(4) + QStringLiteral("A") + blanks(15)},
        // The part behind the last blank is no token.
        {"01 03 OP 01", blanks(20)},
        // A token of digits is read as its decimal value.
        {"0001 003 OP 0001 ", blanks(4) + QStringLiteral("A") + blanks(15)},
        {"1 3 OP 1 ", blanks(4) + QStringLiteral("A") + blanks(15)},
        {"01 03 OP 99999999999999999999 OP 02 ", blanks(9) + QStringLiteral("A") + blanks(10)},
        {"01  03 OP 01   ", blanks(20)},
        {"   ", blanks(20)},
        {"", blanks(20)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodedLine(decodeColumns(table, QLatin1String(c.text))), c.line) << c.text;
}

TEST_F(Decoder, HelloPrintSequenceStepByStep)
{
    const QString centred = centredPrintText(QStringLiteral("HELLO"));
    std::array<QString, 4> lines;
    for (int i = 1; i <= 4; ++i)
        lines[i - 1] = columnLine(table, centred, i, CodeForm::OneDigit);
    const QString sequence = printSequenceOf(lines, {false, true, true, true, true, false});

    const QString normalised = normaliseKeyText(sequence);
    EXPECT_EQ(normalised, QStringLiteral("0 0 0 0 0 0 0 0 0 0 OP 01 0 0 0 0 0 0 2 3 1 7 OP 02 "
                                         "2 7 2 7 3 2 0 0 0 0 OP 03 0 0 0 0 0 0 0 0 0 0 OP 04   "));
    const std::array<QString, 4> columns = decodeColumns(table, normalised);
    const std::array<QString, 4> expected = {blanks(5), QStringLiteral("   HE"), QStringLiteral("LLO  "), blanks(5)};
    EXPECT_EQ(columns, expected);
    EXPECT_EQ(decodedLine(columns), blanks(8) + QStringLiteral("HELLO") + blanks(7));
}

// What the printer view makes, the decoder reads back: the centred text, with
// a character outside the table printed and read as the blank.
TEST_F(Decoder, PrintSequencesRoundTrip)
{
    const struct {
        QString text;
        QString line;
    } cases[] = {
        {QStringLiteral("HELLO"), blanks(8) + QStringLiteral("HELLO") + blanks(7)},
        {QString(), blanks(20)},
        {QStringLiteral("a"), blanks(10) + QStringLiteral("A") + blanks(9)},
        {QStringLiteral("ti-59 pc100"), blanks(4) + QStringLiteral("TI-59 PC100") + blanks(5)},
        {QStringLiteral("x=(a+b)/2"), blanks(6) + QStringLiteral("X=(A+B)/2") + blanks(5)},
        {QStringLiteral("a&b"), blanks(8) + QStringLiteral("A B") + blanks(9)},
        {QStringLiteral(",|'") + QChar(0x00B2) + QChar(0x00B6), blanks(8) + QStringLiteral(",|'") + QChar(0x00B2)
                                                                   + QChar(0x00B6) + blanks(7)},
        {QStringLiteral("hello world 1234567"), QStringLiteral(" HELLO WORLD 1234567")},
        {QStringLiteral("!\"#$%&'()*+,-./:;<=>"), QStringLiteral("! #$% '()*+,-./:  = ")},
        {QStringLiteral("  {?^}\\@  "), blanks(5) + QStringLiteral("  {?^}\\@") + blanks(7)},
    };
    const PrintChecks checkSets[] = {
        {false, true, true, true, true, false},
        {true, true, true, true, true, false},
        {true, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        const QString centred = centredPrintText(c.text);
        std::array<QString, 4> lines;
        for (int i = 1; i <= 4; ++i)
            lines[i - 1] = columnLine(table, centred, i, CodeForm::OneDigit);
        for (const PrintChecks& checks : checkSets)
            EXPECT_EQ(decode(printSequenceOf(lines, checks)), c.line) << c.text.toStdString();
        const QString CRLF = QStringLiteral("\r\n");
        // Pasted with one column line to a row, as the user copies them.
        EXPECT_EQ(decode(lines[0] + CRLF + lines[1] + CRLF + lines[2] + CRLF + lines[3] + CRLF), c.line)
            << c.text.toStdString();
        // Columns left out come back as blanks.
        EXPECT_EQ(decode(printSequenceOf(lines, {false, false, true, false, true, false})),
                  blanks(5) + c.line.mid(5, 5) + blanks(5) + c.line.mid(15, 5))
            << c.text.toStdString();
    }
}

// A display sequence fills columns 3 and 4, whose characters the display
// preview shows.
TEST_F(Decoder, DisplaySequencesFillColumnsThreeAndFour)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"hello", "HELLO     "},
        {"abcdefghij", "ABCDEFGHIJ"},
        {" 0123 -.+*", " 0123 -.+*"},
        {"&,x", "  X       "},
        {"", "          "},
    };
    for (const auto& c : cases) {
        const QString sequence = displaySequence(paddedDisplayText(QLatin1String(c.text)), CodeForm::OneDigit);
        const std::array<QString, 4> columns = decodeColumns(table, normaliseKeyText(sequence));
        EXPECT_EQ(columns[0], blanks(5)) << c.text;
        EXPECT_EQ(columns[1], blanks(5)) << c.text;
        EXPECT_EQ(columns[2] + columns[3], QLatin1String(c.shown)) << c.text;
    }
}

// The decoded line may hold characters without a glyph; the display preview
// gives them the blank glyph, and the lower-case x and e those of X and E.
TEST_F(Decoder, DisplayPreviewOfCharactersWithoutAGlyph)
{
    const std::array<QString, 4> columns =
        decodeColumns(table, normaliseKeyText(QStringLiteral("5 7 6 2 6 5 7 0 7 4 OP 03 5 0 6 6 5 4 1 3 OP 04")));
    const QString shown = columns[2] + columns[3];
    const int glyphSlots[10] = {0, 0, 0, 0, 0, 0, 44, 44, 17, 13};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(glyphSlotOf(Codage(shown.mid(i, 1))), glyphSlots[i]) << i;
    EXPECT_EQ(shown, QStringLiteral(",|'") + QChar(0x00B2) + QChar(0x00B6) + QStringLiteral(" xxeA"));
}

} // namespace

