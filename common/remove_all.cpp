#include "common/remove_all.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

// A single key was one character; drop one from a text in one pass. The store
// is unconditional so that the loop has no branch to mispredict.
QString removeCharacter(const QString& text, QChar removed)
{
    QString result(text.size(), Qt::Uninitialized);
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const char16_t dropped = removed.unicode();
    qsizetype size = 0;
    for (qsizetype i = 0, length = text.size(); i < length; ++i) {
        const char16_t c = in[i];
        out[size] = c;
        size += c != dropped;
    }
    result.truncate(size);
    return result;
}

} // namespace

QString RemoveAll(const QString& text, const QString& search, int count)
{
    Q_ASSERT(!search.isEmpty() && count >= 1);
    if (search.isEmpty() || count < 1)
        return text; // outside the contract: nothing sensible to remove
    const qsizetype searchLength = search.size();
    if (searchLength == 1 && count == 1)
        return removeCharacter(text, search.at(0));

    // Searching again from the start after each removal cannot find a match
    // wholly in front of the removed characters: that part is unchanged and
    // held none, or the first match would have been there. So the characters
    // are taken one by one into a result that never holds a match, and a
    // match can only end at the character just taken; as all matches are
    // equally long, the first to end is the first to start. Characters of a
    // match behind the removed ones go back to be taken again, since they may
    // begin a new match. Each removal drops at least one character for good,
    // so in all at most searchLength times the text's length are taken.
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype size = 0;
    const QChar* in = text.constData();
    const qsizetype length = text.size();
    qsizetype next = 0;
    QVarLengthArray<QChar, 32> givenBack; // the next character is at the back
    const QChar* wanted = search.constData();
    const QChar last = wanted[searchLength - 1];

    for (;;) {
        if (!givenBack.isEmpty()) {
            out[size++] = givenBack.back();
            givenBack.pop_back();
        } else if (next < length) {
            out[size++] = in[next++];
        } else {
            break;
        }
        if (out[size - 1] != last || size < searchLength
            || !std::equal(out + size - searchLength, out + size, wanted))
            continue;
        const qsizetype match = size - searchLength;
        if (count < searchLength) {
            for (qsizetype k = size - 1; k >= match + count; --k)
                givenBack.append(out[k]);
        } else {
            // Nothing was given back, so the characters behind the match
            // that the count reaches are the next ones of the text.
            next = std::min(length, next + (count - searchLength));
        }
        size = match;
    }
    result.truncate(size);
    return result;
}
