#pragma once

#include "common/phrase_source.h"
#include "platform/controls.h"

#include <array>

struct HiddenControls;

// The Display frame: up to 10 characters become the display sequence, with a
// preview of the calculator's display drawn from the glyph set.
class DisplayView : public controls::Frame {
    Q_OBJECT
public:
    DisplayView(HiddenControls& hidden, QWidget* parent);

    controls::PictureButton* SSCommand1;
    controls::TextBox* Text2;
    controls::CommandButton* Command1;
    controls::TextBox* Text1;
    controls::PictureButton* SSCommand2;
    controls::ComboBox* Combo2;
    controls::ComboBox* Combo3;
    controls::CheckBox* nbchiff;
    controls::PictureBox* Picture3;
    std::array<controls::PictureBox*, 10> D;
    controls::PictureBox* Picture4;

    // Sets the captions that come from the phrase lines.
    void applyPhrases(const PhraseSource& phrase);

    // Click of Command1.
    void GenerateDisplaySequence();
    // Click of nbchiff.
    void ShowDisplayDigitMode();

private:
    HiddenControls& hidden_;
};
