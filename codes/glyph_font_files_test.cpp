/*
 * Compares the compile-time table of font files, entry by entry, with a list written out by hand:
 * name, slot and letter number. The position counts too, because several slots appear twice and
 * the file loaded last wins.
 */
#include "codes/glyph_font_files.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

TEST(GlyphFontFiles, NameTheirSlotsInLoadingOrder)
{
    const struct {
        const char* name;
        int slot;
        int letter;
    } expected[] = {
        {"0.bmp", 0, 0},
        {"1.bmp", 13, 1}, {"2.bmp", 14, 2}, {"3.bmp", 15, 3}, {"4.bmp", 16, 4}, {"5.bmp", 17, 5},
        {"6.bmp", 21, 6}, {"7.bmp", 22, 7}, {"8.bmp", 23, 8}, {"9.bmp", 24, 9}, {"10.bmp", 25, 10},
        {"11.bmp", 26, 11}, {"12.bmp", 27, 12}, {"13.bmp", 30, 13}, {"14.bmp", 31, 14}, {"15.bmp", 32, 15},
        {"16.bmp", 33, 16}, {"17.bmp", 34, 17}, {"18.bmp", 35, 18}, {"19.bmp", 36, 19}, {"20.bmp", 37, 20},
        {"21.bmp", 41, 21}, {"22.bmp", 42, 22}, {"23.bmp", 43, 23}, {"24.bmp", 44, 24}, {"25.bmp", 45, 25},
        {"26.bmp", 46, 26},
        {"47.bmp", 47, 0}, {"51.bmp", 51, 0}, {"52.bmp", 52, 0}, {"53.bmp", 53, 0}, {"55.bmp", 55, 0},
        {"56.bmp", 56, 0}, {"60.bmp", 60, 0}, {"61.bmp", 61, 0}, {"63.bmp", 63, 0}, {"64.bmp", 64, 0},
        {"67.bmp", 67, 0}, {"71.bmp", 71, 0}, {"72.bmp", 72, 0}, {"73.bmp", 73, 0}, {"75.bmp", 75, 0},
        {"76.bmp", 76, 0}, {"77.bmp", 77, 0},
        {"d0.bmp", 1, 0}, {"d1.bmp", 2, 0}, {"d2.bmp", 3, 0}, {"d3.bmp", 4, 0}, {"d4.bmp", 5, 0},
        {"d5.bmp", 6, 0}, {"d6.bmp", 7, 0}, {"d7.bmp", 10, 0}, {"d8.bmp", 11, 0}, {"d9.bmp", 12, 0},
        {"27.bmp", 71, 0}, {"28.bmp", 73, 0}, {"29.bmp", 51, 0}, {"30.bmp", 20, 0}, {"31.bmp", 40, 0},
    };
    // 1 blank, 26 letters, 17 codes, 10 digits and 5 signs make 59 entries.
    ASSERT_EQ(GlyphFontFiles::All.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const GlyphFontFiles::File& file = GlyphFontFiles::All[i];
        // The longest names have six characters, so the seventh element stays zero and ends the
        // text.
        EXPECT_EQ(std::string(file.name.data()), expected[i].name) << i;
        EXPECT_EQ(file.slot, expected[i].slot) << expected[i].name;
        EXPECT_EQ(file.letter, expected[i].letter) << expected[i].name;
    }
}

} // namespace
