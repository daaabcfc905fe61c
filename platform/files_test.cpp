/*
 * Checks reading and replacing files on a real file system, with FIFOs, links, a full disk, a size
 * limit and a read-only folder standing in the way. The write tests go through writeTextLines and
 * writeProfileString, the callers' entry points, and then compare the raw bytes on disk with what
 * stood there before. They also list the folder, since a leftover temporary file is as much a
 * failure as a damaged old one. The old files have to be written before the obstacle is set up,
 * because the helpers that write them meet the same obstacle.
 */
#include "platform/files.h"

#include "platform/profile.h"
#include "platform/text_file.h"
#include "testing/child_process.h"
#include "testing/special_files.h"
#include "testing/test_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Reads through QFile directly, so a check does not lean on the reader being tested. A file that
// cannot be opened gives a marker text, which keeps a vanished file from passing for an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed ASSERT here returns from this helper only; the calling test goes on. The file is closed
// on return, so its bytes can be read at once.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Hidden and System bring in dot files and FIFOs, so a temporary file shows up under such a name
// too. The order is case-sensitive: "Zandrel.ini" comes before "demo_01.wri".
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A bank file's worth of lines: more bytes than the old file holds.
QStringList newLines()
{
    // The lines run "0#", "1013#" up to "25325#". With a CR LF after each that is 4 + 9 * 7 + 16 *
    // 8 = 195 bytes, against the 8 of OldBank.
    QStringList lines;
    for (int i = 0; i < 26; ++i)
        lines.append(QStringLiteral("%1#").arg(i * 1013));
    return lines;
}

const QByteArray OldBank = "23#\r\n#\r\n";
// The remark and the second section are there to be kept: changing Langue may alter nothing else.
const QByteArray OldSettings = "; mine\r\n[CHOIX]\r\nLangue=EN\r\n[OPTIONS]\r\nDigits=VISIBLE\r\n";

// A bank file and a settings file as they stood before a write.
struct OldFiles {
    // Writes both files at once, so it must run while the folder still takes new files.
    explicit OldFiles(const QString& folder)
        : bank(QDir(folder).filePath(QStringLiteral("demo_01.wri")))
        , settings(QDir(folder).filePath(QStringLiteral("Zandrel.ini")))
    {
        writeBytes(bank, OldBank);
        writeBytes(settings, OldSettings);
    }

    const QString bank;
    const QString settings;
};

TEST(Files, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("bank_01.wri"));
    writeBytes(file, "1#\r\n");
    const QString fifo = dir.filePath(QStringLiteral("fifo_01.wri"));
    WriterlessFifo writerless(fifo);
    ASSERT_TRUE(writerless.isValid());
    // A link is judged by its target, and this one leads to a device without an end: a reader that
    // let it through would never finish.
    const QString endless = dir.filePath(QStringLiteral("zero_01.wri"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    const QString linked = dir.filePath(QStringLiteral("link_01.wri"));
    ASSERT_TRUE(QFile::link(file, linked));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder_01.wri")));

    // One table serves both functions: canOpenForReading has to be true exactly where
    // readWholeFile reports no failure. A missing folder on the path counts as Missing, like a
    // missing file.
    const struct {
        QString path;
        std::optional<FileReadFailure> failure;
        QByteArray bytes;
    } cases[] = {
        {file, std::nullopt, "1#\r\n"},
        {linked, std::nullopt, "1#\r\n"},
        {dir.filePath(QStringLiteral("none_01.wri")), FileReadFailure::Missing, {}},
        {dir.filePath(QStringLiteral("none/x_01.wri")), FileReadFailure::Missing, {}},
        {fifo, FileReadFailure::NotARegularFile, {}},
        {endless, FileReadFailure::NotARegularFile, {}},
        {dir.filePath(QStringLiteral("folder_01.wri")), FileReadFailure::NotARegularFile, {}},
    };
    for (const auto& c : cases) {
        const FileContents contents = readWholeFile(c.path);
        EXPECT_EQ(contents.failure, c.failure) << c.path.toStdString();
        EXPECT_EQ(contents.bytes, c.bytes) << c.path.toStdString();
        EXPECT_EQ(canOpenForReading(c.path), !c.failure.has_value()) << c.path.toStdString();
    }
    // Asked last, after both functions have tried the FIFO.
    EXPECT_FALSE(writerless.readerWasStuck());
}

TEST(Files, ReadingGoesInStepsAndStopsWhenAsked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long.wri"));
    // Two full steps and a rest: 2 * 65536 + 100 = 131172 bytes. The differing first byte lets the
    // comparison at the end notice a lost or misplaced start.
    QByteArray bytes(2 * ReadStepSize + 100, 'x');
    bytes[0] = 'a';
    writeBytes(path, bytes);

    std::vector<qsizetype> steps;
    EXPECT_EQ(readFileInSteps(path, [&](QByteArrayView step) { steps.push_back(step.size()); return true; }), std::nullopt);
    EXPECT_EQ(steps, (std::vector<qsizetype>{ReadStepSize, ReadStepSize, 100}));

    steps.clear();
    // Stopping at the consumer's wish is no failure: one step is handed on and the result is still
    // empty.
    EXPECT_EQ(readFileInSteps(path, [&](QByteArrayView step) { steps.push_back(step.size()); return false; }), std::nullopt);
    EXPECT_EQ(steps, (std::vector<qsizetype>{ReadStepSize}));
    EXPECT_EQ(readWholeFile(path).bytes, bytes);
}

TEST(Files, AFullDiskLeavesTheOldFilesWhole)
{
    onSmallFileSystem(64, [](const QString& folder) {
        const OldFiles old(folder);
        // Filling comes after the old files are written, since they need room themselves.
        ASSERT_TRUE(fillFileSystem(folder));

        const FileWriteResult written = writeTextLines(old.bank, newLines());
        EXPECT_FALSE(written);
        EXPECT_EQ(written.failure, FileWriteFailure::DiskFull);
        EXPECT_EQ(fileBytes(old.bank), OldBank);

        // The new value is longer than "EN", so the changed settings need more bytes than the old
        // ones.
        EXPECT_FALSE(writeProfileString(old.settings, QStringLiteral("CHOIX"), QStringLiteral("Langue"), QStringLiteral("a much longer language code")));
        EXPECT_EQ(fileBytes(old.settings), OldSettings);
        // No temporary file is left behind either.
        EXPECT_EQ(entries(folder), (QStringList{"Zandrel.ini", "demo_01.wri", "filler"}));
    });
}

// Past the limit on a file's size the system refuses to write: a failure part
// way through a write, as on a disk that fills, that any user can cause.
class FileSizeLimit {
public:
    // The limit holds for the whole process, not just for the files under test, so keep the
    // object's scope small.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Without this the signal of a refused write would end the test binary.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays, which lets an ordinary user raise
        // the soft limit again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes first and the handler second, so the signal stays ignored for as long as
        // a write can still run into the limit.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

TEST(Files, AWriteCutShortLeavesTheOldFilesWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const OldFiles old(dir.path());

    // Both results start out as success, the opposite of what is expected, so a result that was
    // never set fails the checks.
    FileWriteResult written;
    bool settingsWritten = true;
    {
        // 16 bytes is less than either new file needs: 195 for the bank and 55 for the settings,
        // where "DE" is as long as "EN".
        const FileSizeLimit limit(16);
        written = writeTextLines(old.bank, newLines());
        settingsWritten = writeProfileString(old.settings, QStringLiteral("CHOIX"), QStringLiteral("Langue"), QStringLiteral("DE"));
    }
    // The checks wait until the limit is lifted, so that it cannot cut short anything they write.
    EXPECT_FALSE(written);
    // A file over its size limit is not a full disk, so the reason is the general one.
    EXPECT_EQ(written.failure, FileWriteFailure::WriteError);
    EXPECT_EQ(fileBytes(old.bank), OldBank);
    EXPECT_FALSE(settingsWritten);
    EXPECT_EQ(fileBytes(old.settings), OldSettings);
    EXPECT_EQ(entries(dir.path()), (QStringList{"Zandrel.ini", "demo_01.wri"}));
}

TEST(Files, AReadOnlyFolderTakesTheFileInPlace)
{
    // Folder permissions do not hold back the superuser, so the body has to run as an ordinary
    // user.
    asOrdinaryUser([] {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const OldFiles old(dir.path());
        // Without write permission on the folder no temporary file can be created in it, while the
        // files already there stay writable.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        // Longer than the old file, then shorter: the file ends where the new bytes end.
        const FileWriteResult longer = writeTextLines(old.bank, newLines());
        EXPECT_TRUE(longer) << int(longer.failure.value_or(FileWriteFailure::WriteError));
        QByteArray expected;
        for (const QString& line : newLines())
            expected += line.toLatin1() + "\r\n";
        EXPECT_EQ(fileBytes(old.bank), expected);
        // 4 bytes over 195: without cutting the file to its new length, the tail of the longer
        // text would remain.
        EXPECT_TRUE(writeTextLines(old.bank, {QStringLiteral("7#")}));
        EXPECT_EQ(fileBytes(old.bank), QByteArray("7#\r\n"));

        EXPECT_TRUE(writeProfileString(old.settings, QStringLiteral("CHOIX"), QStringLiteral("Langue"), QStringLiteral("DE")));
        EXPECT_EQ(fileBytes(old.settings), QByteArray("; mine\r\n[CHOIX]\r\nLangue=DE\r\n[OPTIONS]\r\nDigits=VISIBLE\r\n"));
        EXPECT_EQ(entries(dir.path()), (QStringList{"Zandrel.ini", "demo_01.wri"}));
        // The folder must be writable again before dir goes out of scope, or its files could not
        // be removed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

TEST(Files, WhatStandsInTheFilesPlaceIsLeftAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("folder_01.wri"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder_01.wri")));
    const QString fifo = dir.filePath(QStringLiteral("fifo_01.wri"));
    WriterlessFifo writerless(fifo);
    ASSERT_TRUE(writerless.isValid());
    const QString linkToFifo = dir.filePath(QStringLiteral("link_01.wri"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));

    // The link checks that the target decides here as well: replacing the link itself with a
    // regular file would be wrong.
    for (const QString& path : {folder, fifo, linkToFifo}) {
        EXPECT_EQ(writeTextLines(path, newLines()).failure, FileWriteFailure::NotARegularFile) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(entries(folder).isEmpty());
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    // isFile is also false for a path that is gone, so existence is checked separately.
    EXPECT_TRUE(QFileInfo(fifo).exists());
    EXPECT_EQ(writeTextLines(dir.filePath(QStringLiteral("none/x_01.wri")), newLines()).failure, FileWriteFailure::NoFolder);
    // The missing folder "none" was not created on the way, and no temporary file stayed behind.
    EXPECT_EQ(entries(dir.path()), (QStringList{"fifo_01.wri", "folder_01.wri", "link_01.wri"}));
    EXPECT_FALSE(writerless.readerWasStuck());
}

} // namespace
