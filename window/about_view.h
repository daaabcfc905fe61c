#pragma once

#include "common/phrase_source.h"
#include "platform/controls.h"

#include <array>

// The About frame: the program's title, model and version on a dark panel.
class AboutView : public controls::Frame {
    Q_OBJECT
public:
    explicit AboutView(QWidget* parent);

    // Sets the captions that come from the phrase lines.
    void applyPhrases(const PhraseSource& phrase);

    // Fenetre(1), the only element of its array.
    controls::PictureBox* Fenetre1;
    // Lang(12) and Lang(14); other indices are unused.
    controls::Label* Lang12;
    controls::Label* Label2;
    controls::Label* Label15;
    controls::Label* Lang14;
    controls::Label* Label18;
};
