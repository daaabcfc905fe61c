// Any file read as a phrase file, as the program reads the captions of its
// language: the bytes decoded as Windows-1252 and split into lines. The lines
// must be the text cut at its line ends and nothing else, and they must
// survive being written back.

#include "fuzz/fuzz_support.h"
#include "platform/text_file.h"

#include <cstddef>
#include <cstdint>

namespace {

// The text is the lines, each followed by CR, CR LF or (the last one) nothing.
void checkLinesMakeTheText(const QString& text, const QStringList& lines)
{
    qsizetype at = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        fuzzCheck(!line.contains(QLatin1Char('\r')), "a line holds no CR", visible(line));
        fuzzCheck(QStringView(text).mid(at, line.size()) == line, "the lines stand in the text in order",
                  QStringLiteral("line %1: ").arg(n) + visible(line));
        at += line.size();
        if (at == text.size()) {
            fuzzCheck(n == lines.size() - 1, "nothing follows the end of the text");
            return;
        }
        fuzzCheck(text.at(at) == QLatin1Char('\r'), "a line ends at a CR", QStringLiteral("line %1").arg(n));
        ++at;
        if (at < text.size() && text.at(at) == QLatin1Char('\n'))
            ++at;
    }
    fuzzCheck(at == text.size(), "the lines take the whole text", visible(text.mid(at)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString text = decodedFile(bytes);
    const QStringList Phrases = splitTextLines(text);
    checkLinesMakeTheText(text, Phrases);

    // The lines written back as CR LF lines read as the same lines.
    QString rewritten;
    for (const QString& line : Phrases)
        rewritten += line + QStringLiteral("\r\n");
    fuzzCheck(splitTextLines(rewritten) == Phrases, "lines written with CR LF read back unchanged");

    // Every character that the code page has survives a write.
    const QByteArray encoded = encodeWindows1252(text);
    fuzzCheck(encoded.size() == text.size(), "each character is one byte again");
    fuzzCheck(decodeWindows1252(encoded) == text, "decoded text encodes to the same characters");
    return 0;
}
