/*
 * Writes and reads back files of exact bytes, both by a path relative to the test's folder.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Writes a fixture file of the given bytes into folder, making sub-folders as needed.
inline void writeFixture(const QString& folder, const QString& relativePath, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(relativePath);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The marker text tells a file that cannot be opened from an empty one.
inline QByteArray readFixture(const QString& folder, const QString& relativePath)
{
    QFile file(QDir(folder).filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}
