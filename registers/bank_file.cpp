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
    BankFileContents contents;
    qsizetype start = 0;
    const qsizetype size = text.size();
    auto takeField = [&](qsizetype end) {
        QStringView field = QStringView(text).mid(start, end - start);
        for (qsizetype hash = field.indexOf(QLatin1Char('#')); hash >= 0; hash = field.indexOf(QLatin1Char('#'))) {
            if (contents.values.size() == BankFileMaxValues) {
                contents.failure = tooManyValuesFailure();
                return false;
            }
            contents.values.append(field.left(hash).toString());
            field = field.mid(hash + 1);
        }
        return true;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char(',') && c != QLatin1Char('\r'))
            continue;
        if (!takeField(i))
            return contents;
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        takeField(size);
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
