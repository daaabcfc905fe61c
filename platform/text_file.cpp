/*
 * Turns the bytes of text files into lines or decoded steps, and lines back into bytes. Both ways
 * of reading drop the byte-order mark before they decode, because decoding would turn its three
 * bytes into three ordinary characters. Writing builds the whole content in memory and hands it to
 * replaceFile in one call.
 */
#include "platform/text_file.h"

#include "platform/windows1252.h"

QString decodeWindows1252(QByteArrayView bytes)
{
    return Windows1252::decode(bytes);
}

QByteArray encodeWindows1252(const QString& text)
{
    return Windows1252::encode(text);
}

qsizetype byteOrderMarkLength(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

QStringList splitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text.at(i) != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        // In "a\r\r\nb" the CR at 1 ends "a", the CR at 2 ends an empty line and takes the LF at 3
        // with it, and "b" starts at 4.
        if (i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QStringList> readTextLines(const QString& path)
{
    const FileContents contents = readWholeFile(path);
    if (contents.failure)
        return std::nullopt;
    // This is a view into contents, which has to live until the decoding is done.
    const QByteArrayView bytes(contents.bytes);
    return splitTextLines(decodeWindows1252(bytes.sliced(byteOrderMarkLength(bytes))));
}

std::optional<FileReadFailure> readTextInSteps(const QString& path,
                                               const std::function<bool(QStringView)>& consume)
{
    // One byte is one character in this code page, so each step decodes on its own.
    bool head = true;
    return readFileInSteps(path, [&](QByteArrayView step) {
        if (head) {
            // Steps are whole but the last, so a mark at the head is in the first.
            step = step.sliced(byteOrderMarkLength(step));
            head = false;
        }
        // The decoded text is a temporary that dies after this call, so consume must copy what it
        // wants to keep.
        return consume(decodeWindows1252(step));
    });
}

FileWriteResult writeTextLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encodeWindows1252(line);
        bytes += "\r\n";
    }
    return replaceFile(path, bytes);
}
