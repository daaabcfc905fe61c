/*
 * Checks the table's contents and its three ways of reading: by row and column, by two digit
 * characters, and by searching for a character. Most tests start from filledTable(), since a table
 * holds nothing useful before OP_init has run; one test looks at the unfilled state itself.
 */
#include "codes/code_table.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

CodeTable filledTable()
{
    CodeTable table;
    OP_init(table);
    return table;
}

TEST(CodeTable, HoldsTheTableRowByRow)
{
    const CodeTable table = filledTable();
    const QString expected[8] = {
        QStringLiteral(" 0123456"), QStringLiteral("789ABCDE"), QStringLiteral("-FGHIJKL"),
        QStringLiteral("MNOPQRST"), QStringLiteral(".UVWXYZ+"), QStringLiteral("x*$@e(),"),
        QStringLiteral("\\%|/='x#"), QString::fromUtf8("²?:!¶^{}"),
    };
    for (int row = 0; row < 8; ++row) {
        // The last row comes from UTF-8, where two of its characters take two bytes each; the
        // length shows that they were decoded to one character apiece.
        ASSERT_EQ(expected[row].size(), 8);
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(table.cell(row, column), expected[row].mid(column, 1)) << row << column;
    }
    EXPECT_EQ(table.cell(0, 0), QStringLiteral(" "));
    // The two characters outside ASCII once more by number, whatever the encoding of this source
    // file.
    EXPECT_EQ(table.cell(7, 0), QString(QChar(0x00B2)));
    EXPECT_EQ(table.cell(7, 4), QString(QChar(0x00B6)));
}

TEST(CodeTable, IsEmptyUntilFilledAndRefillingChangesNothing)
{
    CodeTable table;
    EXPECT_FALSE(table.isFilled());
    OP_init(table);
    // Row 5, column 3 is code 53, the @ sign; one cell stands for the table here.
    const QString before = table.cell(5, 3);
    OP_init(table);
    EXPECT_TRUE(table.isFilled());
    EXPECT_EQ(table.cell(5, 3), before);
    EXPECT_EQ(before, QStringLiteral("@"));
}

TEST(CodeTable, SearchFindsTheFirstEqualCellExactly)
{
    const CodeTable table = filledTable();
    const struct {
        QChar character;
        int code;
    } cases[] = {
        {u'x', 50}, {u'X', 44}, {u'e', 54}, {u'E', 17}, {u' ', 0}, {u'0', 1}, {u'9', 12},
        {u'}', 77}, {QChar(0x00B2), 70}, {QChar(0x00B6), 74}, {u'|', 62}, {u'\'', 65},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.codeOf(c.character), c.code) << int(c.character.unicode());
    // A character in no cell gives an empty optional. There is no upper-casing: a is not found,
    // though A is.
    EXPECT_FALSE(table.codeOf(u'&').has_value());
    EXPECT_FALSE(table.codeOf(u'a').has_value());
    EXPECT_FALSE(table.codeOf(QChar(0x00E9)).has_value());
}

TEST(CodeTable, ReadsByCodeDigitsOnlyBelowEight)
{
    const CodeTable table = filledTable();
    EXPECT_EQ(table.cellForDigits(u'2', u'3'), QStringLiteral("H"));
    EXPECT_EQ(table.cellForDigits(u'0', u'0'), QStringLiteral(" "));
    EXPECT_EQ(table.cellForDigits(u'6', u'6'), QStringLiteral("x"));
    // 8 and 9 lie just above the accepted range, the hyphen and the full stop just below it; the
    // pairs put a bad character in the row, in the column and in both.
    for (const auto& [r, c] : {std::pair{u'0', u'8'}, {u'1', u'8'}, {u'8', u'0'}, {u'9', u'9'},
                               {u'-', u'1'}, {u'1', u'.'}})
        EXPECT_FALSE(table.cellForDigits(r, c).has_value()) << int(r) << int(c);
}

} // namespace
