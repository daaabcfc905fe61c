/*
 * Starts a main form with scripted dialogs, switches it to the File view, and gives tests short
 * ways to click that view's controls and read them back by index.
 */
#pragma once

#include "registers/fichier_view.h"
#include "testing/main_form_fixture.h"
#include "testing/scripted_dialogs.h"
#include "testing/test_printers.h"

#include <QTest>

#include <vector>

// A main window started on an empty program folder with scripted dialogs,
// showing its File view.
class FichierViewFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // The form takes ownership of the dialogs, so the plain pointer for the tests must be
        // taken before the move empties this one.
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        startForm(std::move(scripted));
        form->ShowFrame(3);
    }

    FichierView& view() { return *form->Fichier; }
    controls::CheckBox* box(int i) { return view().NumReg[i]; }
    controls::Label* value(int i) { return view().ContReg[i]; }
    QString valueText(int i) { return value(i)->caption(); }

    // Clicks near the left edge at mid-height, because a check box ignores clicks beyond its
    // indicator and caption.
    void clickBox(int i) { QTest::mouseClick(box(i), Qt::LeftButton, {}, QPoint(6, box(i)->height() / 2)); }
    void clickTousReg()
    {
        QTest::mouseClick(view().TousReg, Qt::LeftButton, {}, QPoint(6, view().TousReg->height() / 2));
    }
    void toggleMachine() { QTest::mouseClick(view().Command7, Qt::LeftButton); }

    std::vector<int> checkedEntries()
    {
        std::vector<int> checked;
        for (int i = 0; i < FichierView::GridEntries; ++i) {
            if (box(i)->value())
                checked.push_back(i);
        }
        return checked;
    }

    ScriptedDialogs* dialogs = nullptr;
};
