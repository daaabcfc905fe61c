/*
 * Turns the machine mode and the range text into what the File view shows: grid size, range
 * labels, register numbers, bank suffix and dialog filter. The functions keep no state; a chosen
 * text goes through rangeStartOf, then bankNumberOfRangeStart, then BankSuffix, so 175 - 199
 * becomes 175, bank 8 and _08.wri.
 */
#include "registers/register_ranges.h"

#include "platform/numeric.h"

MachineMode machineModeOf(const QString& command7Caption)
{
    // The caption is compared as a number, so 58.0 also means TI58C; isNumeric comes first to keep
    // other text from being converted.
    if (isNumeric(command7Caption) && numericValue(command7Caption) == 58.0)
        return MachineMode::TI58C;
    return MachineMode::TI59;
}

QString machineCaption(MachineMode mode)
{
    return mode == MachineMode::TI58C ? QStringLiteral("58") : QStringLiteral("59");
}

int shownEntries(MachineMode mode)
{
    return mode == MachineMode::TI58C ? 25 : 30;
}

int bankFileLineCount(MachineMode mode)
{
    return mode == MachineMode::TI58C ? 26 : 30;
}

QString rangeLabel(int first, int last)
{
    return QStringLiteral("%1 - %2").arg(first, 3, 10, QLatin1Char('0')).arg(last, 3, 10, QLatin1Char('0'));
}

std::array<QString, 40> ti58cRangeLabels()
{
    std::array<QString, 40> labels;
    for (int i = 0; i < 40; ++i)
        labels[i] = rangeLabel(25 * i, 25 * i + 24);
    return labels;
}

std::array<QString, 4> ti59RangeLabels()
{
    std::array<QString, 4> labels;
    for (int i = 0; i < 4; ++i)
        labels[i] = rangeLabel(30 * i, 30 * i + 29);
    return labels;
}

QString firstRangeLabel(MachineMode mode)
{
    return mode == MachineMode::TI58C ? ti58cRangeLabels()[0] : ti59RangeLabels()[0];
}

std::optional<long long> rangeStartOf(const QString& comboText)
{
    // For 025 - 049 this is 025; a shorter text is used whole.
    const QString head = comboText.left(3);
    if (!isNumeric(head))
        return std::nullopt;
    return roundHalfEven(numericValue(head));
}

QString registerNumberCaption(long long number)
{
    const QString digits = QString::number(number);
    if (digits.size() == 1)
        return QStringLiteral("00") + digits;
    if (digits.size() == 2)
        return QStringLiteral("0") + digits;
    // Longer numbers stay as they are, such as 1003.
    return digits;
}

long long bankNumberOfRangeStart(long long start, MachineMode mode)
{
    const double s = static_cast<double>(start);
    // Start 13 in TI58C mode gives 1.52 and so 2; start 45 in TI59 mode gives 2.5 and so the even
    // 2.
    return roundHalfEven(mode == MachineMode::TI58C ? s / 25.0 + 1.0 : 4.0 - s / 30.0);
}

QString bankExtension(MachineMode mode)
{
    return mode == MachineMode::TI58C ? QStringLiteral(".wri") : QStringLiteral(".w59");
}

QString BankSuffix(long long bank, MachineMode mode)
{
    QString digits = QString::number(bank);
    if (digits.size() == 1)
        digits.prepend(QLatin1Char('0'));
    return QLatin1Char('_') + digits + bankExtension(mode);
}

QString bankFilter(MachineMode mode)
{
    const QString pattern = QLatin1Char('*') + bankExtension(mode);
    // One arg call fills both %1 places.
    return QStringLiteral("Registres (%1) |%1").arg(pattern);
}
