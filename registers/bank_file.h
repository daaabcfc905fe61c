#pragma once

#include "platform/files.h"
#include "registers/register_ranges.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Register bank files: one line per grid entry, the value followed by "#",
// Windows-1252 with CR LF line ends.

// The entries of the register grid: enough for a range of the TI59, the
// larger of the two modes.
inline constexpr int RegisterGridEntries = 30;

// A bank file fills at most every grid entry.
inline constexpr int BankFileMaxValues = RegisterGridEntries;

// text without its last count characters; nothing when it is shorter than count.
std::optional<QString> withoutLastCharacters(const QString& text, int count);

// The bank number that a file name (without its folder and extension) ends in:
// its last two characters read as a number, made whole half to even.
std::optional<long long> bankNumberOfName(const QString& name);

// The entry of the range labels that a bank selects: n - 1 for TI58C banks 1
// to 40, 4 - n for TI59 banks 1 to 4; nothing for any other bank.
std::optional<int> rangeEntryOfBank(long long bank, MachineMode mode);

// Both rules together: the range entry that a name carries, if any.
std::optional<int> rangeEntryOfName(const QString& name, MachineMode mode);

// The file's lines for the given values, in entry order.
QStringList bankFileLines(const QStringList& values);

// Writes the values as a bank file. The file is replaced only once all is
// on disk, so a failure leaves whatever was there before.
FileWriteResult writeRegisterBank(const QString& path, const QStringList& values);

// Why a bank file could not be read whole, or was not written.
struct BankFileFailure {
    int number;
    QString description;
};

// The failure that a save reports, for each reason a file is not written.
BankFileFailure saveFailure(FileWriteFailure reason);

// What a read gave: the values in file order (at most 30), and the failure
// that ended it early. Values read before a failure are kept.
struct BankFileContents {
    QStringList values;
    std::optional<BankFileFailure> failure;
};

// Takes bank file text as it comes, piece by piece: fields end at a comma or
// a line end (CR LF, CR alone or LF alone). Each piece of a field in front of
// a "#" is a value; text behind a field's last "#" is dropped. Blanks and
// double quotes are taken as they stand. A 31st value is a failure.
class BankFileReader {
public:
    // False once the reading is over: a 31st value came.
    bool take(QStringView text);
    const BankFileContents& contents() const { return contents_; }
    void fail(const BankFileFailure& failure) { contents_.failure = failure; }

private:
    BankFileContents contents_;
    // The field's text since its last "#"; a value once the next "#" comes.
    QString pending_;
};

// The values of bank file text, read as BankFileReader does.
BankFileContents parseRegisterBank(const QString& text);

// Reads a bank file in steps, up to the 31st value: the failure when it
// cannot be opened or read, is not a regular file, or holds more than 30 values.
BankFileContents readRegisterBank(const QString& path);

// The failures that the load reports.
BankFileFailure cannotOpenFailure();
BankFileFailure cannotReadFailure();
BankFileFailure tooManyValuesFailure();
BankFileFailure notARegularFileFailure();
