#include "platform/profile.h"

#include "platform/files.h"
#include "platform/text_file.h"

#include <QList>

#include <optional>

namespace {

// One line of the file: its text without the line end, and the line end as
// it stood (CR LF, LF, CR or nothing for a last line without one).
struct ProfileLine {
    QByteArray text;
    QByteArray end;
};

QList<ProfileLine> splitLines(const QByteArray& contents)
{
    QList<ProfileLine> lines;
    qsizetype start = 0;
    const qsizetype size = contents.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = contents.at(i);
        if (c != '\r' && c != '\n')
            continue;
        qsizetype endLength = 1;
        if (c == '\r' && i + 1 < size && contents.at(i + 1) == '\n')
            endLength = 2;
        lines.append({contents.mid(start, i - start), contents.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < size)
        lines.append({contents.mid(start), {}});
    return lines;
}

QByteArray joinLines(const QList<ProfileLine>& lines)
{
    QByteArray bytes;
    for (const ProfileLine& line : lines)
        bytes += line.text + line.end;
    return bytes;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimSpaces(const QByteArray& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isSpace(text.at(first)))
        ++first;
    while (last > first && isSpace(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// The section name of a line "[name]", or nothing for any other line.
std::optional<QString> sectionName(const QByteArray& text)
{
    const QByteArray line = trimSpaces(text);
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.lastIndexOf(']');
    if (close < 1)
        return std::nullopt;
    return decodeWindows1252(trimSpaces(line.mid(1, close - 1)));
}

struct KeyLine {
    QString key;
    QByteArray value;
};

// The key and value of a line "key=value"; comments and lines without an
// equals sign hold none.
std::optional<KeyLine> keyLine(const QByteArray& text)
{
    const QByteArray line = trimSpaces(text);
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('['))
        return std::nullopt;
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return KeyLine{decodeWindows1252(trimSpaces(line.left(equals))), trimSpaces(line.mid(equals + 1))};
}

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString cutToSize(const QString& text, int size)
{
    if (size < 1)
        return {};
    return text.left(size - 1);
}

// Where a section lies: the index of its header line, the index of its
// last key or other non-blank line, and the line of the key when present.
struct SectionPlace {
    qsizetype header = -1;
    qsizetype lastFilled = -1;
    qsizetype keyLine = -1;
};

SectionPlace findSection(const QList<ProfileLine>& lines, const QString& section, const QString& key)
{
    SectionPlace place;
    bool inside = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& text = lines.at(i).text;
        if (const auto name = sectionName(text)) {
            if (inside)
                break;
            if (sameName(*name, section)) {
                inside = true;
                place.header = i;
                place.lastFilled = i;
            }
            continue;
        }
        if (!inside)
            continue;
        if (!trimSpaces(text).isEmpty())
            place.lastFilled = i;
        if (place.keyLine < 0) {
            if (const auto entry = keyLine(text); entry && sameName(entry->key, key))
                place.keyLine = i;
        }
    }
    return place;
}

QByteArray cutAtLineEnd(const QByteArray& bytes)
{
    qsizetype end = bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\r' || bytes.at(i) == '\n') {
            end = i;
            break;
        }
    }
    return bytes.left(end);
}

} // namespace

QString profileValue(const QByteArray& contents, const QString& section, const QString& key,
                     const QString& defaultValue, int size)
{
    const QList<ProfileLine> lines = splitLines(contents.sliced(byteOrderMarkLength(contents)));
    const SectionPlace place = findSection(lines, section, key);
    if (place.keyLine < 0)
        return cutToSize(defaultValue, size);
    return cutToSize(decodeWindows1252(keyLine(lines.at(place.keyLine).text)->value), size);
}

QByteArray profileWithValue(const QByteArray& contents, const QString& section, const QString& key,
                            const QString& value)
{
    // A byte-order mark that an editor put at the head stays there, out of the way of the first section.
    const QByteArray head = contents.left(byteOrderMarkLength(contents));
    QList<ProfileLine> lines = splitLines(contents.sliced(head.size()));
    const QByteArray encodedValue = cutAtLineEnd(encodeWindows1252(value));
    const QByteArray crlf("\r\n");
    const SectionPlace place = findSection(lines, section, key);

    if (place.keyLine >= 0) {
        // The key keeps its spelling and the blanks before it; only its value changes.
        ProfileLine& line = lines[place.keyLine];
        const qsizetype equals = line.text.indexOf('=');
        line.text = line.text.left(equals + 1) + encodedValue;
        return head + joinLines(lines);
    }

    const QByteArray newKey = encodeWindows1252(key) + '=' + encodedValue;
    if (place.header >= 0) {
        // A new key joins the end of its section's entries, before any blank lines.
        ProfileLine& before = lines[place.lastFilled];
        if (before.end.isEmpty())
            before.end = crlf;
        lines.insert(place.lastFilled + 1, ProfileLine{newKey, crlf});
        return head + joinLines(lines);
    }

    if (!lines.isEmpty()) {
        if (lines.last().end.isEmpty())
            lines.last().end = crlf;
        if (!trimSpaces(lines.last().text).isEmpty())
            lines.append(ProfileLine{{}, crlf});
    }
    lines.append(ProfileLine{'[' + encodeWindows1252(section) + ']', crlf});
    lines.append(ProfileLine{newKey, crlf});
    return head + joinLines(lines);
}

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue, int size)
{
    const FileContents file = readWholeFile(path);
    return profileValue(file.failure ? QByteArray() : file.bytes, section, key, defaultValue, size);
}

bool writeProfileString(const QString& path, const QString& section, const QString& key, const QString& value)
{
    const FileContents existing = readWholeFile(path);
    // A file that is there but cannot be read is left alone rather than replaced.
    if (existing.failure && *existing.failure != FileReadFailure::Missing)
        return false;
    return bool(replaceFile(path, profileWithValue(existing.bytes, section, key, value)));
}
