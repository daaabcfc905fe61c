/*
 * Checks ReadSettings and WriteSettings against real files in temporary folders, comparing the
 * module state after a read and the exact bytes on disk after a write. The write table also reads
 * each result back, so both directions must agree. Three further tests hinder the write with a
 * missing folder, a full disk and a read-only folder, the last two by handing their bodies to the
 * child process helpers. The tests that go through MainForm follow the option to the toggles and
 * the language to the file on closing.
 */
#include "settings/settings_file.h"

#include "sequences/display_view.h"
#include "sequences/printer_view.h"
#include "testing/child_process.h"
#include "testing/settings_test_support.h"
#include "window/main_form.h"
#include "common/module_state.h"

#include "testing/test_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ReadCase {
    const char* name;
    const char* fileName;   // nullptr: no settings file
    QByteArray contents;
    QString language;
    bool digits;
};

TEST(SettingsFile, ReadsTheLanguageAndTheDigitsOption)
{
    // Longer than the value buffer: 255 characters less the end mark leave 254, so the 300 written
    // here must come back as 254.
    const QByteArray longCode(300, 'L');
    // Blanks round a value go and those inside it stay, so " E N " reads as "E N". A language that
    // is missing, blank or in another section gives FR.
    const ReadCase cases[] = {
        {"no file", nullptr, "", "FR", false},
        {"stored language", "Zandrel.ini", "[CHOIX]\r\nLangue=EN\r\n", "EN", false},
        {"name and keys in other cases", "ZANDREL.INI", "[choix]\r\nlangue=de\r\n[Options]\r\nDIGITS=visible\r\n", "de", true},
        {"blank language", "Zandrel.ini", "[CHOIX]\r\nLangue=    \r\n", "FR", false},
        {"empty language", "Zandrel.ini", "[CHOIX]\r\nLangue=\r\n", "FR", false},
        {"language kept as it stands inside", "Zandrel.ini", "[CHOIX]\r\nLangue= E N \r\n", "E N", false},
        {"accented language", "Zandrel.ini", "[CHOIX]\r\nLangue=\xC9S\r\n", QStringLiteral("\u00c9S"), false},
        {"long language cut", "Zandrel.ini", "[CHOIX]\r\nLangue=" + longCode + "\r\n", QString(254, QLatin1Char('L')), false},
        {"key in the wrong section", "Zandrel.ini", "[OPTIONS]\r\nLangue=EN\r\n", "FR", false},
        {"VISIBLE", "Zandrel.ini", "[OPTIONS]\r\nDigits=VISIBLE\r\n", "FR", true},
        {"mixed case with blanks", "Zandrel.ini", "[OPTIONS]\r\nDigits=   ViSiBle  \r\n", "FR", true},
        {"other word", "Zandrel.ini", "[OPTIONS]\r\nDigits=YES\r\n", "FR", false},
        {"longer word", "Zandrel.ini", "[OPTIONS]\r\nDigits=VISIBLES\r\n", "FR", false},
        {"blank option", "Zandrel.ini", "[OPTIONS]\r\nDigits=  \r\n", "FR", false},
        {"option under CHOIX", "Zandrel.ini", "[CHOIX]\r\nDigits=VISIBLE\r\n", "FR", false},
        {"byte-order mark before the first section", "Zandrel.ini", "\xEF\xBB\xBF[CHOIX]\r\nLangue=EN\r\n", "EN", false},
        {"LF line ends", "Zandrel.ini", "[CHOIX]\nLangue=DE\n[OPTIONS]\nDigits=VISIBLE\n", "DE", true},
    };
    for (const ReadCase& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (c.fileName != nullptr)
            writeFixture(folder.path(), QString::fromLatin1(c.fileName), c.contents);
        // Each row needs a fresh state: ReadSettings sets the digits flag to true but does not
        // clear it, so a reused state would carry it into the next row.
        ModuleState state;
        ReadSettings(folder.path(), state);
        EXPECT_EQ(state.LanguageCode, c.language) << c.name;
        EXPECT_EQ(state.DigitsOptionVisible, c.digits) << c.name;
    }
}

struct WriteCase {
    const char* name;
    const char* fileName;   // nullptr: no settings file before
    QByteArray before;
    QString language;
    QByteArray after;
};

TEST(SettingsFile, WritesTheLanguageAndKeepsTheRest)
{
    // Whole files are compared byte for byte: in a file that exists, only the text after the
    // language key's equals sign may change, so "Digits= visible " keeps its blanks and "langue"
    // its spelling.
    const WriteCase cases[] = {
        {"first start", nullptr, "", "FR", "[CHOIX]\r\nLangue=FR\r\n"},
        {"language replaced, option and notes kept", "Zandrel.ini",
         "; by hand\r\n[OPTIONS]\r\nDigits= visible \r\n[CHOIX]\r\nLangue=FR\r\nOther=1\r\n", "EN",
         "; by hand\r\n[OPTIONS]\r\nDigits= visible \r\n[CHOIX]\r\nLangue=EN\r\nOther=1\r\n"},
        {"file found ignoring case", "zandrel.INI", "[choix]\r\nlangue=FR\r\n", "DE", "[choix]\r\nlangue=DE\r\n"},
        {"empty language", "Zandrel.ini", "[CHOIX]\r\nLangue=EN\r\n", "", "[CHOIX]\r\nLangue=\r\n"},
        // The mark stays where it was, and the section behind it is the one that changes.
        {"byte-order mark", "Zandrel.ini", "\xEF\xBB\xBF[CHOIX]\r\nLangue=FR\r\n[X]\r\ny=1\r\n", "EN",
         "\xEF\xBB\xBF[CHOIX]\r\nLangue=EN\r\n[X]\r\ny=1\r\n"},
        {"LF line ends kept", "Zandrel.ini", "[CHOIX]\nLangue=FR\n[X]\ny=1\n", "EN", "[CHOIX]\nLangue=EN\n[X]\ny=1\n"},
    };
    for (const WriteCase& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString fileName = QString::fromLatin1(c.fileName != nullptr ? c.fileName : "Zandrel.ini");
        if (c.fileName != nullptr)
            writeFixture(folder.path(), fileName, c.before);
        ModuleState state;
        state.LanguageCode = c.language;
        WriteSettings(folder.path(), state);
        EXPECT_EQ(readFixture(folder.path(), fileName), c.after) << c.name;
        // The file keeps its old name, and a second one beside it that differed only in case would
        // fail here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{fileName}) << c.name;

        // What was written is what the next start reads.
        ModuleState next;
        ReadSettings(folder.path(), next);
        // An empty language is stored as it is, but the read turns a blank value into FR.
        EXPECT_EQ(next.LanguageCode, c.language.isEmpty() ? QStringLiteral("FR") : c.language) << c.name;
    }
}

TEST(SettingsFile, AFailedWriteGoesUnnoticed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("gone"));
    ModuleState state;
    state.LanguageCode = QStringLiteral("EN");
    WriteSettings(missing, state);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// The language stands between a comment line and other sections, so a file cut short or rebuilt
// from the known keys alone would differ.
const QByteArray OwnSettings = "; by hand\r\n[OPTIONS]\r\nDigits=VISIBLE\r\n[CHOIX]\r\nLangue=FR\r\n[Other]\r\nkeep=1\r\n";

TEST(SettingsFile, AWriteOntoAFullDiskKeepsEveryLine)
{
    onSmallFileSystem(64, [](const QString& folder) {
        writeFixture(folder, QStringLiteral("Zandrel.ini"), OwnSettings);
        // The settings file goes in first and the filler takes what is left, so the write finds
        // old contents to preserve and no free space.
        ASSERT_TRUE(fillFileSystem(folder));
        ModuleState state;
        state.LanguageCode = QStringLiteral("EN");
        WriteSettings(folder, state);
        EXPECT_EQ(readFixture(folder, QStringLiteral("Zandrel.ini")), OwnSettings);
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // show. The sort is case-sensitive, with Z before f.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"Zandrel.ini", "filler"}));
    });
}

TEST(SettingsFile, AReadOnlyFolderStillTakesTheLanguage)
{
    asOrdinaryUser([] {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        writeFixture(folder.path(), QStringLiteral("Zandrel.ini"), OwnSettings);
        // Without write permission on the folder no file can be created, renamed or removed in it,
        // while the settings file itself stays writable. The language can only arrive by writing
        // into the existing file.
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        ModuleState state;
        state.LanguageCode = QStringLiteral("EN");
        WriteSettings(folder.path(), state);
        // The folder needs its write permission back before QTemporaryDir can delete what is in
        // it.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QByteArray expected = OwnSettings;
        expected.replace("Langue=FR", "Langue=EN");
        EXPECT_EQ(readFixture(folder.path(), QStringLiteral("Zandrel.ini")), expected);
    });
}

TEST(SettingsFile, StartUpShowsTheDigitTogglesOnlyWhenAsked)
{
    const struct {
        QByteArray contents;
        bool visible;
    } cases[] = {
        {"[OPTIONS]\r\nDigits=VISIBLE\r\n", true},
        {"[OPTIONS]\r\ndigits = Visible\r\n", true},
        {"[OPTIONS]\r\nDigits=HIDDEN\r\n", false},
        {"[CHOIX]\r\nLangue=FR\r\n", false},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        writeFixture(folder.path(), QStringLiteral("Zandrel.ini"), c.contents);
        MainForm form(folder.path());
        form.StartUp();
        // The test does not show the form, and isVisible is false for a control whose window is
        // not shown; isHidden looks at the control's own state.
        EXPECT_EQ(!form.Printer->nbchif->isHidden(), c.visible) << c.contents.constData();
        EXPECT_EQ(!form.Display->nbchiff->isHidden(), c.visible) << c.contents.constData();
        if (c.visible) {
            EXPECT_TRUE(form.Printer->nbchif->value());
            EXPECT_TRUE(form.Display->nbchiff->value());
        }
    }
}

TEST(SettingsFile, ClosingTheWindowWritesTheLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        MainForm form(folder.path());
        form.StartUp();
        form.show();
        EXPECT_EQ(readFixture(folder.path(), QStringLiteral("Zandrel.ini")), QByteArray("<missing>"));
        EXPECT_TRUE(form.close());
    }
    // With no file at start-up the state took FR as its default, and closing is what stored it.
    EXPECT_EQ(readFixture(folder.path(), QStringLiteral("Zandrel.ini")), QByteArray("[CHOIX]\r\nLangue=FR\r\n"));
}

} // namespace
