#pragma once

#include <array>
#include <cstddef>

// The printer's character table and what follows from it, worked out by the
// compiler: the characters Codage knows, the glyph slots, the chart cells that
// are hatched and the slots of the letters. Written in the standard library
// alone, so that the build can run it before anything else is compiled.
namespace CharacterFacts {

inline constexpr int Rows = 8;
inline constexpr int Columns = 8;
inline constexpr int Cells = Rows * Columns;

// Row by row, column 0 to 7. U+00B2 and U+00B6 are the two cells outside ASCII.
inline constexpr char16_t TableText[] =
    u" 0123456"
    u"789ABCDE"
    u"-FGHIJKL"
    u"MNOPQRST"
    u".UVWXYZ+"
    u"x*$@e(),"
    u"\\%|/='x#"
    u"\u00B2?:!\u00B6^{}";

static_assert(std::size(TableText) == Cells + 1);

// A cell (numbered row by row) has the code row * 10 + column.
constexpr int codeOfCell(int cell)
{
    return cell / Columns * 10 + cell % Columns;
}

// The code of the first cell that holds the character, row by row; -1 when
// no cell does. Lower-case x is found at 50, not 66.
constexpr int codeOf(char16_t character)
{
    for (int cell = 0; cell < Cells; ++cell) {
        if (TableText[cell] == character)
            return codeOfCell(cell);
    }
    return -1;
}

// The table's characters that Codage leaves out. It upper-cases first, so x
// and e take the codes of X and E; the others give the blank's code, as any
// text it does not know does.
inline constexpr char16_t NotKnownToCodage[] = u" xe,|'\u00B2\u00B6";

constexpr bool isKnownToCodage(char16_t character)
{
    for (std::size_t i = 0; i + 1 < std::size(NotKnownToCodage); ++i) {
        if (NotKnownToCodage[i] == character)
            return false;
    }
    return true;
}

struct KnownCharacter {
    char16_t character;
    int code;
};

inline constexpr std::size_t KnownCount = [] {
    std::size_t count = 0;
    for (int cell = 0; cell < Cells; ++cell)
        count += isKnownToCodage(TableText[cell]) ? 1 : 0;
    return count;
}();

// The characters Codage knows with their codes, in code order.
inline constexpr std::array<KnownCharacter, KnownCount> KnownCharacters = [] {
    std::array<KnownCharacter, KnownCount> known{};
    std::size_t next = 0;
    for (int cell = 0; cell < Cells; ++cell) {
        if (isKnownToCodage(TableText[cell]))
            known[next++] = {TableText[cell], codeOfCell(cell)};
    }
    return known;
}();

static_assert(KnownCount == 55);

// A slot that holds a glyph no code reads.
inline constexpr int UnreadGlyphSlot = 96;

// The glyph slots, ascending: every code Codage can give (the blank's, which it
// gives for what it does not know, and the known characters') and the unread slot.
inline constexpr std::array<int, KnownCount + 2> GlyphSlots = [] {
    std::array<int, KnownCount + 2> list{};
    list[0] = codeOf(u' ');
    for (std::size_t i = 0; i < KnownCount; ++i)
        list[i + 1] = KnownCharacters[i].code;
    list[KnownCount + 1] = UnreadGlyphSlot;
    return list;
}();

static_assert(GlyphSlots.size() == 57);

constexpr bool isGlyphSlot(int slot)
{
    for (int s : GlyphSlots) {
        if (s == slot)
            return true;
    }
    return false;
}

inline constexpr std::size_t HatchedCount = [] {
    std::size_t count = 0;
    for (int cell = 0; cell < Cells; ++cell)
        count += isGlyphSlot(codeOfCell(cell)) ? 0 : 1;
    return count;
}();

// The printable cells that Codage does not know: the display has no glyph for
// them, and the charts of the views that use Codage hatch them. Ascending.
inline constexpr std::array<int, HatchedCount> HatchedCodes = [] {
    std::array<int, HatchedCount> codes{};
    std::size_t next = 0;
    for (int cell = 0; cell < Cells; ++cell) {
        if (!isGlyphSlot(codeOfCell(cell)))
            codes[next++] = codeOfCell(cell);
    }
    return codes;
}();

static_assert(HatchedCount == 8);

constexpr bool isHatched(int code)
{
    for (int h : HatchedCodes) {
        if (h == code)
            return true;
    }
    return false;
}

// The glyph slot of each letter A to Z: its code.
inline constexpr std::array<int, 26> LetterCodes = [] {
    std::array<int, 26> codes{};
    for (int i = 0; i < 26; ++i)
        codes[std::size_t(i)] = codeOf(char16_t(u'A' + i));
    return codes;
}();

} // namespace CharacterFacts
