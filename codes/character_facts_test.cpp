/*
 * Compares the lists that the compiler works out from the character table with lists written out
 * by hand, so a change to the table or its filter shows here. The first three tests follow the
 * derivation: the known characters, the glyph slots built from them, and the cells left over as
 * hatched. The last two cover the letters' codes and the search behind them.
 */
#include "codes/character_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace CharacterFacts;

TEST(CharacterFacts, CodageKnowsTheFiftyFiveCharactersInCodeOrder)
{
    const std::u16string characters = u"0123456789ABCDE-FGHIJKLMNOPQRST.UVWXYZ+*$@()\\%/=#?:!^{}";
    const std::vector<int> codes = {
        1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23,
        24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 46,
        47, 51, 52, 53, 55, 56, 60, 61, 63, 64, 67, 71, 72, 73, 75, 76, 77};
    // A wrong length must stop the test here, as the loop reads index 54 of all three lists.
    ASSERT_EQ(characters.size(), 55u);
    ASSERT_EQ(codes.size(), 55u);
    ASSERT_EQ(KnownCharacters.size(), 55u);
    for (std::size_t i = 0; i < 55; ++i) {
        EXPECT_EQ(KnownCharacters[i].character, characters[i]) << i;
        EXPECT_EQ(KnownCharacters[i].code, codes[i]) << i;
    }
}

TEST(CharacterFacts, GlyphSlotsAreTheCodesCodageGivesAndSlot96)
{
    const std::vector<int> expected = {
        0,  1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23,
        24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 46, 47,
        51, 52, 53, 55, 56, 60, 61, 63, 64, 67, 71, 72, 73, 75, 76, 77, 96};
    EXPECT_EQ(std::vector<int>(GlyphSlots.begin(), GlyphSlots.end()), expected);
    // The range also passes over numbers that are no cell, such as 8 and 18, and runs beyond slot
    // 96.
    for (int slot = -1; slot <= 100; ++slot) {
        const bool listed = std::find(expected.begin(), expected.end(), slot) != expected.end();
        EXPECT_EQ(isGlyphSlot(slot), listed) << slot;
    }
}

TEST(CharacterFacts, HatchedCellsArePrintableCellsWithoutGlyph)
{
    // 64 cells less the 55 known characters and the blank leave these 8; x accounts for two of
    // them, 50 and 66.
    const std::vector<int> expected = {50, 54, 57, 62, 65, 66, 70, 74};
    EXPECT_EQ(std::vector<int>(HatchedCodes.begin(), HatchedCodes.end()), expected);
    for (int code = 0; code <= 77; ++code) {
        const bool listed = std::find(expected.begin(), expected.end(), code) != expected.end();
        EXPECT_EQ(isHatched(code), listed) << code;
    }
}

TEST(CharacterFacts, LettersHaveTheirCodesAsSlots)
{
    // E has 17 and F has 21: no column goes past 7, and the hyphen takes 20.
    const std::vector<int> expected = {13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 30,
                                       31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46};
    EXPECT_EQ(std::vector<int>(LetterCodes.begin(), LetterCodes.end()), expected);
}

TEST(CharacterFacts, SearchGivesTheFirstCell)
{
    // The comparison is exact: A has a code, but a is in no cell and gives -1.
    const std::pair<char16_t, int> cases[] = {
        {u' ', 0}, {u'0', 1}, {u'9', 12}, {u'-', 20}, {u'x', 50}, {u'X', 44}, {u'e', 54}, {u'E', 17},
        {u'\u00B2', 70}, {u'\u00B6', 74}, {u'}', 77}, {u'&', -1}, {u'a', -1}, {u'\u00E9', -1},
    };
    for (const auto& [character, code] : cases)
        EXPECT_EQ(codeOf(character), code) << int(character);
}

} // namespace
