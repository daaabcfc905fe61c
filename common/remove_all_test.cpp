/*
 * Checks RemoveAll, which works in one pass over the text, against a plain version that does
 * search again from the start after each removal. Cases worked out by hand come first, then many
 * random texts on which the two versions must agree.
 */
#include "common/remove_all.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Removal by the letter of the rule: search from the start after every removal.
QString naiveRemoveAll(QString text, const QString& search, int count)
{
    // Ends because each removal drops at least one character; remove() stops at the end of the
    // text when count reaches beyond it.
    for (qsizetype p = text.indexOf(search); p >= 0; p = text.indexOf(search))
        text.remove(p, count);
    return text;
}

TEST(RemoveAll, RemovesEveryMatchStartingAgainFromTheFront)
{
    // In "aabXb" with count 3 the match at 1 takes "abX"; the a before it and the b behind it then
    // form a new match, and nothing is left.
    const struct {
        const char* text;
        const char* search;
        int count;
        const char* result;
    } cases[] = {
        {"abc", "x", 1, "abc"},
        {"", "a", 1, ""},
        {" 1 2\r\n3 ", " ", 1, "12\r\n3"},
        {"AaAa", "a", 1, "AA"},
        {"aaaa", "a", 1, ""},
        // A removal that joins an "a" and a "b" makes a new match.
        {"aabb", "ab", 2, ""},
        {"xaabby", "ab", 2, "xy"},
        {"aaabbb", "ab", 2, ""},
        {"abab", "ab", 2, ""},
        // Fewer characters dropped than matched: the rest may match again.
        {"aab", "ab", 1, "b"},
        {"aaa", "aa", 1, "a"},
        {"abc", "abc", 1, "bc"},
        {"abcabc", "bc", 1, "acac"},
        // More dropped than matched, also past the end.
        {"abcabc", "a", 2, "cc"},
        {"xa", "a", 5, "x"},
        {"aXbaYb", "ab", 3, "aXbaYb"},
        {"aabXYZ", "ab", 3, "aYZ"},
        {"aabXb", "ab", 3, ""},
    };
    for (const auto& c : cases) {
        const QString result = RemoveAll(QLatin1String(c.text), QLatin1String(c.search), c.count);
        EXPECT_EQ(result, QLatin1String(c.result)) << c.text << " / " << c.search << " / " << c.count;
        // Also holds the plain version to the results worked out by hand, before the random test
        // relies on it.
        EXPECT_EQ(result, naiveRemoveAll(QLatin1String(c.text), QLatin1String(c.search), c.count));
    }
}

TEST(RemoveAll, AgreesWithTheRuleOnRandomTexts)
{
    // The fixed seed gives the same texts on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(20191010);
    // With so few different characters, matches are frequent, and so are new ones formed by a
    // removal.
    const QString alphabets[] = {QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("a b\r")};
    int removals = 0;
    for (int round = 0; round < 30000; ++round) {
        const QString& alphabet = alphabets[round % 3];
        auto randomText = [&](int length) {
            QString text;
            for (int i = 0; i < length; ++i)
                text.append(alphabet.at(std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(random)));
            return text;
        };
        const QString text = randomText(std::uniform_int_distribution<int>(0, 40)(random));
        // Search and count start at 1, as RemoveAll requires. Lengths up to 4 and counts up to 5
        // give counts below, equal to and above the length of the search text.
        const QString search = randomText(std::uniform_int_distribution<int>(1, 4)(random));
        const int count = std::uniform_int_distribution<int>(1, 5)(random);
        const QString expected = naiveRemoveAll(text, search, count);
        ASSERT_EQ(RemoveAll(text, search, count), expected)
            << text.toStdString() << " / " << search.toStdString() << " / " << count;
        if (expected != text)
            ++removals;
    }
    // The texts must exercise removals, not only leave the text alone.
    EXPECT_GT(removals, 10000);
}

TEST(RemoveAll, LeavesTheCallersTextAlone)
{
    const QString text = QStringLiteral("a a a");
    const QString copy = text;
    // A single character with count 1 takes the short way through removeCharacter; the next call
    // takes the general loop.
    EXPECT_EQ(RemoveAll(text, QStringLiteral(" "), 1), QStringLiteral("aaa"));
    EXPECT_EQ(RemoveAll(text, QStringLiteral("a "), 2), QStringLiteral("a"));
    EXPECT_EQ(text, copy);
}

} // namespace
