#pragma once

#include "window/main_form.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A started main window on an empty program folder, shown so that clicks reach it.
class MainFormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        form = std::make_unique<MainForm>(folder.path());
        form->StartUp();
        form->show();
    }

    QTemporaryDir folder;
    std::unique_ptr<MainForm> form;
};
