// Any file read as a register bank file, as the File view loads one: the bytes
// decoded as Windows-1252 and split into values, each value then shown and
// decoded as a click on its register does. The values are written back and
// read again, and the bank number rule reads the file's first line as a name.

#include "codes/code_table.h"
#include "fuzz/fuzz_support.h"
#include "platform/numeric.h"
#include "platform/text_file.h"
#include "registers/bank_file.h"
#include "registers/register_value.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The number test's own words: blanks at both ends, an optional sign, digits
// with at most one decimal point and at least one digit.
bool numericAsWritten(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+) *\\z"));
    return pattern.match(text).hasMatch();
}

// The value of such a text, read by the C library's own reader.
double valueAsWritten(const QString& text)
{
    std::string ascii = text.trimmed().toStdString();
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    fuzzCheck(error == std::errc() && end == ascii.data() + ascii.size(), "the reference reads a numeric text whole",
              text);
    return value;
}

void checkNumber(const QString& text)
{
    const bool numeric = isNumeric(text);
    fuzzCheck(numeric == numericAsWritten(text), "the number test holds for exactly the numeric texts", visible(text));
    if (!numeric)
        return;
    const double value = numericValue(text);
    fuzzCheck(value == valueAsWritten(text), "a numeric text has the value its digits say",
              visible(text) + QStringLiteral(" read as %1").arg(value, 0, 'g', 17));
}

void checkValue(const QString& value)
{
    fuzzCheck(!value.contains(QLatin1Char('#')) && !value.contains(QLatin1Char(','))
                  && !value.contains(QLatin1Char('\r')),
              "a value holds no field end", visible(value));
    checkNumber(value);
    const QString decoded = decodeRegisterValue(filledCodeTable(), value);
    fuzzCheck(decoded.size() <= value.size() / 2, "a value decodes to at most one character per digit pair",
              visible(value) + QStringLiteral(" gave ") + visible(decoded));
    if (!decoded.isEmpty()) {
        // Decoding reads whole numbers only, so its pairs are digits from the start.
        fuzzCheck(isNumeric(value) && std::floor(numericValue(value)) == numericValue(value),
                  "only whole numbers decode", visible(value));
    }
}

void checkBankName(const QString& text)
{
    const QString name = text.left(text.indexOf(QLatin1Char('\r')));
    checkNumber(name.right(2));
    for (const MachineMode mode : {MachineMode::TI58C, MachineMode::TI59}) {
        const auto entry = rangeEntryOfName(name, mode);
        const int entries = mode == MachineMode::TI58C ? 40 : 4;
        fuzzCheck(!entry || (*entry >= 0 && *entry < entries), "a bank name selects an existing range",
                  visible(name));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString text = decodedFile(bytes);

    const BankFileContents contents = parseRegisterBank(text);
    fuzzCheck(contents.values.size() <= BankFileMaxValues, "a bank file fills at most 30 values");
    if (contents.failure) {
        fuzzCheck(contents.failure->number == tooManyValuesFailure().number
                      && contents.values.size() == BankFileMaxValues,
                  "text only fails by holding too many values");
    }
    for (const QString& value : contents.values)
        checkValue(value);

    // What is written reads back as the same values.
    QString written;
    for (const QString& line : bankFileLines(contents.values))
        written += line + QStringLiteral("\r\n");
    const BankFileContents again = parseRegisterBank(written);
    fuzzCheck(!again.failure && again.values == contents.values, "written values read back unchanged",
              visible(written));

    checkBankName(text);
    return 0;
}
