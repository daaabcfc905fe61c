#pragma once

#include <QString>

// Removes blanks (character 32) at both ends only; tabs and line breaks stay.
QString trimBlanks(const QString& text);

// Upper-cases the letters a to z and nothing else.
QString upperAsciiLetters(const QString& text);

// The text cut to its first maxLength characters (no cut when maxLength is 0).
QString cutToLength(const QString& text, int maxLength);
