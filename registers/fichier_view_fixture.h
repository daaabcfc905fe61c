/*
 * Gives the File view tests a running main window whose file dialogs and message box are replaced
 * by a script. A test queues paths in answers, acts on the view with simulated clicks, then reads
 * the recorded requests and warnings. The form takes over the script object, so the fixture keeps
 * only a plain pointer to it for the tests.
 */
#pragma once

#include "platform/dialogs.h"
#include "registers/fichier_view.h"
#include "window/main_form_fixture.h"

#include "platform/test_printers.h"

#include <QTest>

#include <deque>
#include <vector>

// Dialogs that answer from a script and remember what they were asked.
class ScriptedDialogs : public Dialogs {
public:
    std::optional<QString> saveFileName(const FileDialogSettings& settings) override
    {
        saveRequests.push_back(settings);
        return next();
    }
    std::optional<QString> openFileName(const FileDialogSettings& settings) override
    {
        openRequests.push_back(settings);
        return next();
    }
    void warning(const QString& title, const QString& text) override { warnings.push_back({title, text}); }

    // The paths the dialogs return, in order; nothing stands for Cancel.
    std::deque<std::optional<QString>> answers;
    std::vector<FileDialogSettings> saveRequests;
    std::vector<FileDialogSettings> openRequests;
    std::vector<std::pair<QString, QString>> warnings;

private:
    std::optional<QString> next()
    {
        // An exhausted script answers like Cancel instead of reading from an empty queue.
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> answer;
        answer.swap(answers.front());
        answers.pop_front();
        return answer;
    }
};

// A started main window showing its File view, with scripted dialogs.
class FichierViewFixture : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        auto scripted = std::make_unique<ScriptedDialogs>();
        // Taken before the move, which leaves scripted empty.
        dialogs = scripted.get();
        form->setDialogs(std::move(scripted));
        // The frame has to be on show, since isVisible is false for the children of a hidden
        // parent.
        form->ShowFrame(3);
    }

    FichierView& view() { return *form->Fichier; }
    CheckBox* box(int i) { return view().NumReg[static_cast<size_t>(i)]; }
    Label* value(int i) { return view().ContReg[static_cast<size_t>(i)]; }
    QString valueText(int i) { return value(i)->caption(); }

    void clickBox(int i) { QTest::mouseClick(box(i), Qt::LeftButton, {}, QPoint(6, box(i)->height() / 2)); }
    void clickTousReg()
    {
        QTest::mouseClick(view().TousReg, Qt::LeftButton, {}, QPoint(6, view().TousReg->height() / 2));
    }
    void toggleMachine() { QTest::mouseClick(view().Command7, Qt::LeftButton); }

    // Goes over the whole grid, hidden entries included, so in TI58C mode a check left on entry 25
    // to 29 still turns up.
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
