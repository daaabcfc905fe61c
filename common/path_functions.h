#pragma once

#include <QChar>
#include <QString>

// The platform's folder separator: the only character the path functions split at.
#ifdef Q_OS_WIN
inline constexpr QChar FolderSeparator = u'\\';
#else
inline constexpr QChar FolderSeparator = u'/';
#endif

// The part of path behind its last separator; the whole text when there is none.
QString FileNameOf(const QString& path);

// The part of path up to and including its last separator; empty when there is none.
QString FolderOf(const QString& path);
