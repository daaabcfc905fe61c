#pragma once

#include "platform/controls.h"

#include <array>

struct HiddenControls;

// The Display frame: up to 10 characters become the display sequence, with a
// preview of the calculator's display drawn from the glyph set.
class DisplayView : public Frame {
    Q_OBJECT
public:
    DisplayView(HiddenControls& hidden, QWidget* parent);

    PictureButton* SSCommand1;
    TextBox* Text2;
    CommandButton* Command1;
    TextBox* Text1;
    PictureButton* SSCommand2;
    ComboBox* Combo2;
    ComboBox* Combo3;
    CheckBox* nbchiff;
    PictureBox* Picture3;
    std::array<PictureBox*, 10> D;
    PictureBox* Picture4;

    // Click of Command1.
    void GenerateDisplaySequence();
    // Click of nbchiff.
    void ShowDisplayDigitMode();

private:
    HiddenControls& hidden_;
};
