/*
 * Checks the way from a character to its code pair and from there to a glyph slot. The first test
 * reads each pair back through a filled CodeTable, so the two lookups must agree on where a
 * character stands. The others give fixed inputs with their expected pairs, and send codes through
 * codePairOf and glyphSlotOf to see that the second undoes the first.
 */
#include "codes/codage.h"
#include "codes/code_table.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Codage, EveryKnownCharacterGivesItsTableCell)
{
    CodeTable table;
    // The table must be filled before the loop reads it, or its cells hold null characters.
    OP_init(table);
    const QString known = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.+*$@()\\%/=#?:!^{}");
    ASSERT_EQ(known.size(), 55);
    for (const QChar c : known) {
        const QString pair = Codage(QString(c));
        ASSERT_EQ(pair.size(), 6) << int(c.unicode());
        EXPECT_EQ(pair.at(0), u'0');
        EXPECT_EQ(pair.at(2), u' ');
        EXPECT_EQ(pair.at(3), u'0');
        EXPECT_EQ(pair.at(5), u' ');
        // Positions 1 and 4 are the digits that vary: "01 03 " gives 1 and 3, the cell of A.
        EXPECT_EQ(table.cellForDigits(pair.at(1), pair.at(4)), QString(c)) << int(c.unicode());
    }
}

TEST(Codage, FollowsTheLookupRules)
{
    // Only blanks are trimmed: "\tA" stays two characters long and so gives the blank's pair. x
    // and e are upper-cased before the search, so they get the pairs of X and E and not those of
    // their own cells, 50 and 54.
    const struct {
        QString input;
        const char* pair;
    } cases[] = {
        {QStringLiteral("A"), "01 03 "},
        {QStringLiteral("a"), "01 03 "},
        {QStringLiteral("z"), "04 06 "},
        {QStringLiteral(" A"), "01 03 "},
        {QStringLiteral("A "), "01 03 "},
        {QStringLiteral("  A  "), "01 03 "},
        {QString(), "00 00 "},
        {QStringLiteral(" "), "00 00 "},
        {QStringLiteral("AB"), "00 00 "},
        {QStringLiteral("\t"), "00 00 "},
        {QStringLiteral("\tA"), "00 00 "},
        {QStringLiteral("A\n"), "00 00 "},
        {QStringLiteral("^"), "07 05 "},
        {QStringLiteral("@"), "05 03 "},
        {QStringLiteral("&"), "00 00 "},
        {QString(QChar(0x00E9)), "00 00 "},
        // The nine cells it does not know.
        {QStringLiteral("x"), "04 04 "},
        {QStringLiteral("e"), "01 07 "},
        {QStringLiteral(","), "00 00 "},
        {QStringLiteral("|"), "00 00 "},
        {QStringLiteral("'"), "00 00 "},
        {QString(QChar(0x00B2)), "00 00 "},
        {QString(QChar(0x00B6)), "00 00 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Codage(c.input), QLatin1String(c.pair)) << c.input.toStdString();
}

TEST(Codage, LeavesItsArgumentAlone)
{
    const QString lett = QStringLiteral(" a ");
    EXPECT_EQ(Codage(lett), QStringLiteral("01 03 "));
    EXPECT_EQ(lett, QStringLiteral(" a "));
}

TEST(Codage, CodePairOfACode)
{
    // Code 57 is the comma's cell, which Codage does not know; codePairOf formats it all the same,
    // as it checks only the digits.
    const struct {
        int code;
        const char* pair;
    } cases[] = {{0, "00 00 "}, {1, "00 01 "}, {10, "01 00 "}, {13, "01 03 "}, {57, "05 07 "}, {70, "07 00 "}, {77, "07 07 "}};
    for (const auto& c : cases) {
        EXPECT_EQ(codePairOf(c.code), QLatin1String(c.pair)) << c.code;
        EXPECT_EQ(glyphSlotOf(codePairOf(c.code)), c.code) << c.code;
    }
}

TEST(Codage, GlyphSlotOfAPair)
{
    EXPECT_EQ(glyphSlotOf(QStringLiteral("02 03 ")), 23);
    EXPECT_EQ(glyphSlotOf(QStringLiteral("00 00 ")), 0);
    EXPECT_EQ(glyphSlotOf(QStringLiteral("07 07 ")), 77);
}

} // namespace
