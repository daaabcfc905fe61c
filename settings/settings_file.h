#pragma once

#include <QString>

struct ModuleState;

// Reads the language code and the digit toggle option from the settings file
// of the program's folder.
void ReadSettings(const QString& programFolder, ModuleState& state);

// Writes the language code back to the settings file, keeping everything else in it.
void WriteSettings(const QString& programFolder, const ModuleState& state);
