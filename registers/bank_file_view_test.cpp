/*
 * Exercises saving and loading a register bank file by clicking the view's own buttons while
 * queued answers take the place of the file dialogs. A test queues the path a dialog will return,
 * or nothing for a cancelled one, clicks, then compares the file's bytes, the selected range, the
 * base name, the register values and the recorded warnings. The bank files live in a temporary
 * folder, and their names matter: the digits before the extension choose the range, so demo_02.wri
 * moves a TI58C grid to 025 - 049. A derived fixture adds one shared check for saves that must
 * fail.
 */
#include "testing/fichier_view_fixture.h"

#include "platform/text_file.h"
#include "testing/settings_test_support.h"
#include "registers/bank_file.h"
#include "testing/child_process.h"
#include "testing/special_files.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

class BankFileViewTest : public FichierViewFixture {
protected:
    void SetUp() override
    {
        FichierViewFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // folder that could not be created.
        ASSERT_TRUE(banks.isValid());
    }

    QString bankPath(const QString& name) { return banks.path() + QLatin1Char('/') + name; }
    QString bankFolder() { return banks.path() + QLatin1Char('/'); }

    // Queues the answer before the click, because the click runs the whole save, dialog included,
    // before it returns. An empty optional plays a cancelled dialog.
    void save(const std::optional<QString>& answer)
    {
        dialogs->answers.push_back(answer);
        QTest::mouseClick(view().Command5, Qt::LeftButton);
    }
    // The counterpart of save for Command6: the answer has to be queued first here too, and the
    // load has finished when this returns.
    void load(const std::optional<QString>& answer)
    {
        dialogs->answers.push_back(answer);
        QTest::mouseClick(view().Command6, Qt::LeftButton);
    }
    // Returns the raw bytes, line ends included. A file that cannot be opened gives the same empty
    // array as an empty file, so a test that must tell the two apart has to open the file itself.
    QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces whatever the file held. The ASSERT leaves only this helper, not the calling test,
    // so a failed open is reported while the test carries on.
    void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Deletes the folder and its contents when the fixture is destroyed, which needs write
    // permission on the folder again if a test took it away.
    QTemporaryDir banks;
};

TEST_F(BankFileViewTest, SaveAsksWithTheProposedNameAndTheModesFilter)
{
    view().Text8->setText(QStringLiteral("demo"));
    save(bankPath(QStringLiteral("demo_01.wri")));
    ASSERT_EQ(dialogs->saveRequests.size(), 1u);
    const FileDialogSettings& first = dialogs->saveRequests[0];
    EXPECT_TRUE(first.title.isEmpty());
    EXPECT_TRUE(first.overwritePrompt);
    EXPECT_TRUE(first.hideReadOnly);
    EXPECT_TRUE(first.pathMustExist);
    EXPECT_FALSE(first.fileMustExist);
    EXPECT_TRUE(first.cancelError);
    EXPECT_EQ(first.fileName, QStringLiteral("demo_01.wri"));
    EXPECT_EQ(first.defaultExt, QStringLiteral(".wri"));
    EXPECT_EQ(first.filter, QStringLiteral("Registres (*.wri) |*.wri"));
    EXPECT_TRUE(first.initialFolder.isEmpty());
    EXPECT_EQ(form->moduleState().LastFolder, bankFolder());
    // No override cursor means that the busy pointer set during the save was taken back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The next dialog opens in that file's folder; blanks are trimmed off the name.
    view().Text8->setText(QStringLiteral("  "));
    save(std::nullopt);
    // With Text8 really empty no name is proposed at all, whereas the blanks above still yield the
    // bare suffix _01.wri. Toggling the machine then shows that extension and filter follow the
    // mode at the time of the click.
    view().Text8->clear();
    toggleMachine();
    save(std::nullopt);
    ASSERT_EQ(dialogs->saveRequests.size(), 3u);
    EXPECT_EQ(dialogs->saveRequests[1].initialFolder, bankFolder());
    EXPECT_EQ(dialogs->saveRequests[1].fileName, QStringLiteral("_01.wri"));
    EXPECT_TRUE(dialogs->saveRequests[2].fileName.isEmpty());
    EXPECT_EQ(dialogs->saveRequests[2].defaultExt, QStringLiteral(".w59"));
    EXPECT_EQ(dialogs->saveRequests[2].filter, QStringLiteral("Registres (*.w59) |*.w59"));
}

TEST_F(BankFileViewTest, SaveWrites26LinesThenFollowsTheBankOfTheName)
{
    value(0)->setCaption(QStringLiteral("23"));
    value(25)->setCaption(QStringLiteral("99")); // hidden in TI58C mode, saved all the same
    value(27)->setCaption(QStringLiteral("88")); // beyond the 26 lines
    view().Text8->setText(QStringLiteral("old"));
    save(bankPath(QStringLiteral("demo_03.wri")));

    // One line for each value, closed by # and CRLF: the first holds 23, 24 empty ones follow for
    // entries 1 to 24, and entry 25 makes the 26th. Entry 27 must not appear.
    QByteArray expected = "23#\r\n";
    for (int i = 1; i < 25; ++i)
        expected += "#\r\n";
    expected += "99#\r\n";
    EXPECT_EQ(fileBytes(bankPath(QStringLiteral("demo_03.wri"))), expected);
    // In TI58C mode bank 3 starts at (3 - 1) * 25 = 50, so the name moves the range, the first box
    // and the suffix together, and the base name replaces "old".
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("050 - 074"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("050"));
    EXPECT_EQ(view().Label7->caption(), QStringLiteral("_03.wri"));
    EXPECT_EQ(view().Text8->text(), QStringLiteral("demo"));
    EXPECT_EQ(valueText(0), QStringLiteral("23"));
    // Following the bank renumbers the boxes but leaves the values alone, even one that was not
    // written to the file.
    EXPECT_EQ(valueText(27), QStringLiteral("88"));
}

TEST_F(BankFileViewTest, SaveUnderANameWithoutABankInRangeWritesTheFileOnly)
{
    struct Case {
        bool ti59;
        const char* name;
        int lines;
    };
    // The first name has no bank number, the second has one beyond the TI58C ranges and the third
    // one beyond the TI59 ranges. The line count depends on the machine mode, not on the name.
    const Case cases[] = {{false, "demo.wri", 26}, {false, "demo_41.wri", 26}, {true, "demo_05.w59", 30}};
    for (const Case& c : cases) {
        // Toggles only when the mode differs from the one the case wants, since a toggle also
        // resets the range.
        if (c.ti59 != (view().Command7->caption() == QStringLiteral("59")))
            toggleMachine();
        view().Text8->setText(QStringLiteral("keep"));
        // Read after any toggle, so that it holds the range the save itself must not change.
        const QString before = view().Combo1->text();
        save(bankPath(QString::fromUtf8(c.name)));
        const auto lines = readTextLines(bankPath(QString::fromUtf8(c.name)));
        ASSERT_TRUE(lines.has_value()) << c.name;
        EXPECT_EQ(lines->size(), c.lines) << c.name;
        EXPECT_EQ(view().Combo1->text(), before) << c.name;
        EXPECT_EQ(view().Text8->text(), QStringLiteral("keep")) << c.name;
    }
}

TEST_F(BankFileViewTest, CancelledDialogsChangeNothing)
{
    view().Text8->setText(QStringLiteral("demo"));
    value(4)->setCaption(QStringLiteral("12"));
    save(std::nullopt);
    load(std::nullopt);
    EXPECT_EQ(dialogs->saveRequests.size(), 1u);
    EXPECT_EQ(dialogs->openRequests.size(), 1u);
    EXPECT_TRUE(dialogs->warnings.empty());
    // A cancelled dialog returns before the folder is remembered, so the next dialog would still
    // open without an initial folder.
    EXPECT_TRUE(form->moduleState().LastFolder.isEmpty());
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("000 - 024"));
    EXPECT_EQ(view().Text8->text(), QStringLiteral("demo"));
    EXPECT_EQ(valueText(4), QStringLiteral("12"));
    EXPECT_TRUE(QDir(banks.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BankFileViewTest, SavedValuesLoadBackIntoTheirBank)
{
    toggleMachine();
    // Every fourth value is left empty to prove that empty registers keep their place in the file
    // instead of shifting the later ones up.
    for (int i = 0; i < FichierView::GridEntries; ++i)
        value(i)->setCaption(i % 4 == 0 ? QString() : QString::number(1000 + i));
    view().Combo1->setText(QStringLiteral("060 - 089"));
    view().Text8->setText(QStringLiteral("bank"));
    // The path is built from what the view shows, so this also checks that the new range changed
    // the suffix. TI59 banks count from 0 in steps of 30, hence 60 / 30 = 2 and _02.w59.
    save(bankPath(view().Text8->text() + view().Label7->caption()));
    ASSERT_TRUE(QFile::exists(bankPath(QStringLiteral("bank_02.w59"))));
    EXPECT_EQ(readTextLines(bankPath(QStringLiteral("bank_02.w59")))->size(), 30);

    // The values, the range and the base name are all changed before loading, so that what is
    // found afterwards can only come from the file and its name.
    for (int i = 0; i < FichierView::GridEntries; ++i)
        value(i)->setCaption(QStringLiteral("x"));
    view().Combo1->setText(QStringLiteral("000 - 029"));
    view().Text8->clear();
    load(bankPath(QStringLiteral("bank_02.w59")));

    ASSERT_EQ(dialogs->openRequests.size(), 1u);
    const FileDialogSettings& open = dialogs->openRequests[0];
    // The load dialog takes the button's caption as its title, unlike the save dialog, whose title
    // stays empty.
    EXPECT_EQ(open.title, view().Command6->caption());
    EXPECT_TRUE(open.fileMustExist);
    EXPECT_TRUE(open.pathMustExist);
    EXPECT_TRUE(open.hideReadOnly);
    EXPECT_FALSE(open.overwritePrompt);
    EXPECT_TRUE(open.fileName.isEmpty());
    EXPECT_EQ(open.filterIndex, 1);
    EXPECT_EQ(open.defaultExt, QStringLiteral(".w59"));
    EXPECT_EQ(open.filter, QStringLiteral("Registres (*.w59) |*.w59"));
    EXPECT_EQ(open.initialFolder, bankFolder());

    EXPECT_EQ(view().Combo1->text(), QStringLiteral("060 - 089"));
    EXPECT_EQ(view().Text8->text(), QStringLiteral("bank"));
    for (int i = 0; i < FichierView::GridEntries; ++i)
        EXPECT_EQ(valueText(i), i % 4 == 0 ? QString() : QString::number(1000 + i)) << i;
    EXPECT_TRUE(dialogs->warnings.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BankFileViewTest, LoadSelectsTheBankAndFillsEntriesInFileOrder)
{
    for (int i = 0; i < FichierView::GridEntries; ++i)
        value(i)->setCaption(QStringLiteral("old"));
    // Covers the line forms a reader must accept: two values on one line, a line without # that
    // yields none, a comma of whose two sides only the 6 after it is kept, and a lone # that is an
    // empty value.
    writeBytes(bankPath(QStringLiteral("demo_02.wri")), "12#34#\r\nno value\r\n5,6#\r\n#\r\n");
    load(bankPath(QStringLiteral("demo_02.wri")));
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("025 - 049"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("025"));
    EXPECT_EQ(view().Text8->text(), QStringLiteral("demo"));
    EXPECT_EQ(valueText(0), QStringLiteral("12"));
    EXPECT_EQ(valueText(1), QStringLiteral("34"));
    EXPECT_EQ(valueText(2), QStringLiteral("6"));
    EXPECT_EQ(valueText(3), QString());
    // The file gave four values, for entries 0 to 3, so entry 4 keeps its old text: loading does
    // not clear the rest of the grid.
    EXPECT_EQ(valueText(4), QStringLiteral("old"));
    EXPECT_TRUE(dialogs->warnings.empty());
}

TEST_F(BankFileViewTest, A30LineFileFillsHiddenEntriesInTI58CMode)
{
    QByteArray bytes;
    for (int i = 0; i < 30; ++i)
        bytes += QByteArray::number(i) + "#\r\n";
    writeBytes(bankPath(QStringLiteral("full_01.wri")), bytes);
    load(bankPath(QStringLiteral("full_01.wri")));
    EXPECT_EQ(valueText(29), QStringLiteral("29"));
    // The value is stored although its label is hidden; switching to TI59 mode would show it.
    EXPECT_FALSE(value(29)->isVisible());
    EXPECT_TRUE(dialogs->warnings.empty());
}

TEST_F(BankFileViewTest, ANameWithoutABankInRangeReadsNothing)
{
    writeBytes(bankPath(QStringLiteral("demo.wri")), "1#\r\n");
    writeBytes(bankPath(QStringLiteral("demo_05.w59")), "1#\r\n"); // TI59 banks end at 4
    writeBytes(bankPath(QStringLiteral("7.wri")), "1#\r\n");       // bank in range but no base name
    toggleMachine();
    view().Combo1->setText(QStringLiteral("030 - 059"));
    view().Text8->setText(QStringLiteral("keep"));
    load(bankPath(QStringLiteral("demo.wri")));
    load(bankPath(QStringLiteral("demo_05.w59")));
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("030 - 059"));
    EXPECT_EQ(view().Text8->text(), QStringLiteral("keep"));
    // The folder is remembered even for a name that is refused, because it is stored before the
    // name is examined.
    EXPECT_EQ(form->moduleState().LastFolder, bankFolder());

    toggleMachine();
    load(bankPath(QStringLiteral("7.wri")));
    // Bank 7 starts at (7 - 1) * 25 = 150. The range is set before the base name is looked for, so
    // it moves although the load then stops and the base name stays.
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("150 - 174"));
    EXPECT_EQ(view().Text8->text(), QStringLiteral("keep"));
    for (int i = 0; i < FichierView::GridEntries; ++i)
        EXPECT_TRUE(valueText(i).isEmpty()) << i;
    EXPECT_TRUE(dialogs->warnings.empty());
}

TEST_F(BankFileViewTest, MoreThan30ValuesKeepTheFirst30ThenWarn)
{
    QByteArray bytes;
    // Makes 31 values, 100 to 130: one more than the grid has entries, so 129 is the last to be
    // kept.
    for (int i = 0; i < 31; ++i)
        bytes += QByteArray::number(100 + i) + "#\r\n";
    writeBytes(bankPath(QStringLiteral("many_01.wri")), bytes);

    // An empty phrase list: the title begins with the blank.
    load(bankPath(QStringLiteral("many_01.wri")));
    ASSERT_EQ(dialogs->warnings.size(), 1u);
    EXPECT_EQ(dialogs->warnings[0].first, QStringLiteral(" 340 !"));
    EXPECT_EQ(dialogs->warnings[0].second, QStringLiteral("The register bank file holds more than 30 values."));
    EXPECT_EQ(valueText(0), QStringLiteral("100"));
    EXPECT_EQ(valueText(29), QStringLiteral("129"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BankFileViewTest, AFileThatCannotBeOpenedWarnsUnderPhraseLine26)
{
    // A phrase file whose line 26 alone holds a text, read as after a language change.
    writeFixture(folder.path(), QStringLiteral("vakelFR.lan"), QByteArray("\r\n").repeated(26) + "Erreur\r\n");
    form->LoadPhrases();
    value(0)->setCaption(QStringLiteral("12"));
    load(bankPath(QStringLiteral("gone_02.wri")));
    ASSERT_EQ(dialogs->warnings.size(), 1u);
    EXPECT_EQ(dialogs->warnings[0].first, QStringLiteral("Erreur 53 !"));
    EXPECT_EQ(dialogs->warnings[0].second, QStringLiteral("The register bank file cannot be opened."));
    // The range and the base name were taken before the file was opened.
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("025 - 049"));
    EXPECT_EQ(view().Text8->text(), QStringLiteral("gone"));
    EXPECT_EQ(valueText(0), QStringLiteral("12"));
}

// What a save that fails must leave: the old file's bytes, the range and the
// base name as they were, and one message that says so.
class FailedSaveTest : public BankFileViewTest {
protected:
    void SetUp() override
    {
        BankFileViewTest::SetUp();
        // A phrase file whose line 26 alone holds a text, read as after a language change.
        writeFixture(folder.path(), QStringLiteral("vakelFR.lan"), QByteArray("\r\n").repeated(26) + "Erreur\r\n");
        form->LoadPhrases();
        view().Text8->setText(QStringLiteral("old"));
        value(0)->setCaption(QStringLiteral("2317272732"));
    }

    // Expects the view to be as SetUp left it. The target names used with it carry bank 2, so a
    // range that wrongly followed the name would show 025 - 049 and _02.wri here. The warnings are
    // cleared at the end so that the check can be repeated for several cases in one test.
    void expectRefused(FileWriteFailure reason, const std::string& what)
    {
        const BankFileFailure failure = saveFailure(reason);
        ASSERT_EQ(dialogs->warnings.size(), 1u) << what;
        EXPECT_EQ(dialogs->warnings[0].first, QStringLiteral("Erreur %1 !").arg(failure.number)) << what;
        EXPECT_EQ(dialogs->warnings[0].second, failure.description) << what;
        // Guards the wording as well: comparing with saveFailure alone would also pass if its text
        // no longer said that nothing was saved.
        EXPECT_TRUE(failure.description.contains(QLatin1String("was not written"))) << what;
        EXPECT_EQ(view().Combo1->text(), QStringLiteral("000 - 024")) << what;
        EXPECT_EQ(view().Label7->caption(), QStringLiteral("_01.wri")) << what;
        EXPECT_EQ(view().Text8->text(), QStringLiteral("old")) << what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << what;
        dialogs->warnings.clear();
    }
};

TEST_F(FailedSaveTest, AFullDiskKeepsTheOldFileAndSaysSo)
{
    onSmallFileSystem(64, [this](const QString& folder) {
        const QString path = QDir(folder).filePath(QStringLiteral("demo_02.wri"));
        writeBytes(path, "12#\r\n34#\r\n");
        // The old file is written first and the remaining space used up afterwards; in the other
        // order there would be no room for the file whose survival is tested.
        ASSERT_TRUE(fillFileSystem(folder));
        save(path);
        EXPECT_EQ(fileBytes(path), QByteArray("12#\r\n34#\r\n"));
        expectRefused(FileWriteFailure::DiskFull, "full disk");
    });
}

TEST_F(FailedSaveTest, AFileThatMayNotBeWrittenIsKeptAndTheUserTold)
{
    // Permission bits do not stop a privileged user, so these cases would prove nothing if the
    // tests ran as root.
    asOrdinaryUser([this] {
        const QString writable = bankFolder();
        const QString readOnly = bankPath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir(writable).mkdir(QStringLiteral("locked")));
        writeBytes(bankPath(QStringLiteral("ro_02.wri")), "1#\r\n");
        writeBytes(readOnly + QStringLiteral("/ro_02.wri"), "2#\r\n");
        for (const QString& path : {bankPath(QStringLiteral("ro_02.wri")), readOnly + QStringLiteral("/ro_02.wri")})
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
        ASSERT_TRUE(QDir(writable).mkdir(QStringLiteral("folder_02.wri")));
        // Write permission goes last, once the files are in place. The execute bit stays because
        // without it nothing inside the folder could be reached.
        ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        const struct {
            const char* what;
            QString path;
            FileWriteFailure reason;
            QByteArray before;   // "<missing>" where no file was
        } cases[] = {
            {"a read-only file", bankPath(QStringLiteral("ro_02.wri")), FileWriteFailure::NoPermission, "1#\r\n"},
            {"a read-only file in a read-only folder", readOnly + QStringLiteral("/ro_02.wri"), FileWriteFailure::NoPermission, "2#\r\n"},
            {"a new file in a read-only folder", readOnly + QStringLiteral("/new_02.wri"), FileWriteFailure::NoPermission, "<missing>"},
            {"a folder under the file's name", bankPath(QStringLiteral("folder_02.wri")), FileWriteFailure::NotARegularFile, {}},
            {"a missing folder", bankPath(QStringLiteral("gone/demo_02.wri")), FileWriteFailure::NoFolder, "<missing>"},
        };
        for (const auto& c : cases) {
            save(c.path);
            expectRefused(c.reason, c.what);
            if (c.reason == FileWriteFailure::NotARegularFile) {
                EXPECT_TRUE(QDir(c.path).isEmpty()) << c.what;
            } else {
                QFile file(c.path);
                // Opens the file here rather than through fileBytes, so that a file which was
                // wrongly created empty is not taken for a missing one.
                EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>"), c.before) << c.what;
            }
        }
        // Hidden files are listed too, so a temporary file left behind by a failed save would be
        // noticed.
        EXPECT_EQ(QDir(readOnly).entryList(QDir::Files | QDir::Hidden), QStringList{"ro_02.wri"});
        // Gives write permission back, as the temporary folder cannot otherwise be emptied when
        // the fixture is destroyed.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

TEST_F(BankFileViewTest, AReadOnlyFolderTakesTheSaveInPlace)
{
    asOrdinaryUser([this] {
        const QString path = bankPath(QStringLiteral("demo_02.wri"));
        writeBytes(path, "old#\r\n");
        // No new file can be created beside the target now, while the target itself can still be
        // written, so the save succeeds only by writing into the existing file.
        ASSERT_TRUE(QFile::setPermissions(banks.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        value(0)->setCaption(QStringLiteral("23"));
        save(path);
        QFile::setPermissions(banks.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QByteArray expected = "23#\r\n";
        for (int i = 1; i < 26; ++i)
            expected += "#\r\n";
        EXPECT_EQ(fileBytes(path), expected);
        EXPECT_TRUE(dialogs->warnings.empty());
        EXPECT_EQ(view().Combo1->text(), QStringLiteral("025 - 049"));
        EXPECT_EQ(view().Text8->text(), QStringLiteral("demo"));
    });
}

TEST_F(BankFileViewTest, LoadingWhatIsNotAFileSaysSoAtOnce)
{
    const QString fifo = bankPath(QStringLiteral("fifo_02.wri"));
    // Opening a FIFO for reading normally blocks until a writer appears, so a load that simply
    // opened it would hang.
    WriterlessFifo writerless(fifo);
    ASSERT_TRUE(writerless.isValid());
    // A device that never reaches its end: reading it to the last byte would not finish. The link
    // gives it a name with a valid bank, so the load gets past the name check.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), bankPath(QStringLiteral("zero_02.wri"))));
    ASSERT_TRUE(QDir(banks.path()).mkdir(QStringLiteral("folder_02.wri")));
    value(0)->setCaption(QStringLiteral("12"));

    for (const char* name : {"fifo_02.wri", "zero_02.wri", "folder_02.wri"}) {
        load(bankPath(QString::fromLatin1(name)));
        EXPECT_EQ(dialogs->warnings.size(), 1u) << name;
        // The count above does not end the test when it is wrong, so the first warning is read
        // only if there is one.
        if (!dialogs->warnings.empty()) {
            EXPECT_EQ(dialogs->warnings[0].first, QStringLiteral(" 75 !")) << name;
            EXPECT_EQ(dialogs->warnings[0].second, notARegularFileFailure().description) << name;
        }
        EXPECT_EQ(valueText(0), QStringLiteral("12")) << name;
        dialogs->warnings.clear();
    }
    // Checked after the loop, since a reader that had been held up on the FIFO could still have
    // produced the right warning.
    EXPECT_FALSE(writerless.readerWasStuck());
}

} // namespace
