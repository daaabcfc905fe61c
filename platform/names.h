#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The program looks its data files up as the original platform did: names
// match without regard to case, listings are sorted by name without regard to
// case, and hidden files (names beginning with a dot) are left out.

// The full path of the entry of folder whose name equals name ignoring case,
// or the empty text when there is none. An exact match wins over others.
QString findEntryIgnoringCase(const QString& folder, const QString& name);

// Follows the names one folder level at a time from base, each ignoring case.
// The empty text when one of them is not there.
QString resolvePathIgnoringCase(const QString& base, const QStringList& names);

// Whether name matches a wildcard pattern such as "vakel*.lan" ignoring case:
// "*" stands for any run of characters, "?" for any one, "[abc]" or "[a-c]"
// for one of a set and "[!abc]" for one outside it; the star and the question
// mark never stand for a slash. A pattern with a set that is not closed, that
// holds a slash or whose range runs backwards matches nothing.
bool matchesWildcardIgnoringCase(QStringView name, QStringView pattern);

// The names of the files of folder that match a wildcard pattern such as
// "vakel*.lan" ignoring case; nothing when the folder cannot be listed.
std::optional<QStringList> listFilesIgnoringCase(const QString& folder, const QString& pattern);

// True when path names a folder (links followed).
bool isFolder(const QString& path);

// The full paths of the sub-folders of folder; nothing when the folder cannot be listed.
std::optional<QStringList> listSubfolders(const QString& folder);
