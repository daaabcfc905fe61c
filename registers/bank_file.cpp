#include "registers/bank_file.h"

#include "platform/numeric.h"
#include "platform/text_file.h"

#include <QFile>

std::optional<QString> withoutLastCharacters(const QString& text, int count)
{
    if (text.size() < count)
        return std::nullopt;
    return text.left(text.size() - count);
}

std::optional<long long> bankNumberOfName(const QString& name)
{
    const QString tail = name.right(2);
    if (!isNumeric(tail))
        return std::nullopt;
    return roundHalfEven(numericValue(tail));
}

std::optional<int> rangeEntryOfBank(long long bank, MachineMode mode)
{
    if (mode == MachineMode::TI58C) {
        if (bank >= 1 && bank <= 40)
            return static_cast<int>(bank - 1);
        return std::nullopt;
    }
    if (bank >= 1 && bank <= 4)
        return static_cast<int>(4 - bank);
    return std::nullopt;
}

std::optional<int> rangeEntryOfName(const QString& name, MachineMode mode)
{
    const auto bank = bankNumberOfName(name);
    if (!bank)
        return std::nullopt;
    return rangeEntryOfBank(*bank, mode);
}

QStringList bankFileLines(const QStringList& values)
{
    QStringList lines;
    lines.reserve(values.size());
    for (const QString& value : values)
        lines.append(value + QLatin1Char('#'));
    return lines;
}

bool writeRegisterBank(const QString& path, const QStringList& values)
{
    return writeTextLines(path, bankFileLines(values));
}

BankFileFailure cannotOpenFailure()
{
    return {53, QStringLiteral("The register bank file cannot be opened.")};
}

BankFileFailure cannotReadFailure()
{
    return {57, QStringLiteral("The register bank file cannot be read.")};
}

BankFileFailure tooManyValuesFailure()
{
    return {340, QStringLiteral("The register bank file holds more than 30 values.")};
}

BankFileContents parseRegisterBank(const QString& text)
{
    // A field ends at a comma or at a line end; each piece in front of a "#" is a value.
    BankFileContents contents;
    for (const QString& line : splitTextLines(text)) {
        for (QStringView field : QStringView(line).split(QLatin1Char(','))) {
            for (qsizetype hash = field.indexOf(QLatin1Char('#')); hash >= 0; hash = field.indexOf(QLatin1Char('#'))) {
                if (contents.values.size() == BankFileMaxValues) {
                    contents.failure = tooManyValuesFailure();
                    return contents;
                }
                contents.values.append(field.left(hash).toString());
                field = field.mid(hash + 1);
            }
        }
    }
    return contents;
}

BankFileContents readRegisterBank(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, cannotOpenFailure()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, cannotReadFailure()};
    return parseRegisterBank(decodeWindows1252(bytes));
}
