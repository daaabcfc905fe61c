/*
 * Runs both path functions over paths split by hand, among them the empty text, a lone separator
 * and a name without a folder.
 */
#include "common/path_functions.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(PathFunctions, SplitAtTheLastSeparatorOnly)
{
    // The backslash is an ordinary character here: the slash is the separator.
    const struct {
        const char* path;
        const char* name;
        const char* folder;
    } cases[] = {
        {"C:/Banks/demo_01.wri", "demo_01.wri", "C:/Banks/"},
        {"demo_01.wri", "demo_01.wri", ""},
        {"C:/Banks/", "", "C:/Banks/"},
        {"", "", ""},
        {"/", "", "/"},
        {"D:\\x/y", "y", "D:\\x/"},
        {"//a/b/f", "f", "//a/b/"},
        {"a\\b", "a\\b", ""},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromLatin1(c.path);
        EXPECT_EQ(FileNameOf(path), QLatin1String(c.name)) << c.path;
        EXPECT_EQ(FolderOf(path), QLatin1String(c.folder)) << c.path;
        // The separator belongs to the folder part alone, so joining the two parts gives the path
        // back with nothing lost or doubled.
        EXPECT_EQ(FolderOf(path) + FileNameOf(path), path) << c.path;
    }
}

} // namespace
