#include "platform/names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

class NamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"vakelFR.lan", "VAKELEN.LAN", "vakelde.lan", ".vakelxx.lan", "other.txt",
                                 "Blue2.bmp", "blue1.bmp", "red2.BMP", "Zandrel.ini"})
            touch(QString::fromLatin1(name));
        for (const char* name : {"small", "Big", ".hidden", "alpha"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(name)));
    }

    void touch(const QString& name)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
};

TEST_F(NamesTest, FindsAnEntryIgnoringCase)
{
    EXPECT_EQ(findEntryIgnoringCase(dir.path(), QStringLiteral("zandrel.INI")), dir.filePath("Zandrel.ini"));
    EXPECT_EQ(findEntryIgnoringCase(dir.path(), QStringLiteral("vakelen.lan")), dir.filePath("VAKELEN.LAN"));
    EXPECT_EQ(findEntryIgnoringCase(dir.path(), QStringLiteral("BIG")), dir.filePath("Big"));
    EXPECT_EQ(findEntryIgnoringCase(dir.path(), QStringLiteral("missing.lan")), QString());
    EXPECT_EQ(findEntryIgnoringCase(dir.filePath("nowhere"), QStringLiteral("x")), QString());
    EXPECT_EQ(resolvePathIgnoringCase(dir.path(), {"big"}), dir.filePath("Big"));
    EXPECT_EQ(resolvePathIgnoringCase(dir.path(), {"big", "0.bmp"}), QString());
}

TEST_F(NamesTest, ListsMatchingFilesSortedIgnoringCaseWithoutHiddenOnes)
{
    EXPECT_EQ(listFilesIgnoringCase(dir.path(), QStringLiteral("vakel*.lan")),
              (QStringList{"vakelde.lan", "VAKELEN.LAN", "vakelFR.lan"}));
    EXPECT_EQ(listFilesIgnoringCase(dir.path(), QStringLiteral("*2.bmp")), (QStringList{"Blue2.bmp", "red2.BMP"}));
    EXPECT_EQ(listFilesIgnoringCase(dir.path(), QStringLiteral("*.none")), QStringList());
    EXPECT_FALSE(listFilesIgnoringCase(dir.filePath("nowhere"), QStringLiteral("*")).has_value());
}

TEST_F(NamesTest, ListsSubfoldersSortedIgnoringCase)
{
    EXPECT_EQ(listSubfolders(dir.path()),
              (QStringList{dir.filePath("alpha"), dir.filePath("Big"), dir.filePath("small")}));
    EXPECT_EQ(listSubfolders(dir.filePath("Big")), QStringList());
    EXPECT_FALSE(listSubfolders(dir.filePath("nowhere")).has_value());
    EXPECT_FALSE(listSubfolders(dir.filePath("other.txt")).has_value());
}

} // namespace
