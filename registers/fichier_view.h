#pragma once

#include "platform/controls.h"

#include <array>

// The File frame: register values from text, the register grid, the machine
// mode with its ranges, and the register bank files.
class FichierView : public Frame {
    Q_OBJECT
public:
    static constexpr int GridEntries = 30;

    explicit FichierView(QWidget* parent);

    PictureButton* SSCommand7;
    TextBox* Text7;
    CommandButton* Command4;
    Panel3D* SSPanel2;
    Label* Label6;
    TextBox* Text8;
    Label* Label7;
    CommandButton* Command6;
    CommandButton* Command5;
    Panel3D* SSPanel1;
    Label* Label1;
    ComboBox* Combo1;
    CommandButton* Command7;
    CheckBox* TousReg;
    PictureBox* Picture9;
    std::array<CheckBox*, GridEntries> NumReg;
    std::array<Label*, GridEntries> ContReg;

    // The place of grid entry i: its check box's left and top in twips.
    static QPoint gridPlace(int entry);
};
