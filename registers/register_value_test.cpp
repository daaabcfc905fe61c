#include "registers/register_value.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

struct ValueCase {
    const char* text;
    const char* value;
};

class RegisterValueOf : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RegisterValueOf, GivesTwoDigitsPerCharacter)
{
    EXPECT_EQ(registerValueOf(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Table, RegisterValueOf,
                         ::testing::Values(ValueCase{"ti 59", "3724000612"}, ValueCase{"HELLO", "2317272732"},
                                           ValueCase{" A", "0013"}, ValueCase{"x", "44"},
                                           // A comma has no code: it gives 00 as a blank does.
                                           ValueCase{",", "00"}, ValueCase{"", ""}));

class DecodeRegisterValue : public ::testing::Test {
protected:
    void SetUp() override { table.fill(); }
    CodeTable table;
};

TEST_F(DecodeRegisterValue, DecodesPairsUntilOneDoesNotDecode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2317272732", "HELLO"},
        {"0013", " A"},
        {"00", " "},
        {"231", "H"},                    // the last odd digit is ignored
        {"2389", "H"},                   // 89 stops the loop
        {"12.0", "9"},                   // a whole number; the pair .0 stops the loop
        {"37240006123724", "TI 59TI"},   // seven pairs; the text box keeps the first five
        {"-12", ""},                     // the sign stops the first pair
        {"12.5", ""},                    // a fraction does not decode
        {"", ""},
        {"7", ""},
        {"HELLO", ""},
        {"12a4", ""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(decodeRegisterValue(table, QString::fromUtf8(value)), QString::fromUtf8(text)) << value;
}

TEST_F(DecodeRegisterValue, ReadsNoMorePairsThanAskedFor)
{
    EXPECT_EQ(decodeRegisterValue(table, QStringLiteral("37240006123724"), 5), QStringLiteral("TI 59"));
    EXPECT_EQ(decodeRegisterValue(table, QStringLiteral("2389"), 5), QStringLiteral("H"));
    // A value of any length gives what the text box can hold.
    const QString huge = QStringLiteral("13").repeated(5'000'000);
    EXPECT_EQ(decodeRegisterValue(table, huge, 5), QStringLiteral("AAAAA"));
    EXPECT_EQ(decodeRegisterValue(table, huge + QStringLiteral("x"), 5), QString());
}

TEST_F(DecodeRegisterValue, DecodingUndoesGeneratingForKnownCharacters)
{
    for (const char* text : {"HELLO", "TI 59", "A1B2C", "ZYXW"}) {
        const QString t = QString::fromUtf8(text);
        EXPECT_EQ(decodeRegisterValue(table, registerValueOf(t)), t) << text;
    }
}

} // namespace
