#pragma once

#include <QByteArray>
#include <QString>

// The profile (INI) format of the original platform: 8-bit Windows-1252 text
// made of sections, each begun by a line "[name]" and holding lines
// "key=value". Section and key names match without regard to case; the
// blanks and tabs around a name or a value are not part of it. The first
// matching section and the first matching key in it count. Lines that are
// neither (comments, notes, anything else) are kept but never read.
// A line ends at CR LF, at CR or at LF. A UTF-8 byte-order mark at the head
// is no part of the first line: it is skipped when reading and kept when writing.

// The value of key in section of the profile text contents, cut to its first
// size - 1 characters; defaultValue (cut the same way) when the section or
// the key is missing. A size below 1 gives the empty text.
QString profileValue(const QByteArray& contents, const QString& section, const QString& key,
                     const QString& defaultValue, int size);

// The profile text with key of section set to value: a former value is
// replaced, a missing section or key is added, every other line stays byte
// for byte. New lines end in CR LF. A value cannot hold a line end in this
// format, so it is cut at its first CR or LF.
QByteArray profileWithValue(const QByteArray& contents, const QString& section, const QString& key,
                            const QString& value);

// profileValue on the file at path; a file that cannot be read reads as empty.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue, int size);

// profileWithValue on the file at path, which is created when missing and
// replaced as replaceFile does it: whole, or not at all. False when it cannot be.
bool writeProfileString(const QString& path, const QString& section, const QString& key, const QString& value);
