/*
 * Starts the whole main window on a program folder and reads the views, menu actions and working
 * state directly. What a test wants found in that folder, such as font folders or a settings file,
 * goes in before the window starts, since the choosers and toggles are checked straight after.
 * Views are switched through ShowFrame or by triggering menu actions, and visibility, focus and
 * kept texts are compared afterwards. The language window and the closing test run event loops, so
 * whatever is to end those loops is arranged before they start.
 */
#include "window/main_form.h"
#include "testing/main_form_fixture.h"

#include "platform/geometry.h"
#include "registers/fichier_view.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "sequences/printer_view.h"
#include "settings/language_form.h"
#include "window/about_view.h"

#include "testing/modal_driver.h"
#include "testing/test_printers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds only a way to put folders into the program folder; the folder and the start of the window
// come from the base fixture.
class MainFormTest : public ProgramFolderFixture {
protected:
    // mkpath makes the parents too, so fonts/small needs one call. The assertion returns from this
    // helper alone: after a failure the calling test runs on, though it is already marked as
    // failed.
    void makeFolder(const QString& path) { ASSERT_TRUE(QDir(folder.path()).mkpath(path)); }
};

// Compares pixels, and counts a null first picture as different. Two null pictures would otherwise
// be equal, and an empty preview cell would match an empty glyph slot.
bool sameImage(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && a.toImage() == b.toImage();
}

TEST_F(MainFormTest, StartsAsItsUsersKnowIt)
{
    MainForm& f = startForm();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kelvatron"));
    EXPECT_EQ(f.About->Label18->caption(), QStringLiteral("Version 2019.10.10"));
    // The print preview starts with a lone carriage return, the same character that stands before
    // the text once a line has been generated.
    EXPECT_EQ(f.Printer->PC100->caption(), QString(QChar(13)));
    EXPECT_TRUE(f.moduleState().codeTable.isFilled());
    EXPECT_EQ(f.moduleState().codeTable.cell(7, 4), QString(QChar(0x00B6)));

    // isHidden() gives a view's own state. isVisible() would also depend on the window around it
    // being shown.
    EXPECT_FALSE(f.Display->isHidden());
    for (QWidget* frame : std::initializer_list<QWidget*>{f.Printer, f.Fichier, f.Decod, f.About})
        EXPECT_TRUE(frame->isHidden()) << frame->objectName().toStdString();
    EXPECT_NE(f.Fichier->findChild<controls::ComboBox*>(QStringLiteral("Combo1")), nullptr);
    EXPECT_TRUE(f.Decod->OptDec[1]->value());
    EXPECT_FALSE(f.Decod->OptDec[0]->value());

    // Index 0 only fills the place, so that the letters count from 1 to 26. The slots run in four
    // blocks with gaps between them: 13 to 17, 21 to 27, 30 to 37 and 41 to 46. Letter 5 is
    // therefore in slot 17 and letter 6 in slot 21, not 18.
    const int expected[27] = {0,  13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 30,
                              31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46};
    // Starts at 1, so the entry at index 0 is not compared.
    for (int i = 1; i <= 26; ++i)
        EXPECT_EQ(f.moduleState().LetterSlots[i], expected[i]) << i;
}

TEST_F(MainFormTest, StandsAtTheTopCentredWithItsOuterSize)
{
    MainForm& f = startForm();
    f.show();
    // Lets the events that showing has queued run before the frame is measured.
    QApplication::processEvents();
    const QRect outer = f.frameGeometry();
    EXPECT_EQ(outer.size(), QSize(625, 393));
    EXPECT_EQ(outer.top(), 0);
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Doubling the left edge avoids halving an odd gap. On a screen 800 wide the gap is 175: a
    // left edge of 87 gives 174 and one of 88 gives 176, and both are within 1.
    EXPECT_LE(std::abs(2 * outer.left() - (screenWidth - 625)), 1);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainFormTest, ControlsStandAtTheirPlacesInTheirDesignState)
{
    // Each row is looked up by object name among all descendants of the window. findChild searches
    // the whole tree and returns one match, so a name used twice in the window could bring back
    // the wrong control.
    MainForm& f = startForm();
    // Name, container, place in twips (0 width: sized to its picture or caption), shown at design.
    const struct {
        const char* name;
        // The object name of the direct parent, which is also what the position is measured from:
        // D(0) at 1200 is 80 pixels into Picture3, not into the view.
        const char* container;
        // There are 15 twips to a pixel, so the views stand at 4, 4 and are 611 pixels wide.
        int left, top, width, height;
        // The control's own state, whatever its container does: Text4 counts as shown although the
        // Printer view around it starts hidden.
        bool shown;
    } controls[] = {
        {"Display", "client", 60, 60, 9165, 4935, true},
        {"Printer", "client", 60, 60, 9165, 4935, false},
        {"Fichier", "client", 60, 60, 9165, 5135, false},
        {"Decod", "client", 60, 60, 9165, 4935, false},
        {"About", "client", 60, 60, 9165, 4935, false},
        {"SSCommand1", "Display", 120, 340, 570, 570, true},
        {"Text2", "Display", 780, 465, 2500, 405, true},
        {"Command1", "Display", 3735, 375, 3735, 525, true},
        {"Text1", "Display", 120, 1305, 7960, 340, true},
        {"SSCommand2", "Display", 8300, 1200, 570, 570, true},
        {"Combo3", "Display", 3210, 1770, 2355, 0, false},
        {"nbchiff", "Display", 6740, 1720, 1000, 255, false},
        {"Picture3", "Display", 375, 2235, 5310, 2385, true},
        {"D(0)", "Picture3", 1200, 420, 360, 720, true},
        {"D(9)", "Picture3", 4440, 420, 360, 720, true},
        {"Picture4", "Display", 5985, 2145, 2880, 2625, true},
        {"SSCommand5", "Printer", 120, 340, 570, 570, true},
        {"Text4", "Printer", 780, 465, 5000, 405, true},
        {"Command2", "Printer", 5960, 375, 3000, 525, true},
        {"Text3", "Printer", 120, 990, 8835, 345, true},
        {"SSCommand6", "Printer", 8340, 1395, 570, 570, true},
        {"opn(0)", "Printer", 180, 1440, 0, 0, true},
        {"opn(3)", "Printer", 180, 2610, 0, 0, true},
        {"opn(4)", "Printer", 6030, 1705, 0, 0, true},
        {"opn(5)", "Printer", 7050, 1705, 0, 0, true},
        {"ValOp(1)", "Printer", 700, 1365, 240, 340, true},
        {"ValOp(4)", "Printer", 700, 2535, 240, 340, true},
        {"ValOp(0)", "Printer", 6555, 1630, 240, 340, true},
        {"ValOp(5)", "Printer", 7575, 1630, 240, 340, true},
        {"OP(1)", "Printer", 1040, 1365, 4770, 345, true},
        {"OP(2)", "Printer", 1040, 1755, 4770, 340, true},
        {"OP(4)", "Printer", 1040, 2535, 4770, 340, true},
        {"nbchif", "Printer", 6740, 1320, 1000, 255, false},
        {"Picture10", "Printer", 5985, 2145, 2880, 2625, true},
        {"PC100", "Printer", 1050, 3000, 2800, 580, true},
        {"Label3", "Printer", 1050, 3000, 2895, 585, true},
        {"Picture7", "Printer", 210, 3600, 5550, 2400, true},
        {"SSCommand7", "Fichier", 120, 340, 570, 570, true},
        {"Text7", "Fichier", 780, 465, 2500, 405, true},
        {"Command4", "Fichier", 3735, 375, 3735, 525, true},
        {"SSPanel2", "Fichier", 195, 1050, 8655, 720, true},
        {"Label6", "SSPanel2", 270, 200, 1960, 300, true},
        {"Text8", "SSPanel2", 2250, 170, 1785, 420, true},
        {"Label7", "SSPanel2", 4100, 260, 900, 300, true},
        {"Command6", "SSPanel2", 5300, 140, 1500, 495, true},
        {"Command5", "SSPanel2", 7000, 140, 1500, 495, true},
        {"SSPanel1", "Fichier", 195, 1845, 3525, 435, true},
        {"Label1", "SSPanel1", 100, 130, 980, 195, true},
        {"Combo1", "SSPanel1", 1100, 80, 1285, 0, true},
        {"Command7", "SSPanel1", 2440, 80, 360, 315, true},
        {"TousReg", "SSPanel1", 2860, 70, 885, 315, true},
        {"Picture9", "Fichier", 5985, 2040, 2880, 2625, true},
        {"NumReg(0)", "Fichier", 3800, 2040, 580, 255, true},
        {"ContReg(0)", "Fichier", 4400, 2040, 1100, 255, true},
        {"NumReg(1)", "Fichier", 200, 2340, 580, 255, true},
        {"NumReg(5)", "Fichier", 2000, 2640, 580, 255, true},
        {"ContReg(24)", "Fichier", 4400, 4440, 1100, 255, true},
        {"NumReg(25)", "Fichier", 200, 4740, 580, 255, false},
        {"ContReg(29)", "Fichier", 8000, 4740, 1100, 255, false},
        {"SSCommand4", "Decod", 120, 340, 570, 570, true},
        {"OptDec(0)", "Decod", 1800, 450, 1000, 260, true},
        {"OptDec(1)", "Decod", 3260, 450, 1000, 260, true},
        {"Command3", "Decod", 5960, 375, 3000, 525, true},
        {"Text5", "Decod", 120, 970, 8825, 1100, true},
        {"Text6", "Decod", 180, 2190, 5000, 405, true},
        {"SSCommand3", "Decod", 5280, 2100, 570, 570, true},
        {"Picture2", "Decod", 5985, 2145, 2880, 2625, true},
        {"Combo4", "Decod", 440, 2760, 2355, 0, false},
        {"Combo5", "Decod", 3210, 2760, 2355, 0, false},
        {"PC100B", "Decod", 1050, 3100, 2800, 580, true},
        {"Label5", "Decod", 1050, 3100, 2895, 585, true},
        {"Picture1", "Decod", 210, 3700, 5550, 2400, true},
        {"Picture5", "Decod", 375, 3200, 5310, 2385, false},
        {"Dc(0)", "Picture5", 1200, 420, 360, 720, true},
        {"Dc(9)", "Picture5", 4440, 420, 360, 720, true},
        {"Fenetre(1)", "About", 200, 300, 8765, 4435, true},
        {"Lang(12)", "Fenetre(1)", 360, 180, 0, 0, true},
        {"Label15", "Fenetre(1)", 2805, 1410, 3255, 705, true},
        {"Lang(14)", "Fenetre(1)", 2090, 2400, 4475, 240, true},
        {"Label18", "Fenetre(1)", 2835, 2790, 3015, 525, true},
    };
    // A control that cannot be found ends the test, because the lines below use the pointer. Wrong
    // places or sizes are only recorded, so one run reports them for the whole table.
    for (const auto& c : controls) {
        const QString name = QString::fromLatin1(c.name);
        auto* control = f.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << c.name;
        ASSERT_NE(control->parentWidget(), nullptr) << c.name;
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(c.container)) << c.name;
        // The expected numbers go through twipsToPixels as well, so a value such as 340, which is
        // no multiple of 15, needs no rounding rule of its own here.
        EXPECT_EQ(control->pos(), QPoint(twipsToPixels(c.left), twipsToPixels(c.top))) << c.name;
        // Width and height are judged apart: Combo3 has its width of 2355 checked, while its
        // height of 0 leaves that side to the control.
        if (c.width > 0) {
            EXPECT_EQ(control->width(), twipsToPixels(c.width)) << c.name;
        }
        if (c.height > 0) {
            EXPECT_EQ(control->height(), twipsToPixels(c.height)) << c.name;
        }
        EXPECT_EQ(!control->isHidden(), c.shown) << c.name;
    }
}

TEST_F(MainFormTest, TextsCaptionsAndLimitsOfTheDesign)
{
    MainForm& f = startForm();
    EXPECT_EQ(f.Display->Text2->maxLength(), 10);
    EXPECT_EQ(f.Printer->Text4->maxLength(), 20);
    EXPECT_EQ(f.Decod->Text6->maxLength(), 20);
    EXPECT_EQ(f.Fichier->Text7->maxLength(), 5);
    // Zero does not keep text out: another test puts "2 3 1 7" into this field and reads it back.
    EXPECT_EQ(f.Display->Text1->maxLength(), 0);
    EXPECT_EQ(f.Display->Command1->caption(), QStringLiteral("Generate !"));
    EXPECT_EQ(f.Decod->Command3->caption(), QStringLiteral("Decode !"));
    EXPECT_EQ(f.Display->nbchiff->text(), QStringLiteral("1 digit"));
    // Both digit toggles are on although they start hidden, so their values count even when the
    // user cannot see them.
    EXPECT_TRUE(f.Display->nbchiff->value());
    EXPECT_TRUE(f.Printer->nbchif->value());
    // The four print lines start switched on; the two OP 00 style options at index 0 and 5 start
    // off.
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(f.Printer->ValOp[i]->value()) << i;
    EXPECT_FALSE(f.Printer->ValOp[0]->value());
    EXPECT_FALSE(f.Printer->ValOp[5]->value());
    EXPECT_EQ(f.Printer->opn[4]->caption(), QStringLiteral("OP 00"));
    EXPECT_EQ(f.Fichier->Command7->caption(), QStringLiteral("58"));
    EXPECT_EQ(f.Fichier->TousReg->text(), QStringLiteral("Multi"));
    EXPECT_TRUE(f.Fichier->NumReg[0]->value());
    EXPECT_FALSE(f.Fichier->NumReg[1]->value());
    EXPECT_EQ(f.About->Label15->caption(), QStringLiteral("TI58C"));
    // The blank at the end belongs to the caption and is compared with it.
    EXPECT_EQ(f.About->Lang12->caption(), QStringLiteral("About Kelvatron "));
    EXPECT_EQ(f.About->Label2->caption(), QStringLiteral("Kelvatron for"));
    EXPECT_FALSE(f.About->Lang14->caption().isEmpty());

    // The null entry keeps the list in step with M, which counts from 1. An ampersand marks the
    // access key and is part of what text() returns.
    const char* menu[7] = {nullptr, "&Display", "&Printer", "&File", "Decode", "Langue", "&?"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(f.M[i]->text(), QLatin1String(menu[i])) << i;
    // The popup must stay out of the menu bar, where its menu action would otherwise show as a
    // seventh entry.
    EXPECT_FALSE(f.menuBar()->actions().contains(f.M7->menuAction()));
    // The separator counts as an action, which makes three with copy and paste.
    EXPECT_EQ(f.M7->actions().size(), 3);
    EXPECT_EQ(f.MCopie->text(), QStringLiteral("Copy"));
    EXPECT_TRUE(f.Mtrait->isSeparator());
    EXPECT_EQ(f.MColle->text(), QStringLiteral("Paste"));
}

TEST_F(MainFormTest, TheGlyphSetAndTheIdlePreviews)
{
    MainForm& f = startForm();
    const GlyphSet& glyphs = f.hiddenControls().Lettre;
    int glyphCount = 0;
    for (int slot = 0; slot < 100; ++slot) {
        // An empty slot is a normal result and is skipped; only filled slots are measured and
        // counted.
        const QPixmap glyph = glyphs.glyph(slot);
        if (glyph.isNull())
            continue;
        ++glyphCount;
        // The same size as a preview cell: 360 by 720 twips is 24 by 48 pixels, so a glyph fills
        // its cell exactly.
        EXPECT_EQ(glyph.size(), QSize(24, 48)) << slot;
    }
    // With 57 of 100 slots filled, 43 are empty. The list below names 13 of those, so that a glyph
    // put into the wrong slot shows even when the total is right.
    EXPECT_EQ(glyphCount, 57);
    for (int slot : {50, 54, 57, 62, 65, 66, 70, 74, 8, 9, 80, 95, 97})
        EXPECT_TRUE(glyphs.glyph(slot).isNull()) << slot;
    EXPECT_FALSE(glyphs.glyph(96).isNull());

    // An idle preview has slot 0 in its first nine cells and slot 1 in the last one, at the right
    // end. Both views must start alike.
    for (const auto* cells : {&f.Display->D, &f.Decod->Dc}) {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(sameImage((*cells)[i]->picture(), glyphs.glyph(i < 9 ? 0 : 1))) << i;
    }
    for (const QString& text : f.hiddenControls().Caract)
        EXPECT_EQ(text, QStringLiteral(" "));
}

TEST_F(MainFormTest, ShowFrameShowsOneViewAndHidesTheOthers)
{
    MainForm& f = startForm();
    // Index 5 is left out because it opens the language window instead of a view. About comes
    // last, which is why it is the view expected at the end.
    const std::pair<int, QWidget*> views[] = {{1, f.Display}, {2, f.Printer}, {3, f.Fichier}, {4, f.Decod}, {6, f.About}};
    for (const auto& [index, shown] : views) {
        // The second call names the view that is already up, and it must stay shown rather than be
        // switched off.
        for (int twice = 0; twice < 2; ++twice) {
            f.ShowFrame(index);
            for (const auto& [other, frame] : views)
                EXPECT_EQ(!frame->isHidden(), frame == shown) << index << " " << other;
        }
    }
    // The language item leaves the views as they are, however its window closes.
    whenShown<LanguageForm>([](LanguageForm* window) { window->close(); });
    // Returns only once the language window has closed, so the closing callback has to be
    // registered before this call; otherwise the test would wait here.
    f.ShowFrame(5);
    EXPECT_FALSE(f.About->isHidden());
    EXPECT_TRUE(f.Display->isHidden());
}

TEST_F(MainFormTest, TheFocusFollowsTheShownView)
{
    MainForm& f = startForm();
    // Qt reports a focus widget only while a window of the program is active, so the focus checks
    // below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Typing after a visit to About must reach no control of a hidden view.
    f.Display->Text2->setFocus();
    f.ShowFrame(6);
    // The next lines use the pointer, so having no focus at all has to end the test here.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible()) << QApplication::focusWidget()->objectName().toStdString();
    // The keys go to whatever holds the focus, as a user's would. Had Text2 kept it while hidden,
    // it would now read "ab".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    EXPECT_EQ(f.Display->Text2->text(), QString());

    // Each view takes the focus on its first control.
    const std::pair<int, QWidget*> views[] = {{2, f.Printer->SSCommand5}, {3, f.Fichier->SSCommand7},
                                              {4, f.Decod->SSCommand4}, {1, f.Display->SSCommand1}};
    // The list ends with Display, so that view is up for the check that follows the loop.
    for (const auto& [index, first] : views) {
        f.ShowFrame(index);
        EXPECT_EQ(QApplication::focusWidget(), first) << index;
    }
    // Choosing the view already shown leaves the focus where it is.
    f.Display->Text2->setFocus();
    // Text2 is not the first control of the view, so a focus set anew would move to SSCommand1 and
    // show here.
    f.ShowFrame(1);
    EXPECT_EQ(QApplication::focusWidget(), f.Display->Text2);
}

TEST_F(MainFormTest, TheMenuSwitchesViewsAndHiddenFramesKeepTheirTexts)
{
    MainForm& f = startForm();
    // Filled in before the view is hidden; reading both fields after a round trip shows that
    // switching neither clears nor rebuilds them.
    f.Display->Text2->setText(QStringLiteral("hello"));
    f.Display->Text1->setText(QStringLiteral("2 3 1 7"));
    // Triggering the action goes through its connection, so this also covers the link from menu
    // item to view that direct ShowFrame calls skip.
    f.M[2]->trigger();
    EXPECT_FALSE(f.Printer->isHidden());
    EXPECT_TRUE(f.Display->isHidden());
    f.M[1]->trigger();
    EXPECT_FALSE(f.Display->isHidden());
    EXPECT_EQ(f.Display->Text2->text(), QStringLiteral("hello"));
    EXPECT_EQ(f.Display->Text1->text(), QStringLiteral("2 3 1 7"));
    f.M[6]->trigger();
    EXPECT_FALSE(f.About->isHidden());
}

TEST_F(MainFormTest, WithoutFontsOrSkinsTheChoosersAreHidden)
{
    // A program folder without a Fonts folder and one with an empty Fonts folder must give the
    // same result. The folder stays for the second round only because it is made then.
    for (const bool withFontsFolder : {false, true}) {
        if (withFontsFolder)
            makeFolder(QStringLiteral("Fonts"));
        MainForm& f = startForm();
        EXPECT_EQ(f.Display->Combo3->listCount(), 0);
        EXPECT_EQ(f.Decod->Combo5->listCount(), 0);
        for (QWidget* chooser : std::initializer_list<QWidget*>{f.Display->Combo2, f.Display->Combo3,
                                                                f.Decod->Combo4, f.Decod->Combo5})
            EXPECT_TRUE(chooser->isHidden()) << chooser->objectName().toStdString() << withFontsFolder;
    }
}

TEST_F(MainFormTest, FontFoldersAreListedSortedIgnoringCase)
{
    // The folder name's case does not matter, nor does a file or a hidden folder beside the fonts.
    makeFolder(QStringLiteral("fonts/small"));
    makeFolder(QStringLiteral("fonts/Big"));
    makeFolder(QStringLiteral("fonts/.cache"));
    MainForm& f = startForm();
    // The names appear as they are spelled on disk, and both choosers receive the same list.
    const QStringList expected = {QStringLiteral("Big"), QStringLiteral("small")};
    EXPECT_EQ(f.Display->Combo3->listItems(), expected);
    EXPECT_EQ(f.Decod->Combo5->listItems(), expected);
    // Filling the list picks nothing: the text stays empty until the user chooses a font.
    EXPECT_EQ(f.Display->Combo3->text(), QString());
    EXPECT_EQ(f.Decod->Combo5->text(), QString());
    // Hidden in the design, this chooser is shown once there are fonts to choose from.
    EXPECT_FALSE(f.Display->Combo3->isHidden());
    // Shown only in the display view of the Decode frame.
    EXPECT_TRUE(f.Decod->Combo5->isHidden());
}

TEST_F(MainFormTest, DigitTogglesShowWhenTheSettingAsks)
{
    QFile settings(QDir(folder.path()).filePath(QStringLiteral("Zandrel.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[OPTIONS]\r\nDigits=visible\r\n");
    // Closing writes out what QFile still buffers; the window built next has to find the whole
    // setting.
    settings.close();
    // The window must be built and started after the settings file exists, since the toggles are
    // read right afterwards.
    form = std::make_unique<MainForm>(folder.path());
    form->StartUp();
    EXPECT_FALSE(form->Display->nbchiff->isHidden());
    EXPECT_FALSE(form->Printer->nbchif->isHidden());
    // Showing the toggle changes neither its value nor its caption.
    EXPECT_TRUE(form->Printer->nbchif->value());
    EXPECT_EQ(form->Printer->nbchif->text(), QStringLiteral("1 digit"));
}

TEST_F(MainFormTest, ClosingTheWindowEndsTheProgram)
{
    MainForm& f = startForm();
    f.show();
    // Only the window's own shutdown may end the loop, not Qt's last-window rule.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    bool stillOpenWhenClosing = false;
    // Runs only once the event loop is turning. A close before exec() would ask a loop to quit
    // that has not started, and that request would be lost.
    QTimer::singleShot(0, &f, [&] {
        // Noted just before closing, so a window that had already gone would not pass for one
        // closed here.
        stillOpenWhenClosing = f.isVisible();
        f.close();
    });
    // Without the quit, the loop would wait here for ever; the guard ends the test instead.
    QTimer guard;
    guard.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        // The exit code 1 differs from the 0 of a normal quit, so the result alone tells the two
        // endings apart.
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    const int result = QCoreApplication::exec();
    // The setting belongs to the whole application, so it is put back for the tests that run later
    // in the same process.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(stillOpenWhenClosing);
    EXPECT_FALSE(f.isVisible());
}

} // namespace
