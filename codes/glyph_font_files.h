#pragma once

#include "codes/character_facts.h"

#include <array>
#include <cstddef>

// The files of a glyph font and the glyph slot each one fills, in the order a
// font is loaded. The font reader, start-up (which takes the letters' slots
// from here) and the drawing program of the sample font all go by this one table.
namespace GlyphFontFiles {

struct File {
    std::array<char, 7> name;  // "0.bmp", "26.bmp", "d7.bmp": no leading zeros
    int slot;                  // the glyph slot it fills
    int letter;                // 1 to 26 for A to Z, whose file fills LetterSlots(letter); 0 for the others
};

// The files named by their codes: "47.bmp" to "77.bmp", where a glyph slot is.
inline constexpr int FirstNamedByCode = 47;
inline constexpr int LastNamedByCode = 77;

// The signs numbered on from the letters, "27.bmp" to "31.bmp". The first three
// have files named by their codes as well; these, loaded last, win.
inline constexpr char16_t SignsAfterLetters[] = u"?!*-.";

namespace detail {

constexpr File file(char prefix, int number, int slot, int letter = 0)
{
    File f{{}, slot, letter};
    std::size_t at = 0;
    if (prefix != 0)
        f.name[at++] = prefix;
    if (number >= 10)
        f.name[at++] = char('0' + number / 10);
    f.name[at++] = char('0' + number % 10);
    for (const char* c = ".bmp"; *c != 0; ++c)
        f.name[at++] = *c;
    return f;
}

inline constexpr std::size_t NamedByCodeCount = [] {
    std::size_t count = 0;
    for (int code = FirstNamedByCode; code <= LastNamedByCode; ++code)
        count += CharacterFacts::isGlyphSlot(code) ? 1 : 0;
    return count;
}();

inline constexpr std::size_t SignCount = std::size(SignsAfterLetters) - 1;

} // namespace detail

inline constexpr std::size_t Count = 1 + 26 + detail::NamedByCodeCount + 10 + detail::SignCount;

// "0.bmp" for the blank first: a folder without it is no font. Then the
// letters by alphabet position, the codes 47 to 77, the digits as "d0.bmp" to
// "d9.bmp", and the five signs.
inline constexpr std::array<File, Count> All = [] {
    using CharacterFacts::codeOf;
    std::array<File, Count> files{};
    std::size_t next = 0;
    files[next++] = detail::file(0, 0, codeOf(u' '));
    for (int letter = 1; letter <= 26; ++letter)
        files[next++] = detail::file(0, letter, CharacterFacts::LetterCodes[std::size_t(letter - 1)], letter);
    for (int code = FirstNamedByCode; code <= LastNamedByCode; ++code) {
        if (CharacterFacts::isGlyphSlot(code))
            files[next++] = detail::file(0, code, code);
    }
    for (int digit = 0; digit <= 9; ++digit)
        files[next++] = detail::file('d', digit, codeOf(char16_t(u'0' + digit)));
    for (std::size_t i = 0; i < detail::SignCount; ++i)
        files[next++] = detail::file(0, 27 + int(i), codeOf(SignsAfterLetters[i]));
    return files;
}();

static_assert(All.front().slot == 0 && All.front().name[0] == '0' && All.front().name[1] == '.');

} // namespace GlyphFontFiles
