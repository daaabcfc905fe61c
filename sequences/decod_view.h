#pragma once

#include "platform/controls.h"

#include <array>

class CodeTable;
struct HiddenControls;

// The Decode frame: a key sequence back to the 20-character print line, shown
// in its printer view (print preview) or its display view (display preview).
class DecodView : public Frame {
    Q_OBJECT
public:
    DecodView(const CodeTable& codeTable, HiddenControls& hidden, QWidget* parent);

    PictureButton* SSCommand4;
    std::array<OptionButton3D*, 2> OptDec;
    CommandButton* Command3;
    MultiLineTextBox* Text5;
    TextBox* Text6;
    PictureButton* SSCommand3;
    PictureBox* Picture2;
    ComboBox* Combo4;
    ComboBox* Combo5;
    Label* Label5;
    Label* PC100B;
    PictureBox* Picture1;
    PictureBox* Picture5;
    std::array<PictureBox*, 10> Dc;

    // The chart pictures that the view switch gives Picture2: the hatched one
    // of the Display frame and the full one of the Printer frame.
    void setChartSources(const PictureBox* displayChart, const PictureBox* printerChart);

    // Click of Command3.
    void DecodeSequence();
    // Click of OptDec(0) and OptDec(1).
    void SwitchDecodeView();

private:
    const CodeTable& codeTable_;
    HiddenControls& hidden_;
    const PictureBox* displayChart_ = nullptr;
    const PictureBox* printerChart_ = nullptr;
};
