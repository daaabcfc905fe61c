#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// The program's text files are 8-bit Windows-1252 with lines ending in CR LF.
// A UTF-8 byte-order mark that an editor put at the head of one is skipped.

QString decodeWindows1252(QByteArrayView bytes);
QByteArray encodeWindows1252(const QString& text);

// 3 when bytes begin with a UTF-8 byte-order mark, else 0.
qsizetype byteOrderMarkLength(QByteArrayView bytes);

// Splits decoded text into lines: a line ends at CR, and a LF right after
// that CR belongs to the same line end. A last line without CR still counts;
// a text that ends in a line end has no empty line behind it.
QStringList splitTextLines(const QString& text);

// The lines of a file, or nothing when it cannot be opened or read.
std::optional<QStringList> readTextLines(const QString& path);

// Reads a text file in steps, decoded, its byte-order mark skipped, handing
// each step to consume until the end or until consume returns false. The
// failure that ended it early, if any.
std::optional<FileReadFailure> readTextInSteps(const QString& path,
                                               const std::function<bool(QStringView)>& consume);

// Writes each line followed by CR LF, replacing the file only once everything
// is on disk, so a failure never leaves a half-written file behind.
FileWriteResult writeTextLines(const QString& path, const QStringList& lines);
