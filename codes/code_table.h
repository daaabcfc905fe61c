#pragma once

#include "codes/character_facts.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>

// The printer's 8 x 8 character table. The cell in row r, column c holds the
// character whose two-digit code is r * 10 + c; no code holds an 8 or a 9.
class CodeTable {
public:
    static constexpr int Rows = CharacterFacts::Rows;
    static constexpr int Columns = CharacterFacts::Columns;

    // Gives every cell its character. Writing it twice writes the same table.
    void fill();
    bool isFilled() const { return filled_; }

    // The one-character text of a cell. Row and column must lie within 0 to 7.
    QString cell(int row, int column) const;

    // Reading by a code's two digits: the cell only when both are digits below 8.
    std::optional<QString> cellForDigits(QChar rowDigit, QChar columnDigit) const;

    // Search row 0 to 7, column 0 to 7, exact comparison; the first equal cell
    // gives its code (row * 10 + column). Lower-case x is found at 50, not 66.
    std::optional<int> codeOf(QChar character) const;

private:
    std::array<QChar, Rows * Columns> cells_{};
    bool filled_ = false;
};

// Fills the table once at start-up.
void OP_init(CodeTable& table);
