/*
 * Checks the range that a file name selects, the bytes that a write puts on disk, and the values
 * that a read gives back. The rules for fields and values are tried on text in memory through
 * parseRegisterBank. The cases about line ends on disk, the byte-order mark and long values go
 * through readRegisterBank with files in a temporary folder, since decoding and reading in steps
 * take part only there. Failures are compared by number, not by their wording.
 */
#include "registers/bank_file.h"

#include "testing/test_printers.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// One file name with the range entry it should select and the text in front of its number. The
// base is compared only when an entry is expected, so it carries no meaning in the other cases.
struct NameCase {
    MachineMode mode;
    const char* fileName;
    std::optional<int> entry;
    std::optional<QString> base;
};

TEST(BankFileName, TheLastTwoCharactersOfTheNameSelectTheRange)
{
    // The cases sit on the edges of both modes: banks 1 and 40 are the outermost for the TI58C, 1
    // and 4 for the TI59, and the numbers just outside, 0, 41 and 5, select nothing.
    const NameCase cases[] = {
        {MachineMode::TI58C, "demo_01.wri", 0, QStringLiteral("demo")},
        {MachineMode::TI58C, "demo_02.wri", 1, QStringLiteral("demo")},
        {MachineMode::TI58C, "demo_40.wri", 39, QStringLiteral("demo")},
        {MachineMode::TI58C, "demo_41.wri", std::nullopt, std::nullopt},
        {MachineMode::TI58C, "demo_00.wri", std::nullopt, std::nullopt},
        {MachineMode::TI59, "demo_04.w59", 0, QStringLiteral("demo")},
        {MachineMode::TI59, "demo_01.w59", 3, QStringLiteral("demo")},
        {MachineMode::TI59, "demo_05.w59", std::nullopt, std::nullopt},
        {MachineMode::TI58C, "demo.wri", std::nullopt, std::nullopt},
        {MachineMode::TI59, "demo.wri", std::nullopt, std::nullopt},
        // Blanks around the digits are allowed; a single digit reads alone.
        {MachineMode::TI58C, "x 3.wri", 2, QString()},
        {MachineMode::TI58C, "7.wri", 6, std::nullopt},
    };
    for (const NameCase& c : cases) {
        const QString fileName = QString::fromUtf8(c.fileName);
        // Four characters are the dot and the three letters of the extension.
        const auto name = withoutLastCharacters(fileName, 4);
        ASSERT_TRUE(name.has_value()) << c.fileName;
        EXPECT_EQ(rangeEntryOfName(*name, c.mode), c.entry) << c.fileName;
        if (c.entry) {
            // Three characters are the separator and the two digits. "x 3" is just that long and
            // leaves an empty base, while "7" is shorter and leaves none.
            EXPECT_EQ(withoutLastCharacters(*name, 3), c.base) << c.fileName;
        }
    }
}

TEST(BankFileName, ShortTextsHaveNothingToCut)
{
    EXPECT_FALSE(withoutLastCharacters(QStringLiteral("abc"), 4).has_value());
    // An optional without a value would not equal the empty text, so this also shows that a result
    // is there.
    EXPECT_EQ(withoutLastCharacters(QStringLiteral("abcd"), 4), QString());
    // Only the last two characters count, made whole half to even.
    EXPECT_EQ(bankNumberOfName(QStringLiteral("x.5")), 0);
    // The tail is a blank and the 3, so a single digit behind a blank counts.
    EXPECT_EQ(bankNumberOfName(QStringLiteral("demo 3")), 3);
    // The tail is "2.", so the 1 in front has no part in the number.
    EXPECT_EQ(bankNumberOfName(QStringLiteral("12.")), 2);
    EXPECT_FALSE(bankNumberOfName(QString()).has_value());
}

TEST(BankFileWrite, TI58CWrites26LinesWithCrLfInWindows1252)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // All 26 entries start out empty; only the first and the last get a value, which shows that
    // neither end is cut off.
    QStringList values(26);
    values[0] = QStringLiteral("23");
    values[25] = QString::fromUtf8("é");
    const QString path = dir.filePath(QStringLiteral("demo_01.wri"));
    ASSERT_TRUE(writeRegisterBank(path, values));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray expected = "23#\r\n";
    // Entries 1 to 24 are empty and appear as a bare "#", which with the two filled ones makes 26
    // lines.
    for (int i = 1; i < 25; ++i)
        expected += "#\r\n";
    expected += "\xe9#\r\n";
    EXPECT_EQ(file.readAll(), expected);
}

TEST(BankFileWrite, AFailedWriteLeavesNoFileBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder "missing" is not created, so the write has no place to go.
    const QString path = dir.filePath(QStringLiteral("missing/demo_01.wri"));
    EXPECT_FALSE(writeRegisterBank(path, {QStringLiteral("1")}));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(BankFileRead, FieldsEndAtCommasAndLineEndsAndAreCutAtEveryHash)
{
    // The cases depend on two different cuts: a "#" completes a value and the field goes on, while
    // a comma, CR or LF ends the field and drops what has gathered since its last "#". In "1,2#"
    // the 1 is dropped at the comma and only the 2 becomes a value.
    const struct {
        const char* text;
        QStringList values;
    } cases[] = {
        {"12#34#\r\n", {QStringLiteral("12"), QStringLiteral("34")}},
        {"23#\r\n#\r\n#\r\n", {QStringLiteral("23"), QString(), QString()}},
        // A line without "#" gives no value; text behind a field's last "#" is dropped.
        {"abc\r\n5#tail\r\n6#", {QStringLiteral("5"), QStringLiteral("6")}},
        // A value that holds a comma comes back as the text behind the comma.
        {"1,2#\r\n", {QStringLiteral("2")}},
        {"1#,2#\r\n", {QStringLiteral("1"), QStringLiteral("2")}},
        // A line ends at CR LF, at CR alone and at LF alone, as an editor on any system writes it.
        {"1\n2#\r3#", {QStringLiteral("2"), QStringLiteral("3")}},
        {"12#\n34#\n", {QStringLiteral("12"), QStringLiteral("34")}},
        {"1#\r\r\n\n\r2#", {QStringLiteral("1"), QStringLiteral("2")}},
        {"5\n#6#", {QString(), QStringLiteral("6")}},
        // Blanks and quotes stand as they are.
        {" 7 #\"8\"#\r\n", {QStringLiteral(" 7 "), QStringLiteral("\"8\"")}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const BankFileContents contents = parseRegisterBank(QString::fromUtf8(c.text));
        EXPECT_EQ(contents.values, c.values) << c.text;
        // Dropped text is not an error, so even a case that yields fewer values than it has fields
        // reports no failure.
        EXPECT_FALSE(contents.failure.has_value()) << c.text;
    }
}

TEST(BankFileRead, AThirtyFirstValueEndsTheReadWithAFailure)
{
    QString thirty;
    for (int i = 0; i < 30; ++i)
        thirty += QStringLiteral("%1#\r\n").arg(i);
    // Thirty values are still allowed, and the line end behind the last one does not count as a
    // start of another.
    const BankFileContents exact = parseRegisterBank(thirty);
    EXPECT_EQ(exact.values.size(), 30);
    EXPECT_FALSE(exact.failure.has_value());

    // The numbering starts at 0, so "30#" is the 31st value. It is refused at its "#", the reading
    // stops before "31#", and "29" stays the last value kept.
    const BankFileContents more = parseRegisterBank(thirty + QStringLiteral("30#31#\r\n"));
    ASSERT_EQ(more.values.size(), 30);
    EXPECT_EQ(more.values.last(), QStringLiteral("29"));
    ASSERT_TRUE(more.failure.has_value());
    EXPECT_EQ(more.failure->number, tooManyValuesFailure().number);
    EXPECT_FALSE(more.failure->description.isEmpty());
}

TEST(BankFileRead, WhatIsWrittenReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("demo_04.w59"));
    QStringList values;
    // Every third value is empty, beginning with the first, so a reader that skipped empty entries
    // would shift the others. Thirty values also fill the file up to its limit.
    for (int i = 0; i < 30; ++i)
        values.append(i % 3 == 0 ? QString() : QString::number(i * 1013));
    // These two characters take one byte each in the file, B2 and B6, and would be wrong if the
    // bytes were read as UTF-8.
    values[4] = QString::fromUtf8("²¶");
    ASSERT_TRUE(writeRegisterBank(path, values));
    const BankFileContents contents = readRegisterBank(path);
    EXPECT_EQ(contents.values, values);
    EXPECT_FALSE(contents.failure.has_value());
}

TEST(BankFileRead, LinuxLineEndsAndAByteOrderMarkReadAsTheyWereMeant)
{
    // The literals are split behind the mark because the digits that follow would be read as part
    // of its last hex escape. In the middle of a file its bytes EF BB BF are three ordinary
    // characters of the code page.
    const struct {
        QByteArray bytes;
        QStringList values;
    } cases[] = {
        {"12#\n34#\n", {"12", "34"}},
        {"\xEF\xBB\xBF" "12#\r\n34#\r\n", {"12", "34"}},
        {"\xEF\xBB\xBF" "#\n\xE9#", {"", QString::fromUtf8("é")}},
        // Only a mark at the head is skipped.
        {"1#\xEF\xBB\xBF" "2#", {"1", QString::fromUtf8("ï»¿2")}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("linux_01.wri"));
    for (const auto& c : cases) {
        QFile file(path);
        // The cases share one path, so what the case before wrote has to be cleared.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing writes out the buffer; the reader opens the file by itself and would otherwise
        // find it incomplete.
        file.close();
        const BankFileContents contents = readRegisterBank(path);
        EXPECT_EQ(contents.values, c.values) << c.bytes.toStdString();
        EXPECT_FALSE(contents.failure.has_value()) << c.bytes.toStdString();
    }
}

TEST(BankFileRead, AValueLongerThanAReadingStepIsKeptWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long_01.wri"));
    // The length is more than three times ReadStepSize and no multiple of it, so a value has to be
    // put together from several steps and its "#" does not fall on a step's edge.
    const QByteArray digits(3 * ReadStepSize + 7, '1');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second value ends in a 2 to tell it from the first, and it begins where the first has
    // left off inside a step.
    file.write(digits + "#\r\n" + digits + "2#\r\n");
    file.close();
    const BankFileContents contents = readRegisterBank(path);
    ASSERT_EQ(contents.values.size(), 2);
    EXPECT_EQ(contents.values[0], QString::fromLatin1(digits));
    EXPECT_EQ(contents.values[1], QString::fromLatin1(digits + "2"));
}

TEST(BankFileRead, AFileThatCannotBeOpenedIsAFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const BankFileContents missing = readRegisterBank(dir.filePath(QStringLiteral("none_01.wri")));
    EXPECT_TRUE(missing.values.isEmpty());
    ASSERT_TRUE(missing.failure.has_value());
    // Comparing the number ties the missing file to the failure to open, not to one of the other
    // read failures.
    EXPECT_EQ(missing.failure->number, cannotOpenFailure().number);

    // Four failures, four numbers.
    const std::set<int> numbers = {cannotOpenFailure().number, cannotReadFailure().number,
                                   tooManyValuesFailure().number, notARegularFileFailure().number};
    // A set keeps equal numbers once, so a size of 4 means that no two failures share one.
    EXPECT_EQ(numbers.size(), 4u);
}

} // namespace
