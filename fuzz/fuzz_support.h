#pragma once

#include "codes/code_table.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A promise of the code under test that an input broke: say which one and
// abort, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void fuzzFailure(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "\nbroken promise: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

inline void fuzzCheck(bool holds, const char* what, const QString& detail = QString())
{
    if (!holds)
        fuzzFailure(what, detail);
}

// A text shown with its code units, so blanks, line ends and odd characters can be seen.
inline QString visible(const QString& text)
{
    QString shown = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('\\'))
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown + QLatin1Char('"');
}

inline QString visible(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toPercentEncoding(" =[];#,"));
}

inline QByteArray inputBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A file's bytes as the program's text files are read.
inline QString decodedFile(const QByteArray& bytes)
{
    const QString text = decodeWindows1252(bytes);
    fuzzCheck(text.size() == bytes.size(), "each byte is one character");
    return text;
}

// The code table as the program fills it at start.
inline const CodeTable& filledCodeTable()
{
    static const CodeTable table = [] {
        CodeTable t;
        OP_init(t);
        return t;
    }();
    return table;
}
