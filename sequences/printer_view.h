#pragma once

#include "platform/controls.h"

#include <array>

class CodeTable;

// The Printer frame: up to 20 characters, centred in 20 columns, become four
// column lines and one print sequence, with a preview of the printed line.
class PrinterView : public Frame {
    Q_OBJECT
public:
    PrinterView(const CodeTable& codeTable, QWidget* parent);

    PictureButton* SSCommand5;
    TextBox* Text4;
    CommandButton* Command2;
    TextBox* Text3;
    PictureButton* SSCommand6;
    // opn(0) to opn(3) name the column lines, opn(4) and opn(5) the two OP boxes.
    std::array<Label*, 6> opn;
    // ValOp(1) to ValOp(4) take the column lines; ValOp(0) and ValOp(5) "OP 00" and "OP 05".
    std::array<CheckBox*, 6> ValOp;
    // OP(1) to OP(4); index 0 is unused.
    std::array<TextBox*, 5> OP{};
    CheckBox* nbchif;
    PictureBox* Picture10;
    Label* Label3;
    Label* PC100;
    PictureBox* Picture7;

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
