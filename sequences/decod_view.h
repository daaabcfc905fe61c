#pragma once

#include "platform/controls.h"

#include <array>

class CodeTable;
struct HiddenControls;

// The Decode frame: a key sequence back to the 20-character print line, shown
// in its printer view (print preview) or its display view (display preview).
class DecodView : public controls::Frame {
    Q_OBJECT
public:
    DecodView(const CodeTable& codeTable, HiddenControls& hidden, QWidget* parent);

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

    // The chart pictures that the view switch gives Picture2: the hatched one
    // of the Display frame and the full one of the Printer frame.
    void setChartSources(const controls::PictureBox* displayChart, const controls::PictureBox* printerChart);

    // Click of Command3.
    void DecodeSequence();
    // Click of OptDec(0) and OptDec(1).
    void SwitchDecodeView();

private:
    const CodeTable& codeTable_;
    HiddenControls& hidden_;
    const controls::PictureBox* displayChart_ = nullptr;
    const controls::PictureBox* printerChart_ = nullptr;
};
