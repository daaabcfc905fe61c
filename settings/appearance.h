#pragma once

#include <QString>

#include <array>

class GlyphSet;
namespace controls {
class ComboBox;
class PictureBox;
} // namespace controls

// Skins and glyph fonts: pictures looked up in the Skins and Fonts folders of
// the program's folder, every name matched without regard to case. Nothing
// here fails to its caller or shows a message.

// The skin names that the skin files of the Skins folder make known: each
// "*2.bmp" file's name up to its first "2.". Empty when the folder is missing.
QStringList skinNames(const QString& programFolder);

// A pick in a skin chooser: the skin's background "<name>1.bmp" becomes the
// picture of both display panels (each keeps its own when it cannot load), and
// the other chooser shows the clicked one's text.
void ApplySkin(const QString& programFolder, const controls::ComboBox* clicked, controls::ComboBox* other, controls::PictureBox* Picture3,
               controls::PictureBox* Picture5);

// Replaces the glyphs for which the font folder (ending in the separator) has
// files; a folder without "0.bmp" changes nothing.
void LoadGlyphFont(const QString& folder, GlyphSet& glyphs, const std::array<int, 27>& LetterSlots);

// The font folder that a font name stands for: the Fonts folder and the name
// with blanks removed at both ends; the empty text when it is not there.
QString glyphFontFolder(const QString& programFolder, const QString& name);
