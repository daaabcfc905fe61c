#pragma once

#include "common/phrase_source.h"
#include "platform/controls.h"

#include <QPixmap>

#include <array>

class CodeTable;
struct HiddenControls;

// The Decode frame: a key sequence back to the 20-character print line, shown
// in its printer view (print preview) or its display view (display preview).
class DecodView : public controls::Frame {
    Q_OBJECT
public:
    // displayChart and printerChart are the pictures that the view switch gives
    // Picture2: the hatched chart of the Display frame and the full one of the
    // Printer frame.
    DecodView(const CodeTable& codeTable, HiddenControls& hidden, const QPixmap& displayChart,
              const QPixmap& printerChart, QWidget* parent);

    controls::PictureButton* SSCommand4;
    std::array<controls::OptionButton3D*, 2> OptDec;
    controls::CommandButton* Command3;
    controls::MultiLineTextBox* Text5;
    controls::TextBox* Text6;
    controls::PictureButton* SSCommand3;
    controls::PictureBox* Picture2;
    controls::ComboBox* Combo4;
    controls::ComboBox* Combo5;
    controls::Label* Label5;
    controls::Label* PC100B;
    controls::PictureBox* Picture1;
    controls::PictureBox* Picture5;
    std::array<controls::PictureBox*, 10> Dc;

    // Sets the captions that come from the phrase lines.
    void applyPhrases(const PhraseSource& phrase);

    // Click of Command3.
    void DecodeSequence();
    // Click of OptDec(0) and OptDec(1).
    void SwitchDecodeView();

private:
    const CodeTable& codeTable_;
    HiddenControls& hidden_;
    const QPixmap displayChart_;
    const QPixmap printerChart_;
};
