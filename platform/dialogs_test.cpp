/*
 * Drives the real Qt dialogs through PlatformDialogs and checks what they show and return. Those
 * calls block until the dialog closes, so each test first registers a whenShown callback that
 * inspects the dialog and dismisses it, then makes the call and compares the captured values. The
 * fixture gives every dialog test a temporary folder holding existing.wri, and a parent window.
 */
#include "platform/dialogs.h"

#include "testing/test_printers.h"
#include "testing/modal_driver.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Covers a description that already has its brackets, one that gets them added, two entries joined
// by ";;", and the empty filter.
TEST(QtFileFilter, DescriptionAndPatternBecomeQtsForm)
{
    EXPECT_EQ(qtFileFilter(QStringLiteral("Registres (*.wri) |*.wri")), QStringLiteral("Registres (*.wri)"));
    EXPECT_EQ(qtFileFilter(QStringLiteral("Text |*.txt")), QStringLiteral("Text (*.txt)"));
    EXPECT_EQ(qtFileFilter(QStringLiteral("A |*.a|B (*.b) |*.b")), QStringLiteral("A (*.a);;B (*.b)"));
    EXPECT_EQ(qtFileFilter(QString()), QString());
}

class PlatformDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The file stays empty; only its presence matters to the overwrite and open tests.
        QFile existing(folder.filePath(QStringLiteral("existing.wri")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        window.show();
    }

    // Leaves overwritePrompt and fileMustExist off and cancelError at its default of true; tests
    // switch on what they need.
    FileDialogSettings bankSettings()
    {
        FileDialogSettings settings;
        settings.pathMustExist = true;
        settings.hideReadOnly = true;
        settings.defaultExt = QStringLiteral(".wri");
        settings.filter = QStringLiteral("Registres (*.wri) |*.wri");
        settings.filterIndex = 1;
        settings.initialFolder = folder.path() + QLatin1Char('/');
        return settings;
    }

    // Types name into the dialog's name box and presses its accept button.
    static void typeAndAccept(QFileDialog* dialog, const QString& name)
    {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(edit, nullptr);
        // The box may already hold a proposed name, which has to go before the new one is typed.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        // The accept button is a different standard button in each mode, so the lookup follows
        // acceptMode.
        QPushButton* accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                              : QDialogButtonBox::Open);
        ASSERT_NE(accept, nullptr);
        QTest::mouseClick(accept, Qt::LeftButton);
    }

    QTemporaryDir folder;
    QWidget window;
    // Declared after window, whose address it keeps as the parent of its dialogs.
    PlatformDialogs dialogs{&window};
};

TEST_F(PlatformDialogsTest, SaveHonoursItsSettingsAndAddsTheDefaultExtension)
{
    FileDialogSettings settings = bankSettings();
    settings.title = QStringLiteral("Save bank");
    settings.overwritePrompt = true;
    settings.fileName = QStringLiteral("demo_01.wri");
    QString proposed;
    QStringList filters;
    QString title;
    QString opened;
    // Captures by reference are sound here because saveFileName runs the dialog while these locals
    // are alive.
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        opened = dialog->directory().absolutePath();
        // Read before typeAndAccept replaces the text in the box.
        proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        typeAndAccept(dialog, QStringLiteral("typed"));
    });
    const auto path = dialogs.saveFileName(settings);
    EXPECT_EQ(title, QStringLiteral("Save bank"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Registres (*.wri)")});
    EXPECT_EQ(opened, QDir(folder.path()).absolutePath());
    EXPECT_EQ(proposed, QStringLiteral("demo_01.wri"));
    // "typed" has no extension, so defaultExt makes it typed.wri. A cancelled dialog would give
    // nullopt, which equals no path.
    EXPECT_EQ(path, QDir::toNativeSeparators(folder.filePath(QStringLiteral("typed.wri"))));
}

TEST_F(PlatformDialogsTest, SaveAsksBeforeReplacingAnExistingFile)
{
    FileDialogSettings settings = bankSettings();
    settings.overwritePrompt = true;
    bool asked = false;
    whenShown<QFileDialog>([](QFileDialog* dialog) { typeAndAccept(dialog, QStringLiteral("existing.wri")); });
    // Registered before the save as well, since the overwrite question comes up while the first
    // callback is still inside its button click.
    whenShown<QMessageBox>([&asked](QMessageBox* box) {
        asked = true;
        // Yes lets the file dialog finish; the path comes back, but nothing is written by the
        // dialog.
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    const auto path = dialogs.saveFileName(settings);
    EXPECT_TRUE(asked);
    EXPECT_EQ(path, QDir::toNativeSeparators(folder.filePath(QStringLiteral("existing.wri"))));
}

TEST_F(PlatformDialogsTest, CancelGivesNothing)
{
    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    // With cancelError on, a cancel must give no value at all, not an empty path.
    EXPECT_FALSE(dialogs.saveFileName(bankSettings()).has_value());
    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(dialogs.openFileName(bankSettings()).has_value());
}

TEST_F(PlatformDialogsTest, SaveRefusesAFolderThatDoesNotExist)
{
    bool warned = false;
    bool stillOpen = false;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        // Set up before the name is typed, because the click on Save does not return until the
        // warning is closed.
        whenShown<QMessageBox>([&, dialog](QMessageBox* box) {
            warned = true;
            box->accept();
            // The refused name leaves the dialog open; the user gives up.
            whenShown<QFileDialog>([&, dialog](QFileDialog* shown) {
                // The same pointer shows that the original dialog survived the refusal, not that a
                // second one was opened.
                stillOpen = shown == dialog;
                shown->reject();
            });
        });
        // No folder named missing was created in the temporary folder, so the check in accept
        // refuses this name.
        typeAndAccept(dialog, QStringLiteral("missing/demo_01.wri"));
    });
    EXPECT_FALSE(dialogs.saveFileName(bankSettings()).has_value());
    EXPECT_TRUE(warned);
    EXPECT_TRUE(stillOpen);
}

TEST_F(PlatformDialogsTest, OpenTakesAnExistingFileUnderItsTitle)
{
    FileDialogSettings settings = bankSettings();
    settings.title = QStringLiteral("Charger");
    settings.fileMustExist = true;
    QString title;
    // Starts at a value other than the expected one, so the check passes only if the callback ran
    // and read ExistingFile.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        mode = dialog->fileMode();
        typeAndAccept(dialog, QStringLiteral("existing.wri"));
    });
    const auto path = dialogs.openFileName(settings);
    EXPECT_EQ(title, QStringLiteral("Charger"));
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(path, QDir::toNativeSeparators(folder.filePath(QStringLiteral("existing.wri"))));
}

TEST_F(PlatformDialogsTest, WarningShowsTheExclamationAndOneOkButton)
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        // Closing the box is what lets warning return, so its properties are read first.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    dialogs.warning(QStringLiteral("Erreur 53 !"), QStringLiteral("The file cannot be opened."));
    EXPECT_EQ(title, QStringLiteral("Erreur 53 !"));
    EXPECT_EQ(text, QStringLiteral("The file cannot be opened."));
    EXPECT_EQ(icon, QMessageBox::Warning);
    // Compares the whole set, so an extra button would fail the test too.
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

} // namespace
