// Prints the glyph slots as a CMake list ("0;1;...;96"): the build runs this
// while it configures, so that the glyph pictures it embeds are those of the
// one character table and no list of its own.

#include "codes/character_facts.h"

#include <cstdio>

int main()
{
    const char* separator = "";
    for (int slot : CharacterFacts::GlyphSlots) {
        std::printf("%s%d", separator, slot);
        separator = ";";
    }
    return 0;
}
