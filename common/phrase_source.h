#pragma once

#include <QString>

#include <functional>

// Line n of the phrase list in use, from line 0; the empty text for a line the
// list does not hold. The views read their captions and messages through it and
// never see where the lines are kept.
using PhraseSource = std::function<QString(int line)>;
