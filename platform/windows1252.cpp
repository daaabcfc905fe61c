/*
 * Converts between Windows-1252 bytes and UTF-16 text with one table of 32 characters, which
 * decode uses by index and encode searches by value. Encoding looks for a byte for each code unit
 * first; only a unit without one goes on to the pairing of surrogates and then becomes a
 * substitute or nothing.
 */
#include "platform/windows1252.h"

#include <algorithm>
#include <array>

namespace {

// The characters of the bytes 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char Substitute = 0x1A;

// The code points that the substitution leaves out instead of marking them.
bool isLeftOut(char32_t c)
{
    return c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || (c >= 0x17B4 && c <= 0x17B5)
           || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF
           || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3)
           || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The byte of a character of the code page, or nothing.
int byteOf(char16_t c)
{
    // Units 80 to 9F are kept out of this shortcut: U+0081 is in the table and has a byte, U+0080
    // is not and has none.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    const auto found = std::find(HighControls.begin(), HighControls.end(), c);
    // The place in the table gives the byte: U+20AC at 0 becomes 80, U+0178 at 31 becomes 9F. The
    // -1 cannot be mistaken for a byte, as those are 0 or more.
    return found == HighControls.end() ? -1 : 0x80 + static_cast<int>(found - HighControls.begin());
}

} // namespace

namespace Windows1252 {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        // Plain char may be signed, and byte 80 would then be negative and miss the range test
        // below.
        const auto byte = static_cast<unsigned char>(b);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte));
    }
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    // One code unit gives at most one byte, so this room is enough.
    bytes.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (const int byte = byteOf(c); byte >= 0) {
            bytes.append(static_cast<char>(byte));
            continue;
        }
        char32_t codePoint = c;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 == size)
                break;
            // Only a matching low half is consumed here. In D800 D800 DC00 the first unit gets a
            // substitute of its own, and the second is then paired with DC00 for one more.
            if (QChar::isLowSurrogate(text[i + 1].unicode()))
                codePoint = QChar::surrogateToUcs4(c, text[++i].unicode());
        }
        if (!isLeftOut(codePoint))
            bytes.append(Substitute);
    }
    return bytes;
}

} // namespace Windows1252
