/*
 * Finds the register range that a bank file's name selects, and writes and reads the values of
 * such a file. A name goes through bankNumberOfName to rangeEntryOfBank. Values to be saved become
 * lines that writeTextLines puts on disk. In reading, readTextInSteps feeds a BankFileReader,
 * which gathers values and ends the reading by returning false. File failures are turned into a
 * number and a sentence for the user.
 */
#include "registers/bank_file.h"

#include "platform/numeric.h"
#include "platform/text_file.h"

std::optional<QString> withoutLastCharacters(const QString& text, int count)
{
    // A text of exactly count characters passes and gives an empty text, which differs from
    // nothing.
    if (text.size() < count)
        return std::nullopt;
    return text.left(text.size() - count);
}

std::optional<long long> bankNumberOfName(const QString& name)
{
    // A name shorter than two characters is taken whole, so "7" reads as 7. From "x 3" the tail is
    // " 3", which reads as 3.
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
    // The TI59 entries run against the bank numbers: bank 4 gives entry 0, bank 1 gives entry 3.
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

// An empty value still gets its line, a bare "#", so that the values behind it keep their places
// when the file is read.
QStringList bankFileLines(const QStringList& values)
{
    QStringList lines;
    lines.reserve(values.size());
    for (const QString& value : values)
        lines.append(value + QLatin1Char('#'));
    return lines;
}

FileWriteResult writeRegisterBank(const QString& path, const QStringList& values)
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

BankFileFailure notARegularFileFailure()
{
    return {75, QStringLiteral("The register bank file cannot be read: it is a folder, a device or a pipe, not a plain file.")};
}

BankFileFailure saveFailure(FileWriteFailure reason)
{
    const QString notWritten = QStringLiteral("The register bank file was not written: ");
    // This sentence is joined only to the reasons where an earlier file may stand under the name;
    // a missing folder cannot hold one.
    const QString kept = QStringLiteral(" Any file already there under that name is kept as it was.");
    switch (reason) {
    case FileWriteFailure::DiskFull:
        return {61, notWritten + QStringLiteral("the disk is full.") + kept};
    case FileWriteFailure::NoPermission:
        return {70, notWritten + QStringLiteral("the folder or the file may not be written.") + kept};
    case FileWriteFailure::NotARegularFile:
        return {75, notWritten + QStringLiteral("a folder, a device or a pipe stands under that name, and it is left as it was.")};
    case FileWriteFailure::NoFolder:
        return {76, notWritten + QStringLiteral("its folder does not exist.")};
    // WriteError leaves the switch for the general answer at the end.
    case FileWriteFailure::WriteError:
        break;
    }
    return {57, notWritten + QStringLiteral("the system could not write it.") + kept};
}

// A value may be spread over several calls, as pending_ carries its beginning. After "12" and then
// "3#" the value is "123". Within one call, start is the first character not yet taken over or
// dropped.
bool BankFileReader::take(QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('#')) {
            // The test comes before the append, so the "#" of a 31st value sets the failure and
            // the list stays at 30.
            if (contents_.values.size() == BankFileMaxValues) {
                contents_.failure = tooManyValuesFailure();
                return false;
            }
            pending_ += text.sliced(start, i - start);
            contents_.values.append(pending_);
            pending_.clear();
            start = i + 1;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // The field ends: text behind its last "#" is no value. An empty
            // field between CR and LF gives nothing, so CR LF ends one line.
            pending_.clear();
            start = i + 1;
        }
    }
    // The rest is copied because the view need not outlive this call. It becomes a value only if a
    // "#" follows in a later one.
    pending_ += text.sliced(start);
    return true;
}

BankFileContents parseRegisterBank(const QString& text)
{
    BankFileReader reader;
    // The result can be ignored here: there is no further text to hold back, and a failure is
    // already in the contents.
    reader.take(text);
    return reader.contents();
}

BankFileContents readRegisterBank(const QString& path)
{
    BankFileReader reader;
    const auto failure = readTextInSteps(path, [&reader](QStringView step) { return reader.take(step); });
    if (failure) {
        // fail sets the failure alone, so the values from steps before a read error stay in the
        // contents.
        switch (*failure) {
        case FileReadFailure::Missing:
        case FileReadFailure::CannotOpen:
            reader.fail(cannotOpenFailure());
            break;
        case FileReadFailure::NotARegularFile:
            reader.fail(notARegularFileFailure());
            break;
        case FileReadFailure::ReadError:
            reader.fail(cannotReadFailure());
            break;
        }
    }
    return reader.contents();
}
