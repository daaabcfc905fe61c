/*
 * Checks reading and writing of INI text, first on byte arrays in memory and then on a real file.
 * The read table gives contents, a place to look and the text expected there. The write table
 * compares the whole result byte for byte, then reads the new value back through profileValue, so
 * the two directions are held to one format. The last test runs a chain of writes in a temporary
 * directory, where the order of the calls decides the final bytes.
 */
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* name;
    QByteArray contents;
    const char* section;
    const char* key;
    // Counts one more than the characters that fit: size 4 turns "abcdef" into "abc".
    int size;
    QString expected;
};

TEST(Profile, ReadsValuesAsTheSettingsNeedThem)
{
    // Has 13 characters, so a size of 255 returns it uncut and the row with size 3 gives "de".
    const QString dflt = QStringLiteral("default value");
    // In the byte strings a hex escape swallows all hex digits that follow it; \xE9 ends properly
    // here because t is not one.
    const ReadCase cases[] = {
        {"empty file gives the default", "", "CHOIX", "Langue", 255, dflt},
        {"plain key", "[CHOIX]\r\nLangue=EN\r\n", "CHOIX", "Langue", 255, "EN"},
        {"names ignore case", "[choix]\r\nLANGUE=EN\r\n", "Choix", "langue", 255, "EN"},
        {"blanks and tabs around the value go", "[A]\r\nk =  \t EN \t \r\n", "A", "k", 255, "EN"},
        {"blanks inside the value stay", "[A]\r\nk= E N \r\n", "A", "k", 255, "E N"},
        {"blanks round the names go", "  [ A ]  \r\n  k  =1\r\n", "A", "k", 255, "1"},
        {"empty value is not the default", "[A]\r\nk=\r\n", "A", "k", 255, ""},
        {"key of another section", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n", "B", "k", 255, dflt},
        {"same key in two sections", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n", "B", "k", 255, "2"},
        {"first key of a section wins", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", 255, "1"},
        {"key before any section", "k=1\r\n[A]\r\n", "A", "k", 255, dflt},
        {"missing section", "[A]\r\nk=1\r\n", "B", "k", 255, dflt},
        {"comment is no key", "[A]\r\n;k=1\r\n", "A", "k", 255, dflt},
        {"line without equals sign is no key", "[A]\r\nk\r\n", "A", "k", 255, dflt},
        {"equals sign in the value", "[A]\r\nk=a=b\r\n", "A", "k", 255, "a=b"},
        {"LF line ends", "[A]\nk=1\nj=2", "A", "j", 255, "2"},
        {"Windows-1252", "[A]\r\nk=\xE9t\xE9\r\n", "A", "k", 255, QStringLiteral("\u00e9t\u00e9")},
        {"value cut to size - 1", "[A]\r\nk=abcdef\r\n", "A", "k", 4, "abc"},
        {"default cut to size - 1", "", "A", "k", 3, "de"},
        {"size 1 holds nothing", "[A]\r\nk=abc\r\n", "A", "k", 1, ""},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(profileValue(c.contents, QString::fromLatin1(c.section), QString::fromLatin1(c.key), dflt, c.size),
                  c.expected)
            << c.name;
    }
}

TEST(Profile, CutsALongValueTo254CharactersInA255Buffer)
{
    // The value ends the text without a line end, so this also covers a last line that is cut off
    // by the end of the contents.
    const QByteArray value(300, 'x');
    const QString read = profileValue("[A]\r\nk=" + value, QStringLiteral("A"), QStringLiteral("k"), {}, 255);
    EXPECT_EQ(read, QString(254, QLatin1Char('x')));
}

// Section and key are the same for all rows, so a row holds just the text before, the value and
// the text after.
struct WriteCase {
    const char* name;
    QByteArray before;
    QString value;
    QByteArray after;
};

// A new key goes in after the last non-blank line of its section: with a=1, a blank line and then
// [T], it lands between a=1 and the blank line. A new section is set off by a blank line, and a
// last line without an end first gets CR LF, so "b=2" does not run into what follows.
TEST(Profile, WritesOneKeyAndKeepsEverythingElse)
{
    // Every case writes the key k of section S.
    const WriteCase cases[] = {
        {"empty file", "", "v", "[S]\r\nk=v\r\n"},
        {"former value replaced", "[S]\r\nk=old\r\n", "v", "[S]\r\nk=v\r\n"},
        {"key keeps its spelling and place, other lines stay",
         "; mine\r\n[s]\r\n  K = old\r\nother=1\r\n[T]\r\nk=x\r\n", "v",
         "; mine\r\n[s]\r\n  K =v\r\nother=1\r\n[T]\r\nk=x\r\n"},
        {"new key ends its section", "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n", "v", "[S]\r\na=1\r\nk=v\r\n\r\n[T]\r\nb=2\r\n"},
        {"section header alone", "[S]", "v", "[S]\r\nk=v\r\n"},
        {"new section after the last line", "[T]\r\nb=2", "v", "[T]\r\nb=2\r\n\r\n[S]\r\nk=v\r\n"},
        {"other line ends stay", "[T]\nb=2\n", "v", "[T]\nb=2\n\r\n[S]\r\nk=v\r\n"},
        {"bytes of other lines stay", "[T]\r\nb=\x81\x9d\r\n", "v", "[T]\r\nb=\x81\x9d\r\n\r\n[S]\r\nk=v\r\n"},
        {"Windows-1252 value", "[S]\r\nk=1\r\n", QStringLiteral("\u00e9t\u00e9"), "[S]\r\nk=\xE9t\xE9\r\n"},
        {"empty value", "[S]\r\nk=1\r\n", "", "[S]\r\nk=\r\n"},
        {"a line end cannot enter the file", "[S]\r\nk=1\r\n", "a\r\n[X]\r\nj=2", "[S]\r\nk=a\r\n"},
    };
    for (const WriteCase& c : cases) {
        const QByteArray after = profileWithValue(c.before, QStringLiteral("S"), QStringLiteral("k"), c.value);
        EXPECT_EQ(after, c.after) << c.name;
        // The part before the first CR, or the whole value when it has none: "a\r\n[X]\r\nj=2" is
        // expected back as "a". A row whose value breaks at a bare LF would need another
        // expectation.
        const QString expectedRead = c.value.section(QLatin1Char('\r'), 0, 0);
        // The default "?" is no row's value, so a lost key cannot pass for an empty value.
        EXPECT_EQ(profileValue(after, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("?"), 255), expectedRead)
            << c.name;
    }
}

TEST(Profile, FilesAreCreatedReadAndReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("a.ini"));

    // The file does not exist yet, which reads as empty contents and so gives the default.
    EXPECT_EQ(readProfileString(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("none"), 255),
              QStringLiteral("none"));
    // Each write builds on the file the one before it left, so a failure stops the test here.
    ASSERT_TRUE(writeProfileString(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("one")));
    ASSERT_TRUE(writeProfileString(path, QStringLiteral("T"), QStringLiteral("j"), QStringLiteral("two")));
    // Names match without regard to case, so this replaces the value of k in [S]; the bytes below
    // show the old spelling kept.
    ASSERT_TRUE(writeProfileString(path, QStringLiteral("s"), QStringLiteral("K"), QStringLiteral("three")));
    EXPECT_EQ(readProfileString(path, QStringLiteral("S"), QStringLiteral("k"), {}, 255), QStringLiteral("three"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[S]\r\nk=three\r\n\r\n[T]\r\nj=two\r\n"));

    // The parent directory is missing: the write has to report failure and leave nothing behind.
    const QString nowhere = QDir(dir.path()).filePath(QStringLiteral("missing/a.ini"));
    EXPECT_FALSE(writeProfileString(nowhere, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
