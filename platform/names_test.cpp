/*
 * Checks looking up and listing names in a folder of mixed-case entries, and the wildcard matcher
 * against Qt's own. The folder tests share a fixture that builds a new temporary folder for each
 * of them. The wildcard tests hold no expected answers: they give the same name and pattern to
 * matchesWildcardIgnoringCase and to qtMatches and require the same verdict. One does so for
 * chosen patterns and names, the other for the case forms of characters up to U+FFFF.
 */
#include "platform/names.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "testing/test_printers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class NamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The spellings are mixed so that a case-sensitive sort would show: it would put
        // "VAKELEN.LAN" before "vakelde.lan".
        for (const char* name : {"vakelFR.lan", "VAKELEN.LAN", "vakelde.lan", ".vakelxx.lan", "other.txt",
                                 "Blue2.bmp", "blue1.bmp", "red2.BMP", "Zandrel.ini"})
            touch(QString::fromLatin1(name));
        for (const char* name : {"small", "Big", ".hidden", "alpha"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(name)));
    }

    // Leaves an empty file, as only names matter here.
    void touch(const QString& name)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
};

TEST_F(NamesTest, FindsAnEntryIgnoringCase)
{
    // The expected paths carry the spelling on disk, not the one asked for, because the result is
    // used to open the entry.
    EXPECT_EQ(findEntryIgnoringCase(dir.path(), QStringLiteral("zandrel.INI")), dir.filePath("Zandrel.ini"));
    EXPECT_EQ(findEntryIgnoringCase(dir.path(), QStringLiteral("vakelen.lan")), dir.filePath("VAKELEN.LAN"));
    EXPECT_EQ(findEntryIgnoringCase(dir.path(), QStringLiteral("BIG")), dir.filePath("Big"));
    EXPECT_EQ(findEntryIgnoringCase(dir.path(), QStringLiteral("missing.lan")), QString());
    EXPECT_EQ(findEntryIgnoringCase(dir.filePath("nowhere"), QStringLiteral("x")), QString());
    EXPECT_EQ(resolvePathIgnoringCase(dir.path(), {"big"}), dir.filePath("Big"));
    // The first name resolves to "Big", which is empty, so the second step fails and the whole
    // path with it.
    EXPECT_EQ(resolvePathIgnoringCase(dir.path(), {"big", "0.bmp"}), QString());
}

TEST_F(NamesTest, ListsMatchingFilesSortedIgnoringCaseWithoutHiddenOnes)
{
    EXPECT_EQ(listFilesIgnoringCase(dir.path(), QStringLiteral("vakel*.lan")),
              (QStringList{"vakelde.lan", "VAKELEN.LAN", "vakelFR.lan"}));
    EXPECT_EQ(listFilesIgnoringCase(dir.path(), QStringLiteral("*2.bmp")), (QStringList{"Blue2.bmp", "red2.BMP"}));
    // No match is an empty list, whereas a folder that cannot be listed gives no list at all.
    EXPECT_EQ(listFilesIgnoringCase(dir.path(), QStringLiteral("*.none")), QStringList());
    EXPECT_FALSE(listFilesIgnoringCase(dir.filePath("nowhere"), QStringLiteral("*")).has_value());
}

TEST_F(NamesTest, ListsSubfoldersSortedIgnoringCase)
{
    EXPECT_EQ(listSubfolders(dir.path()),
              (QStringList{dir.filePath("alpha"), dir.filePath("Big"), dir.filePath("small")}));
    EXPECT_EQ(listSubfolders(dir.filePath("Big")), QStringList());
    EXPECT_FALSE(listSubfolders(dir.filePath("nowhere")).has_value());
    // A regular file is refused like a missing folder, while the empty folder above it gives an
    // empty list.
    EXPECT_FALSE(listSubfolders(dir.filePath("other.txt")).has_value());
}

// The listing matched names through Qt's wildcard conversion to a regular
// expression, ignoring case; the matcher of our own must say what it said.
bool qtMatches(const QString& name, const QString& pattern)
{
    // The converted expression is anchored at both ends, so a match covers the whole name. A
    // pattern that converts to an invalid expression matches nothing, the same answer the matcher
    // gives for a spoiled one.
    const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    return expression.isValid() && expression.match(name).hasMatch();
}

TEST(Wildcard, MatchesAsQtsWildcardExpressionIgnoringCase)
{
    // Many of the sets probe where a hyphen or bracket counts as itself. "[+--]" is the range from
    // "+" to "-" and so takes ","; "[a-b-c]" is the range a to b, then a hyphen and c. The last
    // pattern ends in a lone surrogate, which makes no pattern.
    const std::u16string patterns[] = {
        u"vakel*.lan", u"*2.bmp", u"", u"*", u"**", u"?", u"??", u"a?c", u"*.*", u"a*b*c", u"*b", u"a/b", u"*/*",
        u"[abc]", u"[!abc]", u"[^abc]", u"[a-c]x", u"[]a]", u"[!]a]", u"[a-]", u"[-a]", u"[!-a]", u"[a-b-c]",
        u"[]-a]", u"[+--]", u"[a-a]", u"[A-C]", u"[z-a]", u"[a", u"[!", u"[", u"x[", u"[/]", u"[a/b]", u"[!a]",
        u"[a]]", u"]", u"\\", u"a\\b", u"[\\]", u"[\\-a]", u"[a-\\]", u"a.b", u"(a)", u"a+b", u"{a}",
        u"a|b", u"$a^", u"\u00e9", u"\u00c9*", u"[\u00e0-\u00ea]", u"k", u"stra\u00dfe", u"\U0001F600?",
        u"?\U0001F600", u"[\U0001F600]", u"a\xD800",
    };
    // Some names test folding one character at a time: the Kelvin sign U+212A matches "k", and
    // U+1E9E matches the sharp s, but "STRASSE" does not, as two letters never stand for one. The
    // names beyond U+FFFF check that a surrogate pair counts as one character for "?".
    const std::u16string names[] = {
        u"", u"a", u"A", u"b", u"c", u"x", u"ax", u"cX", u"]", u"a]", u"-", u"+", u",", u"0", u"^", u"!", u"/",
        u"a/b", u"ab", u"abc", u"aXbYc", u"a.b", u"ab.c", u"\\", u"a\\b", u"(a)", u"a+b", u"{a}", u"a|b",
        u"$a^", u"vakelFR.lan", u"VAKELEN.LAN", u"vakel.lan", u"vakelfr.lanx", u"xvakelfr.lan", u"Blue2.bmp",
        u"red2.BMP", u"2.bmp", u"\u00c9", u"\u00e9", u"\u00eb", u"\u00e9t\u00e9", u"\u212a", u"K",
        u"STRASSE", u"STRA\u1e9eE", u"\U0001F600", u"a\U0001F600", u"\U0001F600\U0001F600", u"\xD800",
        u"a\xD800",
    };
    for (const std::u16string& p : patterns) {
        const QString pattern = QString::fromUtf16(p.data(), qsizetype(p.size()));
        for (const std::u16string& n : names) {
            const QString name = QString::fromUtf16(n.data(), qsizetype(n.size()));
            EXPECT_EQ(matchesWildcardIgnoringCase(name, pattern), qtMatches(name, pattern))
                << "pattern " << pattern.toStdString() << ", name " << name.toStdString();
        }
    }
}

TEST(Wildcard, IgnoresCaseAsQtsWildcardExpressionDoes)
{
    // Every character with case forms, against each of its forms and every
    // character that folds as it does, alone and in a set.
    std::map<char32_t, std::set<char32_t>> byFold;
    // The counter is wider than 16 bits so that it can pass 0xFFFF and end the loop.
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        if (!QChar::isSurrogate(c))
            byFold[QChar::toCaseFolded(c)].insert(c);
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        // These three have a meaning of their own as a pattern. Characters special only inside a
        // set, such as "!" and "]", have a single form and drop out below.
        if (QChar::isSurrogate(c) || c == U'*' || c == U'?' || c == U'[')
            continue;
        std::set<char32_t> forms = byFold[QChar::toCaseFolded(c)];
        // A case form need not fold alike: dotless i, U+0131, has the capital I, which folds to
        // plain i. Such pairs check that both matchers refuse the same ones.
        forms.insert({QChar::toUpper(c), QChar::toLower(c), QChar::toTitleCase(c)});
        if (forms.size() == 1)
            continue;
        const QString alone = QString::fromUcs4(&c, 1);
        const QString set = QLatin1Char('[') + alone + QLatin1Char(']');
        for (char32_t form : forms) {
            const QString name = QString::fromUcs4(&form, 1);
            // ASSERT stops at the first difference; one wrong rule could otherwise report
            // thousands.
            ASSERT_EQ(matchesWildcardIgnoringCase(name, alone), qtMatches(name, alone))
                << "U+" << std::hex << unsigned(c) << " against U+" << unsigned(form);
            // The set goes through the range test instead of the single-character comparison, so
            // it is checked separately.
            ASSERT_EQ(matchesWildcardIgnoringCase(name, set), qtMatches(name, set))
                << "set of U+" << std::hex << unsigned(c) << " against U+" << unsigned(form);
        }
    }
}

} // namespace
