/*
 * Drives a whole MainForm over a program folder of made-up phrase files and checks which texts its
 * captions show, which code it keeps and what ends up in Zandrel.ini. A test writes its files
 * before it starts the form, because the code and the phrases are read at the start. The language
 * window is opened through the menu action M[5] and worked by a callback while it is open; the
 * form is checked once it has closed. Most phrase files number their lines, so a caption tells
 * both the file and the line it came from.
 */
#include "platform/controls.h"
#include "registers/fichier_view.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "sequences/printer_view.h"
#include "settings/language_form.h"
#include "testing/settings_test_support.h"
#include "window/about_view.h"
#include "window/main_form.h"
#include "testing/main_form_fixture.h"
#include "testing/modal_driver.h"

#include "testing/test_printers.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The phrase line of each caption, in the order the captions are set.
constexpr int CaptionLines[25] = {0, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 7, 8, 8, 9, 10, 10, 11, 12, 13, 14, 15, 16};

std::vector<QString> captions(const MainForm& f)
{
    return {
        f.M[5]->text(), f.windowTitle(), f.Display->caption(), f.M[1]->text(), f.Decod->OptDec[0]->text(),
        f.Printer->caption(), f.M[2]->text(), f.Decod->OptDec[1]->text(), f.Display->Command1->caption(),
        f.Printer->Command2->caption(), f.Fichier->Command4->caption(), f.About->Lang12->caption(),
        f.About->Label2->caption(), f.About->Lang14->caption(), f.M[4]->text(), f.Decod->caption(),
        f.Decod->Command3->caption(), f.M[3]->text(), f.Fichier->caption(), f.Fichier->Label1->caption(),
        f.Fichier->Label6->caption(), f.Fichier->Command5->caption(), f.Fichier->Command6->caption(),
        f.MCopie->text(), f.MColle->text(),
    };
}

// A phrase file whose line n reads "<prefix> n", each ending in CR LF.
QByteArray numberedLines(const char* prefix, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(prefix) + ' ' + QByteArray::number(i) + "\r\n";
    return bytes;
}

QString numbered(const char* prefix, int line)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(line);
}

class PhrasesTest : public ProgramFolderFixture {
protected:
    void setLanguage(const QByteArray& code)
    {
        writeFixture(folder.path(), QStringLiteral("Zandrel.ini"), "[CHOIX]\r\nLangue=" + code + "\r\n");
    }

    // Opens the language window from the menu and runs steps while it is open;
    // the steps must close it.
    void withLanguageWindow(const std::function<void(LanguageForm&)>& steps)
    {
        bool ran = false;
        // Set up before the trigger, which comes back when the modal window has closed; by then
        // the callback has run and ran can be read.
        whenShown<LanguageForm>([&](LanguageForm* window) {
            ran = true;
            steps(*window);
        });
        form->M[5]->trigger();
        // Without this, a menu action that opens no window would skip the checks inside steps
        // unnoticed.
        EXPECT_TRUE(ran);
    }

    // Clears the box first, since it opens with the stored code in it and new letters would
    // otherwise join the old ones. An empty code leaves the box empty.
    static void typeCode(LanguageForm& window, const QString& code)
    {
        window.Combo1->lineEdit()->selectAll();
        QTest::keyClick(window.Combo1->lineEdit(), Qt::Key_Delete);
        if (!code.isEmpty())
            QTest::keyClicks(window.Combo1->lineEdit(), code);
    }

    // Reaches ChooseLanguage through the clicked signal and so closes the window; steps that need
    // it open come before.
    static void pressOk(LanguageForm& window)
    {
        QTest::mouseClick(window.SSCommand1, Qt::LeftButton);
    }
};

TEST_F(PhrasesTest, CaptionsComeFromTheLinesOfThePhraseFile)
{
    const struct {
        const char* name;
        // A \x escape takes in every hex digit after it, so a case whose text goes on with 0 to 9
        // or a to f right after one needs a split literal.
        QByteArray file;
        std::vector<QString> lines;   // lines 0 to 16 and 26 as they read
    } cases[] = {
        {"27 lines", numberedLines("P", 27), {}},
        {"10 lines", numberedLines("P", 10), {}},
        {"no lines", "", {}},
        {"LF alone is part of the line", "one\ntwo\nthree", {QStringLiteral("one\ntwo\nthree")}},
        {"CR alone ends a line, last line without end", "a\rb\r\nc", {"a", "b", "c"}},
        {"a byte-order mark at the head is skipped", "\xEF\xBB\xBFLangue\r\nKelvatron\r\n", {"Langue", "Kelvatron"}},
        {"commas, quotes and blanks stay", "  \"Lang, ue\"  \r\n,\r\n' x '\r\n",
         {QStringLiteral("  \"Lang, ue\"  "), ",", "' x '"}},
        {"Windows-1252", "\xC9tape\r\nKelvatron\r\n&Affichage\r\n&Imprimante\r\nG\xE9n\xE9rer !\r\n",
         {QStringLiteral("\u00c9tape"), "Kelvatron", "&Affichage", "&Imprimante", QStringLiteral("G\u00e9n\u00e9rer !")}},
    };
    for (const auto& c : cases) {
        QTemporaryDir caseFolder;
        ASSERT_TRUE(caseFolder.isValid());
        // This folder holds no settings file, so the form falls back on the code FR and looks for
        // this name.
        writeFixture(caseFolder.path(), QStringLiteral("vakelFR.lan"), c.file);
        MainForm f(caseFolder.path());
        f.StartUp();

        // A leading P marks a numbered file, and its LF count is its number of lines; a case with
        // text of its own must not begin with P.
        const int fileLines = c.file.startsWith('P') ? c.file.count('\n') : 0;
        const auto expectedLine = [&](int line) -> QString {
            if (fileLines > 0)
                return line < fileLines ? numbered("P", line) : QString();
            return line < int(c.lines.size()) ? c.lines[size_t(line)] : QString();
        };
        const std::vector<QString> shown = captions(f);
        for (int step = 0; step < 25; ++step)
            EXPECT_EQ(shown[size_t(step)], expectedLine(CaptionLines[step])) << c.name << ", step " << step + 1;
        EXPECT_EQ(f.phraseLine(26), expectedLine(26)) << c.name;
        EXPECT_EQ(f.phraseLine(17), expectedLine(17)) << c.name;
        // Captions that no phrase sets.
        EXPECT_EQ(f.M[6]->text(), QStringLiteral("&?")) << c.name;
        EXPECT_EQ(f.About->Label15->caption(), QStringLiteral("TI58C")) << c.name;
        EXPECT_EQ(f.About->Label18->caption(), QStringLiteral("Version 2019.10.10")) << c.name;
    }
}

TEST_F(PhrasesTest, WithoutAPhraseFileTheBuiltInTextsStay)
{
    // The stored code has no file; the file of another code is not read, nor
    // one that a code reaching into another folder would name.
    writeFixture(folder.path(), QStringLiteral("vakelEN.lan"), numberedLines("EN", 27));
    // Put between "vakel" and ".lan", the code "../x" makes this very name, a file x.lan in a
    // folder "vakel..". The file is there, so a form that joined the name and opened it would show
    // "X 1" as its title.
    writeFixture(folder.path(), QStringLiteral("vakel../x.lan"), numberedLines("X", 27));
    for (const QByteArray& code : {QByteArray("DE"), QByteArray("../x"), QByteArray("..\\x")}) {
        setLanguage(code);
        MainForm& f = startForm();
        EXPECT_EQ(f.moduleState().LanguageCode, QString::fromLatin1(code));
        const std::vector<QString> builtIn = {
            "Langue", "Kelvatron", "Display", "&Display", "Display", "Printer", "&Printer", "Printer",
            "Generate !", "Generate !", "Generate !", "About Kelvatron ", "Kelvatron for", f.About->Lang14->caption(),
            "Decode", "Decode", "Decode !", "&File", "File", "Registres :", "Nom fichier :", "Enregistrer", "Charger",
            "Copy", "Paste",
        };
        EXPECT_EQ(captions(f), builtIn) << code.constData();
        EXPECT_NE(f.About->Lang14->caption(), numbered("X", 7));
        EXPECT_EQ(f.phraseLine(26), QString()) << code.constData();
        EXPECT_TRUE(f.findChildren<LanguageForm*>().isEmpty()) << code.constData();
    }
}

TEST_F(PhrasesTest, ThePhraseFileIsFoundIgnoringCase)
{
    setLanguage("fr");
    // The code is in small letters and the file name in capitals, so on a file system that tells
    // them apart a plain open of vakelfr.lan would fail.
    writeFixture(folder.path(), QStringLiteral("VAKELFR.LAN"), numberedLines("FR", 27));
    MainForm& f = startForm();
    EXPECT_EQ(f.windowTitle(), numbered("FR", 1));
    EXPECT_EQ(f.phraseLine(26), numbered("FR", 26));
    // Held without a language window: one is made only to be shown.
    EXPECT_TRUE(f.findChildren<LanguageForm*>().isEmpty());
}

TEST_F(PhrasesTest, TheLanguageWindowListsTheCodesAndSwitchesTheLanguage)
{
    writeFixture(folder.path(), QStringLiteral("vakelFR.lan"), numberedLines("FR", 27));
    writeFixture(folder.path(), QStringLiteral("vakelEN.lan"), numberedLines("EN", 27));
    // Listed as DE, the two letters after "vakel", but the code DE later looks for vakelDE.lan,
    // which this file is not.
    writeFixture(folder.path(), QStringLiteral("VakelDEU.LAN"), numberedLines("DE", 27));
    writeFixture(folder.path(), QStringLiteral("vakelIT.txt"), "x");
    writeFixture(folder.path(), QStringLiteral(".vakelHH.lan"), "x");
    MainForm& f = startForm();
    f.ShowFrame(3);
    const QRect main = f.frameGeometry();

    withLanguageWindow([&](LanguageForm& window) {
        EXPECT_EQ(window.Combo1->listItems(), (QStringList{"DE", "EN", "FR"}));
        EXPECT_EQ(window.Combo1->text(), QStringLiteral("FR"));
        EXPECT_EQ(window.windowTitle(), numbered("FR", 0));
        EXPECT_EQ(window.focusWidget(), window.SSCommand1);
        const QRect outer = window.frameGeometry();
        // Centres are whole pixels and an odd difference in size leaves half a pixel over; 2 on
        // the doubled scale allows one pixel either way.
        EXPECT_LE(std::abs(2 * outer.center().x() - 2 * main.center().x()), 2);
        EXPECT_LE(std::abs(2 * outer.center().y() - 2 * main.center().y()), 2);
        EXPECT_TRUE(window.isModal());
        // Escape does not close it.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());

        typeCode(window, QStringLiteral("EN"));
        pressOk(window);
    });
    EXPECT_EQ(f.moduleState().LanguageCode, QStringLiteral("EN"));
    const std::vector<QString> shown = captions(f);
    for (int step = 0; step < 25; ++step)
        EXPECT_EQ(shown[size_t(step)], numbered("EN", CaptionLines[step])) << "step " << step + 1;
    EXPECT_EQ(f.phraseLine(26), numbered("EN", 26));
    // The same view as before; the window is gone, and the next one shows the new phrases.
    EXPECT_FALSE(f.Fichier->isHidden());
    EXPECT_TRUE(f.Display->isHidden());
    EXPECT_TRUE(f.findChildren<LanguageForm*>().isEmpty());

    // A code typed with a third letter picks its two-letter file.
    withLanguageWindow([&](LanguageForm& window) {
        EXPECT_EQ(window.windowTitle(), numbered("EN", 0));
        // Still three and not six, as the list is filled once for each new window.
        EXPECT_EQ(window.Combo1->listCount(), 3);
        typeCode(window, QStringLiteral("DE"));
        pressOk(window);
    });
    // "DE" names vakelDE.lan, which is not there: the captions stay in English.
    EXPECT_EQ(f.moduleState().LanguageCode, QStringLiteral("DE"));
    EXPECT_EQ(f.windowTitle(), numbered("EN", 1));
    EXPECT_EQ(f.M[1]->text(), numbered("EN", 2));
    // Captions and held lines part ways here: a missing file leaves the captions alone but empties
    // the lines that phraseLine reads.
    EXPECT_EQ(f.phraseLine(26), QString());
}

TEST_F(PhrasesTest, ACodeTypedIntoTheLanguageWindowIsTakenAsTyped)
{
    for (const char* code : {"FR", "EN", "DE"})
        writeFixture(folder.path(), QStringLiteral("vakel%1.lan").arg(QLatin1String(code)), numberedLines(code, 27));
    MainForm& f = startForm();
    // Typed into the box that has the focus, as a user types: no completion,
    // no change of case, whether Return ends it or the press of the OK key.
    const struct {
        const char* typed;
        bool returnFirst;
        // The cases share one form and build on each other. "e" and "d" have no file, so the
        // captions stay with the language before, first FR and then EN; "fr" and "en" find
        // vakelFR.lan and vakelEN.lan ignoring case.
        const char* captionsOf;
    } cases[] = {{"e", true, "FR"}, {"fr", false, "FR"}, {"en", true, "EN"}, {"d", false, "EN"}};
    for (const auto& c : cases) {
        withLanguageWindow([&](LanguageForm& window) {
            QApplication::setActiveWindow(&window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            window.Combo1->setFocus();
            ASSERT_TRUE(window.Combo1->hasFocus());
            window.Combo1->lineEdit()->selectAll();
            // Sent to the combo box and not to its line edit as typeCode does, so the keys pass
            // through the box's own handling, where completion could step in.
            QTest::keyClick(window.Combo1, Qt::Key_Delete);
            QTest::keyClicks(window.Combo1, QString::fromLatin1(c.typed));
            // Return must leave both the text and the window as they are, since OK is pressed
            // afterwards.
            if (c.returnFirst)
                QTest::keyClick(window.Combo1, Qt::Key_Return);
            EXPECT_EQ(window.Combo1->text(), QString::fromLatin1(c.typed));
            pressOk(window);
        });
        EXPECT_EQ(f.moduleState().LanguageCode, QString::fromLatin1(c.typed)) << c.typed;
        EXPECT_EQ(f.windowTitle(), numbered(c.captionsOf, 1)) << c.typed;
    }
    EXPECT_TRUE(f.close());
    // f refers to the form destroyed here and must not be used from now on.
    form.reset();
    EXPECT_EQ(readFixture(folder.path(), QStringLiteral("Zandrel.ini")), QByteArray("[CHOIX]\r\nLangue=d\r\n"));
}

TEST_F(PhrasesTest, TheCloseBoxKeepsTheCodeAndReadsThePhrasesAgain)
{
    setLanguage("EN");
    writeFixture(folder.path(), QStringLiteral("vakelEN.lan"), numberedLines("EN", 27));
    MainForm& f = startForm();
    withLanguageWindow([&](LanguageForm& window) {
        typeCode(window, QStringLiteral("FR"));
        // The file changes while the window is open: closing reads it again.
        writeFixture(folder.path(), QStringLiteral("vakelEN.lan"), numberedLines("New", 27));
        // Closes without ChooseLanguage, which is what writes the code, so the FR in the box is
        // dropped.
        window.close();
    });
    EXPECT_EQ(f.moduleState().LanguageCode, QStringLiteral("EN"));
    EXPECT_EQ(f.windowTitle(), numbered("New", 1));
    EXPECT_EQ(f.phraseLine(26), numbered("New", 26));
}

TEST_F(PhrasesTest, ACodeWithoutAFileKeepsTheCaptionsAndIsStoredAtExit)
{
    // The other section and the remark line are there to show that storing the code at exit leaves
    // them alone.
    writeFixture(folder.path(), QStringLiteral("Zandrel.ini"), "[OPTIONS]\r\nDigits=visible\r\n; mine\r\n[CHOIX]\r\nLangue=EN\r\n");
    writeFixture(folder.path(), QStringLiteral("vakelEN.lan"), numberedLines("EN", 27));
    MainForm& f = startForm();
    withLanguageWindow([&](LanguageForm& window) {
        typeCode(window, QStringLiteral("zz"));
        pressOk(window);
    });
    EXPECT_EQ(f.moduleState().LanguageCode, QStringLiteral("zz"));
    EXPECT_EQ(f.windowTitle(), numbered("EN", 1));
    EXPECT_EQ(f.Decod->caption(), numbered("EN", 8));
    EXPECT_EQ(f.phraseLine(26), QString());
    EXPECT_TRUE(f.findChildren<LanguageForm*>().isEmpty());

    // The next window is made afresh: an empty caption, the codes there are.
    withLanguageWindow([&](LanguageForm& window) {
        // The last reading found no file, so Phrases is empty, phrase(0) gives the empty text and
        // that replaces the title "Langue" set by the constructor.
        EXPECT_EQ(window.windowTitle(), QString());
        EXPECT_EQ(window.Combo1->listItems(), QStringList{"EN"});
        EXPECT_EQ(window.Combo1->text(), QStringLiteral("zz"));
        window.close();
    });

    EXPECT_TRUE(f.close());
    form.reset();
    EXPECT_EQ(readFixture(folder.path(), QStringLiteral("Zandrel.ini")),
              QByteArray("[OPTIONS]\r\nDigits=visible\r\n; mine\r\n[CHOIX]\r\nLangue=zz\r\n"));

    // The next start shows the built-in texts.
    MainForm& next = startForm();
    // The form before kept its English captions because they had been set earlier; a fresh form
    // has none to keep.
    EXPECT_EQ(next.windowTitle(), QStringLiteral("Kelvatron"));
    EXPECT_EQ(next.M[5]->text(), QStringLiteral("Langue"));
}

TEST_F(PhrasesTest, TheLanguageWindowLooksAsDesigned)
{
    MainForm& f = startForm();
    withLanguageWindow([&](LanguageForm& window) {
        EXPECT_EQ(window.size(), QSize(142, 64));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.palette().color(QPalette::Window), QColor(192, 192, 255));
        EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(window.windowIcon().isNull());
        EXPECT_EQ(window.SSCommand1->picture().size(), QSize(40, 26));
        EXPECT_EQ(window.SSCommand1->geometry(), QRect(84, 14, 42, 28));
        // At 15 twips to the pixel the left edge, 160 twips, is 10.67 pixels and rounds to 11; the
        // other three values divide evenly.
        EXPECT_EQ(window.Combo1->geometry(), QRect(11, 16, 60, 21));
        EXPECT_TRUE(window.Combo1->isEditable());
        EXPECT_EQ(window.Combo1->listCount(), 0);
        EXPECT_EQ(window.Combo1->text(), QStringLiteral("FR"));
        window.close();
    });
    // No phrase file: the menu keeps its built-in text after the window closed.
    EXPECT_EQ(f.M[5]->text(), QStringLiteral("Langue"));
}

} // namespace
