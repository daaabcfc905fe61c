#pragma once

#include "common/phrase_source.h"
#include "platform/controls.h"

#include <array>

class CodeTable;

// The Printer frame: up to 20 characters, centred in 20 columns, become four
// column lines and one print sequence, with a preview of the printed line.
class PrinterView : public controls::Frame {
    Q_OBJECT
public:
    PrinterView(const CodeTable& codeTable, QWidget* parent);

    controls::PictureButton* SSCommand5;
    controls::TextBox* Text4;
    controls::CommandButton* Command2;
    controls::TextBox* Text3;
    controls::PictureButton* SSCommand6;
    // opn(0) to opn(3) name the column lines, opn(4) and opn(5) the two OP boxes.
    std::array<controls::Label*, 6> opn;
    // ValOp(1) to ValOp(4) take the column lines; ValOp(0) and ValOp(5) "OP 00" and "OP 05".
    std::array<controls::CheckBox*, 6> ValOp;
    // OP(1) to OP(4); index 0 is unused.
    std::array<controls::TextBox*, 5> OP{};
    controls::CheckBox* nbchif;
    controls::PictureBox* Picture10;
    controls::Label* Label3;
    controls::Label* PC100;
    controls::PictureBox* Picture7;

    // Sets the captions that come from the phrase lines.
    void applyPhrases(const PhraseSource& phrase);

    // Click of Command2.
    void GeneratePrintSequence();
    // Click of every ValOp box.
    void ComposePrintSequence();
    // MouseDown of Picture10: X and Y in twips inside its border.
    void PickChartCharacter(Qt::MouseButton button, Qt::KeyboardModifiers shift, double X, double Y);
    // Click of nbchif.
    void ShowPrintDigitMode();

private:
    const CodeTable& codeTable_;
};
