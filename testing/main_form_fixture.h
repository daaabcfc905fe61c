#pragma once

#include "window/main_form.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// An empty program folder: a test puts the fixture files it needs there, then
// starts the main window on it and shows it, so that clicks reach it. Without
// dialogs of its own, the window has the platform's.
class ProgramFolderFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    MainForm& startForm(std::unique_ptr<Dialogs> dialogs = nullptr)
    {
        form = std::make_unique<MainForm>(folder.path(), std::move(dialogs));
        form->StartUp();
        form->show();
        return *form;
    }

    QTemporaryDir folder;
    std::unique_ptr<MainForm> form;
};

// A main window started on an empty program folder.
class MainFormFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        startForm();
    }
};
