#pragma once

#include <QString>

#include <array>
#include <optional>

// The machine mode lives in the caption of Command7: 58 is the TI58C, anything
// else the TI59.
enum class MachineMode { TI58C, TI59 };

MachineMode machineModeOf(const QString& command7Caption);
QString machineCaption(MachineMode mode);

// Grid entries that the mode shows; a bank file of the mode holds one line more
// in TI58C mode (the hidden entry 25) and exactly these in TI59 mode.
int shownEntries(MachineMode mode);
int bankFileLineCount(MachineMode mode);

// "000 - 024", ...: two three-digit register numbers joined by " - ".
QString rangeLabel(int first, int last);
// 40 ranges of 25 registers, 000 to 999.
std::array<QString, 40> ti58cRangeLabels();
// 4 ranges of 30 registers, 000 to 119.
std::array<QString, 4> ti59RangeLabels();
// The label that a switch to the mode selects.
QString firstRangeLabel(MachineMode mode);

// The first register of a range chooser's text: its first three characters read
// as a number and made whole, half to even. Nothing when they are not a number
// (an empty text included), so the grid keeps its numbering.
std::optional<long long> rangeStartOf(const QString& comboText);

// A register number as the grid shows it: padded with zeros to three characters.
QString registerNumberCaption(long long number);

// The bank that a range starting at start belongs to, made whole half to even:
// start / 25 + 1 (TI58C) or 4 - start / 30 (TI59).
long long bankNumberOfRangeStart(long long start, MachineMode mode);

// ".wri" or ".w59".
QString bankExtension(MachineMode mode);
// "_", the bank in at least two digits, and the mode's extension: "_01.wri".
QString BankSuffix(long long bank, MachineMode mode);
// The file dialog's filter entry: "Registres (*.wri) |*.wri".
QString bankFilter(MachineMode mode);
