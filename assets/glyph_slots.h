#pragma once

#include <array>

// The slots of the built-in glyph set, ascending: the 56 codes that Codage can
// give and slot 96. Shared by the drawing program and the picture accessors,
// so the files drawn and the files looked up cannot drift apart.
inline constexpr std::array<int, 57> BuiltinGlyphSlots = {
    0,  1,  2,  3,  4,  5,  6,  7,                 // blank, 0 to 6
    10, 11, 12, 13, 14, 15, 16, 17,                // 7 8 9 A B C D E
    20, 21, 22, 23, 24, 25, 26, 27,                // - F G H I J K L
    30, 31, 32, 33, 34, 35, 36, 37,                // M N O P Q R S T
    40, 41, 42, 43, 44, 45, 46, 47,                // . U V W X Y Z +
    51, 52, 53, 55, 56,                            // * $ @ ( )
    60, 61, 63, 64, 67,                            // \ % / = #
    71, 72, 73, 75, 76, 77,                        // ? : ! ^ { }
    96,                                            // the closed question mark
};
