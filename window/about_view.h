#pragma once

#include "platform/controls.h"

#include <array>

// The About frame: the program's title, model and version on a dark panel.
class AboutView : public Frame {
    Q_OBJECT
public:
    explicit AboutView(QWidget* parent);

    // Fenetre(1), the only element of its array.
    PictureBox* Fenetre1;
    // Lang(12) and Lang(14); other indices are unused.
    Label* Lang12;
    Label* Label2;
    Label* Label15;
    Label* Lang14;
    Label* Label18;
};
