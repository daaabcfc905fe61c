/*
 * Overloads that GoogleTest finds by argument-dependent lookup, hence their place in Qt's
 * namespace.
 */
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <ostream>

// Lets GoogleTest show Qt texts in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// Hexadecimal without padding: 'A' prints as U+41. The stream then returns to decimal.
inline void PrintTo(const QChar& c, std::ostream* os) { *os << "U+" << std::hex << int(c.unicode()) << std::dec; }
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    // Two items print as {"a", "b"}, an empty list as {}.
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list.at(i).toStdString() << '"';
    *os << '}';
}
QT_END_NAMESPACE
