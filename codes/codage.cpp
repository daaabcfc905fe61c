/*
 * Turns a character into its code pair by searching the compile-time list, and reads a pair back
 * into a slot number.
 */
#include "codes/codage.h"

#include "codes/character_facts.h"
#include "platform/text.h"

QString Codage(const QString& Lett)
{
    const QString key = upperAsciiLetters(trimBlanks(Lett));
    if (key.size() == 1) {
        for (const CharacterFacts::KnownCharacter& known : CharacterFacts::KnownCharacters) {
            if (key.at(0) == QChar(known.character))
                return codePairOf(known.code);
        }
    }
    // Reached by empty and longer texts as well as by a single unknown character.
    return codePairOf(0);
}

QString codePairOf(int code)
{
    Q_ASSERT(code >= 0 && code <= 77 && code % 10 <= 7);
    const QChar row(u'0' + code / 10);
    const QChar column(u'0' + code % 10);
    return QStringLiteral("0") + row + QStringLiteral(" 0") + column + QLatin1Char(' ');
}

int glyphSlotOf(const QString& codePair)
{
    Q_ASSERT(codePair.size() == 6);
    // "02 03 " is read as 02 and 03, which gives 2 * 10 + 3 = 23.
    return codePair.mid(0, 2).toInt() * 10 + codePair.mid(3, 2).toInt();
}
