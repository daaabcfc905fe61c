/*
 * Checks the splitting of text into lines, the exact bytes that reading and writing exchange with
 * the disk, and what is left after a failed write. The file tests work in a temporary folder and
 * use two raw helpers, so that an error made alike in the reader and the writer cannot hide
 * itself.
 */
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testing/child_process.h"
#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed, and
// its buffer written out, when the helper returns.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(TextFile, SplitsLinesAtCarriageReturns)
{
    // The cases pin that CR alone ends a line: a LF without a CR in front stays in the text, so
    // "a\nb" is one line.
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\nb\r\n", {"a\nb"}},
        {"\r\n", {""}},
        {"a\r\n\nb", {"a", "\nb"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitTextLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextFile, RoundTripsWindows1252WithCrLf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("phrases.lan"));
    const QStringList lines = {QString::fromUtf8("x² ¶"), QString(), QString::fromUtf8("Année déjà €")};
    ASSERT_TRUE(writeTextLines(path, lines));
    // The literal is split after \xE9 because the "e" behind it would be read as another hex
    // digit. The empty line shows as a CR LF of its own, and the euro sign as byte 80.
    EXPECT_EQ(fileBytes(path), QByteArray("x\xB2 \xB6\r\n\r\nAnn\xE9""e d\xE9j\xE0 \x80\r\n"));
    EXPECT_EQ(readTextLines(path), lines);
}

TEST(TextFile, ReadsBytesWrittenElsewhereAndReportsFailures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bank_01.wri"));
    writeBytes(path, QByteArray("23#\r\n\xE9#\r\n#"));
    // The last "#" has no line end behind it and still counts as a line.
    EXPECT_EQ(readTextLines(path), (QStringList{"23#", QString::fromUtf8("é#"), "#"}));
    EXPECT_FALSE(readTextLines(dir.filePath(QStringLiteral("missing.wri"))).has_value());
    EXPECT_FALSE(writeTextLines(dir.filePath(QStringLiteral("no/such/folder/x.wri")), {"1"}));
}

TEST(TextFile, AFailedWriteLeavesTheOldFile)
{
    // Root may write anywhere; the user nobody meets the permissions.
    asOrdinaryUser([] {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("keep.wri"));
        writeBytes(path, QByteArray("old\r\n"));
        // A character outside the code page still writes (as a substitute), so fail
        // the write by making the file read-only, in a writable folder, then in a read-only one.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
        // Renaming over a file needs write permission on its folder only, so this case pins that
        // the file's own read-only mode counts too.
        EXPECT_EQ(writeTextLines(path, {"new"}).failure, FileWriteFailure::NoPermission);
        EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));

        // Without the write permission no file can be created in the folder, while reading and
        // looking up names still work.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(writeTextLines(path, {"new"}).failure, FileWriteFailure::NoPermission);
        EXPECT_EQ(writeTextLines(dir.filePath(QStringLiteral("new.wri")), {"new"}).failure, FileWriteFailure::NoPermission);
        // The folder becomes writable again so that QTemporaryDir can remove it with its content.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));
        // Hidden files are listed as well, so a temporary file left by a failed write would show
        // up here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.wri"});
    });
}

} // namespace
