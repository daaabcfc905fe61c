/*
 * Tests the range functions without a window, on plain texts and numbers. Fixed texts pin the
 * labels, captions and extensions, and a table runs listed and typed range texts through start,
 * bank and suffix, each step feeding the next.
 */
#include "registers/register_ranges.h"

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(RegisterRanges, TI58CLabelsCoverRegisters000To999InStepsOf25)
{
    const auto labels = ti58cRangeLabels();
    EXPECT_EQ(labels[0], QStringLiteral("000 - 024"));
    EXPECT_EQ(labels[1], QStringLiteral("025 - 049"));
    EXPECT_EQ(labels[7], QStringLiteral("175 - 199"));
    EXPECT_EQ(labels[11], QStringLiteral("275 - 299"));
    EXPECT_EQ(labels[39], QStringLiteral("975 - 999"));
    // Checks the layout as well as the numbers: three digits, the three characters of the
    // separator and three digits make 9.
    for (int i = 0; i < 40; ++i) {
        const QString& label = labels[i];
        EXPECT_EQ(label.size(), 9) << i;
        EXPECT_EQ(label.left(3).toInt(), 25 * i) << i;
        EXPECT_EQ(label.right(3).toInt(), 25 * i + 24) << i;
    }
}

TEST(RegisterRanges, TI59LabelsAreFourRangesOf30)
{
    const std::array<QString, 4> expected = {QStringLiteral("000 - 029"), QStringLiteral("030 - 059"),
                                             QStringLiteral("060 - 089"), QStringLiteral("090 - 119")};
    EXPECT_EQ(ti59RangeLabels(), expected);
    EXPECT_EQ(firstRangeLabel(MachineMode::TI59), expected[0]);
    EXPECT_EQ(firstRangeLabel(MachineMode::TI58C), QStringLiteral("000 - 024"));
}

TEST(RegisterRanges, TheModeIsTI58COnlyWhenTheCaptionReads58)
{
    EXPECT_EQ(machineModeOf(QStringLiteral("58")), MachineMode::TI58C);
    // Blanks around the number and a zero fraction do not matter.
    EXPECT_EQ(machineModeOf(QStringLiteral(" 58.0 ")), MachineMode::TI58C);
    EXPECT_EQ(machineModeOf(QStringLiteral("59")), MachineMode::TI59);
    // An empty caption is no number, so it falls to TI59.
    EXPECT_EQ(machineModeOf(QString()), MachineMode::TI59);
    // The caption written for a mode must read back as that mode, since the caption is where the
    // mode is kept.
    EXPECT_EQ(machineModeOf(machineCaption(MachineMode::TI58C)), MachineMode::TI58C);
    EXPECT_EQ(machineModeOf(machineCaption(MachineMode::TI59)), MachineMode::TI59);
}

// One row of the table: start and bank are the expected results of the first two steps, suffix the
// file name ending built from the bank and the mode.
struct RangeCase {
    MachineMode mode;
    const char* comboText;
    long long start;
    long long bank;
    const char* suffix;
};

class RangeOfComboText : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeOfComboText, GivesStartBankAndSuffix)
{
    const RangeCase& c = GetParam();
    const auto start = rangeStartOf(QString::fromUtf8(c.comboText));
    // Stops here when there is no start, because the lines below dereference it.
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(*start, c.start);
    const long long bank = bankNumberOfRangeStart(*start, c.mode);
    EXPECT_EQ(bank, c.bank);
    EXPECT_EQ(BankSuffix(bank, c.mode), QString::fromUtf8(c.suffix));
}

// TI59 start 90 gives 4 - 90 / 30 = 1, the reverse of TI58C, where banks rise with the start. The
// half cases tell rounding to even from rounding up: 45 gives 2.5 and must become 2, while 15
// gives 3.5 and becomes 4.
INSTANTIATE_TEST_SUITE_P(
    Table, RangeOfComboText,
    ::testing::Values(RangeCase{MachineMode::TI58C, "000 - 024", 0, 1, "_01.wri"},
                      RangeCase{MachineMode::TI58C, "175 - 199", 175, 8, "_08.wri"},
                      RangeCase{MachineMode::TI58C, "975 - 999", 975, 40, "_40.wri"},
                      RangeCase{MachineMode::TI59, "000 - 029", 0, 4, "_04.w59"},
                      RangeCase{MachineMode::TI59, "090 - 119", 90, 1, "_01.w59"},
                      // Typed texts: the bank is made whole half to even.
                      RangeCase{MachineMode::TI58C, "012", 12, 1, "_01.wri"},
                      RangeCase{MachineMode::TI58C, "013", 13, 2, "_02.wri"},
                      RangeCase{MachineMode::TI58C, "5", 5, 1, "_01.wri"},
                      RangeCase{MachineMode::TI59, "015", 15, 4, "_04.w59"},
                      RangeCase{MachineMode::TI59, "045", 45, 2, "_02.w59"},
                      RangeCase{MachineMode::TI59, "075", 75, 2, "_02.w59"},
                      // Only the first three characters count, blanks around ignored; 2.5 is made 2.
                      RangeCase{MachineMode::TI58C, " 7 - x", 7, 1, "_01.wri"},
                      RangeCase{MachineMode::TI58C, "2.5", 2, 1, "_01.wri"}));

TEST(RegisterRanges, ATextThatDoesNotBeginWithANumberGivesNoStart)
{
    EXPECT_FALSE(rangeStartOf(QString()).has_value());
    EXPECT_FALSE(rangeStartOf(QStringLiteral("abc - 024")).has_value());
    // The first three characters must be a number as a whole; the leading 1 alone is not taken.
    EXPECT_FALSE(rangeStartOf(QStringLiteral("1a2")).has_value());
}

TEST(RegisterRanges, RegisterNumbersArePaddedToThreeCharacters)
{
    EXPECT_EQ(registerNumberCaption(0), QStringLiteral("000"));
    EXPECT_EQ(registerNumberCaption(5), QStringLiteral("005"));
    EXPECT_EQ(registerNumberCaption(41), QStringLiteral("041"));
    EXPECT_EQ(registerNumberCaption(999), QStringLiteral("999"));
    // Reached when a typed start is high: 975 puts 1003 on entry 28.
    EXPECT_EQ(registerNumberCaption(1003), QStringLiteral("1003"));
}

TEST(RegisterRanges, FilterAndExtensionFollowTheMode)
{
    EXPECT_EQ(bankFilter(MachineMode::TI58C), QStringLiteral("Registres (*.wri) |*.wri"));
    EXPECT_EQ(bankFilter(MachineMode::TI59), QStringLiteral("Registres (*.w59) |*.w59"));
    EXPECT_EQ(bankFileLineCount(MachineMode::TI58C), 26);
    EXPECT_EQ(bankFileLineCount(MachineMode::TI59), 30);
}

} // namespace
