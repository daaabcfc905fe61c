#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The program's text files are 8-bit Windows-1252 with lines ending in CR LF.

QString decodeWindows1252(const QByteArray& bytes);
QByteArray encodeWindows1252(const QString& text);

// Splits decoded text into lines: a line ends at CR, and a LF right after
// that CR belongs to the same line end. A last line without CR still counts;
// a text that ends in a line end has no empty line behind it.
QStringList splitTextLines(const QString& text);

// The lines of a file, or nothing when it cannot be opened or read.
std::optional<QStringList> readTextLines(const QString& path);

// Writes each line followed by CR LF, replacing the file only once everything
// is written, so a failure never leaves a half-written file behind.
bool writeTextLines(const QString& path, const QStringList& lines);
