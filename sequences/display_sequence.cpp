#include "sequences/display_sequence.h"

#include "codes/codage.h"
#include "platform/text.h"

namespace {

constexpr int DisplayLength = 10;

} // namespace

QString paddedDisplayText(const QString& text)
{
    // Text2 holds at most ten characters; anything longer arrives cut.
    QString padded = upperAsciiLetters(cutToLength(text, DisplayLength));
    if (padded.size() < DisplayLength)
        padded.append(QString(DisplayLength - padded.size(), QLatin1Char(' ')));
    return padded;
}

QString displaySequence(const QString& paddedText, CodeForm form)
{
    QString sequence;
    sequence.reserve(80);
    for (int i = 0; i < DisplayLength; ++i) {
        if (i == 5)
            sequence.append(QLatin1String("OP 03 "));
        // A character missing from a short text reads as the empty text, which
        // Codage treats like the blank.
        const QString character = paddedText.mid(i, 1);
        sequence.append(codeTextOfPair(Codage(character), form));
    }
    sequence.append(QLatin1String("OP 04 OP 55"));
    return sequence;
}
