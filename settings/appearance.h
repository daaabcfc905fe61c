#pragma once

#include <QPixmap>
#include <QString>

#include <array>
#include <optional>

class GlyphSet;

// Skins and glyph fonts: pictures looked up in the Skins and Fonts folders of
// the program's folder, every name matched without regard to case. Nothing
// here fails to its caller or shows a message.

// The skin names that the skin files of the Skins folder make known: each
// "*2.bmp" file's name up to its first "2.". Empty when the folder is missing.
QStringList skinNames(const QString& programFolder);

// The background of the skin that a chooser's text names: the bitmap
// "<name>1.bmp" of the Skins folder, the name with blanks removed at both
// ends. Nothing when it is missing or not readable as a bitmap.
std::optional<QPixmap> skinBackground(const QString& programFolder, const QString& skinName);

// Replaces the glyphs for which the font folder (ending in the separator) has
// files; a folder without "0.bmp" changes nothing.
void LoadGlyphFont(const QString& folder, GlyphSet& glyphs, const std::array<int, 27>& LetterSlots);

// The font folder that a font name stands for: the Fonts folder and the name
// with blanks removed at both ends; the empty text when it is not there.
QString glyphFontFolder(const QString& programFolder, const QString& name);
