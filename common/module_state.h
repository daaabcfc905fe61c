#pragma once

#include "codes/code_table.h"

#include <QString>

#include <array>

// The variables that the views share, owned by MainForm and handed to the
// views by reference: no globals, so a test can build as many windows as it likes.
struct ModuleState {
    CodeTable codeTable;
    // Range labels of the register grid: 40 in TI58C mode, the first 4 in TI59 mode.
    std::array<QString, 40> RegisterRanges;
    // The glyph slot of each letter A to Z, at indices 1 to 26.
    std::array<int, 27> LetterSlots{};
    bool DigitsOptionVisible = false;
    QString LanguageCode;
    QString LastFolder;
    bool RegisterClickGuard = false;
    int SelectedRegister = 0;
};
