#include "platform/names.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The code points of a text; nothing when it holds a lone surrogate, which no
// pattern matches and which makes no pattern.
std::optional<std::u32string> codePoints(QStringView text)
{
    std::u32string points;
    points.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            points.push_back(QChar::surrogateToUcs4(c, text[++i].unicode()));
        else if (QChar::isSurrogate(c))
            return std::nullopt;
        else
            points.push_back(c);
    }
    return points;
}

bool sameIgnoringCase(char32_t a, char32_t b)
{
    return a == b || QChar::toCaseFolded(a) == QChar::toCaseFolded(b);
}

// One piece of a wildcard pattern: a character, any one character but the
// slash, any run of them, or one character of a set.
struct WildcardPiece {
    enum class Kind { Character, AnyOne, AnyRun, OneOf };
    explicit WildcardPiece(Kind k, char32_t c = 0)
        : kind(k)
        , character(c)
    {
    }

    Kind kind;
    char32_t character;
    bool negated = false;
    // The set's characters as ranges; a single character is a range of one.
    std::vector<std::pair<char32_t, char32_t>> ranges;

    bool inSet(char32_t c) const
    {
        for (const auto& [first, last] : ranges) {
            if (c >= first && c <= last)
                return true;
            // Ignoring case, a character belongs when any of its case forms does.
            for (char32_t x = first; x <= last; ++x)
                if (sameIgnoringCase(x, c))
                    return true;
        }
        return false;
    }

    // Whether this piece takes the character c (AnyRun: one more of its run).
    bool takes(char32_t c) const
    {
        switch (kind) {
        case Kind::Character:
            return sameIgnoringCase(character, c);
        case Kind::AnyOne:
        case Kind::AnyRun:
            return c != U'/';
        case Kind::OneOf:
            return inSet(c) != negated;
        }
        return false;
    }
};

// The pieces of a pattern: "*" any run of characters, "?" any one, "[abc]"
// or "[a-c]" one of a set, "[!abc]" or "[^abc]" one outside it, a "]" first
// in a set one of its characters; the star and the question mark never stand
// for a slash. A set that is not closed, that holds a slash or whose range
// runs backwards spoils the pattern: nothing, and no name matches it.
std::optional<std::vector<WildcardPiece>> wildcardPieces(const std::u32string& pattern)
{
    using Kind = WildcardPiece::Kind;
    std::vector<WildcardPiece> pieces;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        if (c == U'*') {
            pieces.emplace_back(Kind::AnyRun);
        } else if (c == U'?') {
            pieces.emplace_back(Kind::AnyOne);
        } else if (c != U'[') {
            pieces.emplace_back(Kind::Character, c);
        } else {
            WildcardPiece set(Kind::OneOf);
            size_t at = i + 1;
            if (at < pattern.size() && (pattern[at] == U'!' || pattern[at] == U'^')) {
                set.negated = true;
                ++at;
            }
            std::u32string members;
            if (at < pattern.size() && pattern[at] == U']')
                members.push_back(pattern[at++]);
            while (at < pattern.size() && pattern[at] != U']') {
                if (pattern[at] == U'/')
                    return std::nullopt;
                members.push_back(pattern[at++]);
            }
            if (at == pattern.size())
                return std::nullopt;
            for (size_t m = 0; m < members.size(); ++m) {
                // A hyphen between two members makes a range; first or last it is itself.
                if (m + 2 < members.size() && members[m + 1] == U'-') {
                    if (members[m + 2] < members[m])
                        return std::nullopt;
                    set.ranges.emplace_back(members[m], members[m + 2]);
                    m += 2;
                } else {
                    set.ranges.emplace_back(members[m], members[m]);
                }
            }
            pieces.push_back(std::move(set));
            i = at;
        }
    }
    return pieces;
}

void sortIgnoringCase(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
}

std::optional<QStringList> entryNames(const QString& folder, QDir::Filters filters)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return std::nullopt;
    QDir dir(folder);
    QStringList names = dir.entryList(filters | QDir::NoDotAndDotDot, QDir::NoSort);
    sortIgnoringCase(names);
    return names;
}

} // namespace

bool matchesWildcardIgnoringCase(QStringView name, QStringView pattern)
{
    const auto patternPoints = codePoints(pattern);
    const auto pieces = patternPoints ? wildcardPieces(*patternPoints) : std::nullopt;
    const auto text = codePoints(name);
    if (!pieces || !text)
        return false;
    // rest[j]: whether the pieces after the current one match the text from j on.
    const size_t size = text->size();
    std::vector<char> rest(size + 1, 0);
    rest[size] = 1;
    std::vector<char> here(size + 1, 0);
    for (auto piece = pieces->rbegin(); piece != pieces->rend(); ++piece) {
        for (size_t j = size + 1; j-- > 0;) {
            const bool takesOne = j < size && piece->takes((*text)[j]);
            if (piece->kind == WildcardPiece::Kind::AnyRun)
                here[j] = rest[j] || (takesOne && here[j + 1]);
            else
                here[j] = takesOne && rest[j + 1];
        }
        std::swap(rest, here);
    }
    return rest[0] != 0;
}

QString findEntryIgnoringCase(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const auto names = entryNames(folder, QDir::AllEntries | QDir::Hidden | QDir::System);
    if (!names)
        return {};
    for (const QString& entry : *names) {
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString resolvePathIgnoringCase(const QString& base, const QStringList& names)
{
    QString path = base;
    for (const QString& name : names) {
        path = findEntryIgnoringCase(path, name);
        if (path.isEmpty())
            return {};
    }
    return path;
}

std::optional<QStringList> listFilesIgnoringCase(const QString& folder, const QString& pattern)
{
    auto names = entryNames(folder, QDir::Files);
    if (!names)
        return std::nullopt;
    QStringList matching;
    for (const QString& name : *names) {
        if (matchesWildcardIgnoringCase(name, pattern))
            matching.append(name);
    }
    return matching;
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

std::optional<QStringList> listSubfolders(const QString& folder)
{
    auto names = entryNames(folder, QDir::Dirs);
    if (!names)
        return std::nullopt;
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : *names)
        paths.append(dir.filePath(name));
    return paths;
}
