// Any file read and then written as a settings file. The write sets one key
// and must keep every other line byte for byte, line ends included; the value
// written reads back, and no other key reads differently afterwards.
//
// An input "section\0key\0value\0contents" names its own key; any other input
// is the settings file itself, read and written with the program's keys.

#include "fuzz/fuzz_support.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "platform/text_file.h"

#include <QList>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

// The buffer the program reads its values into.
constexpr int ValueBufferSize = 255;

const QByteArray CrLf("\r\n");

// One line and the line end it had (CR LF, CR, LF, or none at the end).
struct Line {
    QByteArray text;
    QByteArray end;
    bool operator==(const Line&) const = default;
};

QList<Line> linesOf(const QByteArray& bytes)
{
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != '\r' && bytes.at(i) != '\n')
            continue;
        const qsizetype endLength = bytes.mid(i, 2) == CrLf ? 2 : 1;
        lines.append({bytes.mid(start, i - start), bytes.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append({bytes.mid(start), {}});
    return lines;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimSpaces(QByteArray bytes)
{
    while (!bytes.isEmpty() && isSpace(bytes.front()))
        bytes.remove(0, 1);
    while (!bytes.isEmpty() && isSpace(bytes.back()))
        bytes.chop(1);
    return bytes;
}

QByteArray cutAtLineEnd(const QByteArray& bytes)
{
    qsizetype end = 0;
    while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n')
        ++end;
    return bytes.left(end);
}

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// A name that the format can hold as it is: one that survives the code page,
// has no line end, and no blank or tab at either end.
bool plainName(const QString& name)
{
    const QByteArray encoded = encodeWindows1252(name);
    return decodeWindows1252(encoded) == name && cutAtLineEnd(encoded) == encoded && trimSpaces(encoded) == encoded;
}

// A key that reads as itself: no equals sign, and not a comment or a section.
bool plainKey(const QString& key)
{
    return plainName(key) && !key.contains(QLatin1Char('=')) && !key.startsWith(QLatin1Char(';'))
           && !key.startsWith(QLatin1Char('['));
}

struct Request {
    QString section;
    QString key;
    QString value;
    QByteArray contents;
};

const std::pair<QString, QString> ProgramKeys[] = {
    {QStringLiteral("CHOIX"), QStringLiteral("Langue")},
    {QStringLiteral("OPTIONS"), QStringLiteral("Digits")},
};

Request requestOf(const QByteArray& input)
{
    const qsizetype first = input.indexOf('\0');
    const qsizetype second = first < 0 ? -1 : input.indexOf('\0', first + 1);
    const qsizetype third = second < 0 ? -1 : input.indexOf('\0', second + 1);
    if (third < 0) {
        // As at exit: the language code read at start goes back.
        QString language = profileValue(input, ProgramKeys[0].first, ProgramKeys[0].second, {}, ValueBufferSize);
        if (const qsizetype nul = language.indexOf(QChar(0)); nul >= 0)
            language.truncate(nul);
        if (trimBlanks(language).isEmpty())
            language = QStringLiteral("FR");
        return {ProgramKeys[0].first, ProgramKeys[0].second, language, input};
    }
    return {decodeWindows1252(input.left(first)), decodeWindows1252(input.mid(first + 1, second - first - 1)),
            decodeWindows1252(input.mid(second + 1, third - second - 1)), input.mid(third + 1)};
}

void checkRead(const QByteArray& contents, const QString& section, const QString& key)
{
    const QString whole = profileValue(contents, section, key, QStringLiteral("default"), INT_MAX);
    for (const int size : {ValueBufferSize, 1, 0, -1, static_cast<int>(contents.size() % 300)}) {
        const QString cut = profileValue(contents, section, key, QStringLiteral("default"), size);
        fuzzCheck(cut == (size < 1 ? QString() : whole.left(size - 1)), "a value is cut to the buffer's size",
                  QString::number(size));
    }
}

// Apart from the common first and last lines, at most one line of the file
// changed: the key's line, now with the new value, or the last line, now
// with a line end. All else that is new is the key's line, its section's
// header or a blank line in front of that header.
void checkOtherLinesKept(const Request& r, const QByteArray& written, const QByteArray& encodedValue)
{
    const QList<Line> before = linesOf(r.contents);
    const QList<Line> after = linesOf(written);
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (head + tail < shorter && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    const QList<Line> was = before.mid(head, before.size() - head - tail);
    QList<Line> now = after.mid(head, after.size() - head - tail);
    const QString detail = visible(r.contents) + QStringLiteral("\nbecame\n") + visible(written);

    fuzzCheck(was.size() <= 1, "at most one line of the file changes", detail);
    if (was.size() == 1) {
        const Line& old = was.front();
        const qsizetype equals = old.text.indexOf('=');
        const bool keyLine = equals >= 0 && now.size() == 1 && now.front().end == old.end
                             && sameName(decodeWindows1252(trimSpaces(old.text.left(equals))), r.key)
                             && now.front().text == old.text.left(equals + 1) + encodedValue;
        const bool endAdded = tail == 0 && old.end.isEmpty() && !now.isEmpty() && now.front().text == old.text
                              && now.front().end == CrLf;
        fuzzCheck(keyLine || endAdded, "a changed line is the key's or the last one given a line end", detail);
        now.removeFirst();
        if (keyLine)
            return;
    }

    const Line written_key{encodeWindows1252(r.key) + '=' + encodedValue, CrLf};
    const Line header{'[' + encodeWindows1252(r.section) + ']', CrLf};
    const Line blank{{}, CrLf};
    int keys = 0;
    for (const Line& line : now) {
        fuzzCheck(line == written_key || line == header || line == blank, "new lines are the key and its section only",
                  detail);
        keys += line == written_key ? 1 : 0;
    }
    fuzzCheck(now.isEmpty() || keys >= 1, "new lines hold the key", detail);
    fuzzCheck(now.size() <= 3, "at most three lines are added", detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Request r = requestOf(inputBytes(data, size));
    // A line end in a name would make lines of its own; the program only
    // ever writes names without one.
    for (const QString& name : {r.section, r.key}) {
        if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
            return 0;
    }

    // The reads at start-up, then the key about to be written.
    for (const auto& [section, key] : ProgramKeys)
        checkRead(r.contents, section, key);
    checkRead(r.contents, r.section, r.key);

    const QByteArray written = profileWithValue(r.contents, r.section, r.key, r.value);
    const QByteArray encodedValue = cutAtLineEnd(encodeWindows1252(r.value));
    checkOtherLinesKept(r, written, encodedValue);

    if (!plainName(r.section) || !plainKey(r.key))
        return 0;
    const QString expected = decodeWindows1252(trimSpaces(encodedValue));
    const QString read = profileValue(written, r.section, r.key, QStringLiteral("default"), INT_MAX);
    fuzzCheck(read == expected, "the value written reads back",
              visible(read) + QStringLiteral(" against ") + visible(expected));
    for (const auto& [section, key] : ProgramKeys) {
        if (sameName(section, r.section) && sameName(key, r.key))
            continue;
        fuzzCheck(profileValue(written, section, key, QStringLiteral("default"), INT_MAX)
                      == profileValue(r.contents, section, key, QStringLiteral("default"), INT_MAX),
                  "no other key reads differently after the write", section + QLatin1Char('/') + key);
    }
    return 0;
}
