/*
 * Compares the program's own Windows-1252 conversion with the converter in Qt, over all 256 bytes,
 * all 65536 single code units, all code points beyond them, and some mixed texts. Expected values
 * are not written down; they come from Qt at run time, so the tests need a Qt whose converter
 * knows this code page.
 */
#include "platform/windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "testing/test_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <string>

namespace {

// Qt's own converter for the code page is the reference: the files the
// program wrote and read through it must read and write the same.
QString qtDecode(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    EXPECT_TRUE(decoder.isValid());
    return decoder(bytes);
}

QByteArray qtEncode(QStringView text)
{
    // A new encoder for each call matters: a converter keeps state, and a high surrogate at the
    // end of one text could otherwise pair with the start of the next.
    QStringEncoder encoder("windows-1252");
    EXPECT_TRUE(encoder.isValid());
    return encoder(text);
}

TEST(Windows1252, DecodesEveryByteAsQtDoes)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        EXPECT_EQ(Windows1252::decode(one), qtDecode(one)) << "byte " << b;
        all.append(one);
    }
    // The bytes are tried again as one text, which also checks their order and count.
    EXPECT_EQ(Windows1252::decode(all), qtDecode(all));
    EXPECT_EQ(Windows1252::decode(QByteArray()), QString());
}

TEST(Windows1252, EncodesEveryBmpCodeUnitAsQtDoes)
{
    // The counter is an int because a char16_t would wrap from FFFF to 0 and the loop would not
    // end. Surrogates are included, each as a text of one lone half.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar c(static_cast<char16_t>(u));
        const QStringView one(&c, 1);
        ASSERT_EQ(Windows1252::encode(one), qtEncode(one)) << "U+" << std::hex << u;
    }
}

TEST(Windows1252, EncodesEveryCodePointBeyondTheBmpAsQtDoes)
{
    // One text of them all, each behind a null character, which stays a 00
    // byte, so that a difference shows where it is.
    QString text;
    for (char32_t c = 0x10000; c <= 0x10FFFF; ++c) {
        text.append(QChar(0));
        text.append(QChar::highSurrogate(c));
        text.append(QChar::lowSurrogate(c));
    }
    const QByteArray ours = Windows1252::encode(text);
    const QByteArray qts = qtEncode(text);
    // With both ends given, the comparison stops at the end of the shorter array, so equality
    // needs both iterators at their ends.
    const auto mismatch = std::mismatch(ours.begin(), ours.end(), qts.begin(), qts.end());
    EXPECT_TRUE(mismatch.first == ours.end() && mismatch.second == qts.end())
        << "from byte " << (mismatch.first - ours.begin());
    // Nothing beyond the BMP has a byte of its own, so the output may hold only the null bytes and
    // substitutes.
    EXPECT_EQ(ours.count('\x1A') + ours.count('\0'), ours.size());
}

TEST(Windows1252, EncodesTextsAsQtDoes)
{
    // The texts mix characters that have a byte with whole pairs, lone and swapped surrogates, and
    // characters that are left out. Some literals are split because a letter such as "B" would be
    // read as part of the hex escape before it.
    const std::u16string texts[] = {
        u"",
        u"Ann\u00e9e d\u00e9j\u00e0 \u20ac \u0152uvre \u2018x\u2019 \u2026",
        u"A\U0001F600B",
        u"A\xD800" u"B\xDC00" u"C",
        u"\xDC00\xD800",
        u"A\xD800",
        u"\xD800\xD800\xDC00",
        u"a\u200Bb\uFEFFc\U000E0041d",
        u"\u0081\u008D\u008F\u0090\u009D\u0080\u009F",
    };
    for (const std::u16string& t : texts) {
        const QStringView text(t.data(), qsizetype(t.size()));
        EXPECT_EQ(Windows1252::encode(text), qtEncode(text)) << text.toString().toStdString();
    }
}

} // namespace
