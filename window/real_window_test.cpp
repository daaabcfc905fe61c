// The main window as its user meets it: a real window under a window manager,
// the active one, driven by real key presses and clicks.
#include "window/main_form.h"

#include "platform/geometry.h"
#include "registers/fichier_view.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "sequences/printer_view.h"
#include "settings/language_form.h"
#include "window/about_view.h"

#include "testing/modal_driver.h"
#include "testing/real_session.h"
#include "testing/settings_test_support.h"
#include "testing/test_printers.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in the one
// QRect belongs to, which these macros open when Qt is built with a namespace. A failed comparison
// then reads like "200,0 625x393".
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace {

const QColor Green(0, 160, 0);
const QColor Blue(0, 0, 200);

// Returns the bytes of a complete BMP file in one colour, built in memory so that the caller can
// write it under a name of its own.
QByteArray bitmap(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before it is saved.
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Brings both pictures to one format first, because QImage counts images of different formats as
// different even when they look the same. Two null pictures are equal here, which suits the before
// and after comparisons.
bool sameImage(const QPixmap& a, const QPixmap& b)
{
    return a.toImage().convertToFormat(QImage::Format_RGB32) == b.toImage().convertToFormat(QImage::Format_RGB32);
}

// Gives a readable name even when nothing has the focus, so a failed check says where the focus
// was instead of using a null pointer.
QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("<none>");
}

// Prepares a program folder with skins and fonts and offers the steps of a user: start the window,
// click a menu item, type over a field.
class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so the bodies may count on the
        // session being there.
        if (!realsession::active())
            GTEST_SKIP() << "needs the X session with a window manager that scripts/test starts";
        ASSERT_TRUE(folder.isValid());
        // Two skins and two glyph fonts, in colours that no built-in picture has.
        writeFixture(folder.path(), QStringLiteral("Skins/Green2.bmp"), bitmap(QSize(8, 8), Green));
        // The size of the display panel: 5310 by 2385 twips at 15 to the pixel is 354 by 159.
        writeFixture(folder.path(), QStringLiteral("Skins/Green1.bmp"), bitmap(QSize(354, 159), Green));
        writeFixture(folder.path(), QStringLiteral("Skins/Blue2.bmp"), bitmap(QSize(8, 8), Blue));
        writeFixture(folder.path(), QStringLiteral("Skins/Blue1.bmp"), bitmap(QSize(354, 159), Blue));
        // Each font folder holds slot 0 only, as large as one preview cell. That is why the tests
        // look at glyph 0 to learn whether a font was applied.
        writeFixture(folder.path(), QStringLiteral("Fonts/Green/0.bmp"), bitmap(QSize(24, 48), Green));
        writeFixture(folder.path(), QStringLiteral("Fonts/Blue/0.bmp"), bitmap(QSize(24, 48), Blue));
    }

    // StartUp has to run before the window first shows. The fixture keeps the window, so the
    // reference stays good until the test ends or starts another.
    MainForm& startForm()
    {
        form = std::make_unique<MainForm>(folder.path());
        form->StartUp();
        form->show();
        // An EXPECT, since ASSERT needs a function that returns nothing; the test goes on with a
        // window that may not be active.
        EXPECT_TRUE(realsession::activate(form.get())) << "the window did not become the active one";
        return *form;
    }

    // Clicks a menu item in the menu bar.
    bool clickMenu(int index)
    {
        // actionGeometry is measured within the menu bar, so the click must be aimed relative to
        // the bar and not to the window.
        QMenuBar* bar = form->menuBar();
        return realsession::clickOn(bar, bar->actionGeometry(form->M[index]).center());
    }

    // Selects the whole text of an edit field by hand, then types over it.
    void typeInto(QLineEdit* edit, const QString& text)
    {
        // A real click gives the field the focus, and the selection makes the typed text replace
        // the old one. A failed assertion leaves only this helper, and the caller continues.
        ASSERT_TRUE(realsession::clickOn(edit));
        ASSERT_TRUE(realsession::pressKeys({QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(realsession::typeText(text));
    }

    QTemporaryDir folder;
    // Declared after the folder, so it is destroyed first, while the folder still exists.
    std::unique_ptr<MainForm> form;
};

// Records the sizes the window takes once it shows.
class ResizeWatch : public QObject {
public:
    std::vector<QSize> sizesAfterShowing;

protected:
    // Watches without interfering: returning false lets each event go on to the window.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Sizes set before the first Show event are part of the preparation and are not recorded;
        // the flag then stays set.
        if (event->type() == QEvent::Show)
            shown_ = true;
        else if (event->type() == QEvent::Resize && shown_)
            sizesAfterShowing.push_back(static_cast<QResizeEvent*>(event)->size());
        return false;
    }

private:
    bool shown_ = false;
};

TEST_F(RealWindowTest, TheWindowStandsAtTheTopCentredWithItsOuterSize)
{
    form = std::make_unique<MainForm>(folder.path());
    MainForm& f = *form;
    f.StartUp();
    ResizeWatch watch;
    // The filter must be in place before show(), which is why this test builds the window itself
    // instead of calling startForm().
    f.installEventFilter(&watch);
    f.show();
    ASSERT_TRUE(realsession::activate(&f));

    const QRect screen = realsession::screenRect();
    // The centring is worked out in twips, where 9375 is the outer width of 625 pixels. A screen
    // 1025 wide has 15375 twips, which leaves 6000, so the left edge is at 3000 twips or 200
    // pixels. Dividing by 2.0 keeps a half until the conversion.
    const QRect expected(twipsToPixels((screen.width() * TwipsPerPixel - 9375) / 2.0), 0, 625, 393);
    std::optional<QRect> frame;
    // The window manager puts its frame on in its own time, so the position is polled. The result
    // of the wait is not used: the checks below tell a frame that never came from one in the wrong
    // place.
    realsession::waitUntil([&] {
        frame = realsession::frameOnScreen(&f);
        return frame == expected;
    });
    ASSERT_TRUE(frame.has_value()) << "the window manager has put no frame around the window";
    EXPECT_EQ(*frame, expected);
    // Framed for real: the title bar stands above the client area.
    EXPECT_GT(f.geometry().top(), frame->top());
    // Qt sees the same outer rectangle, and the user cannot resize it.
    EXPECT_EQ(f.frameGeometry(), expected);
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    // The window manager told its frame beforehand: the window showed at its
    // size at once, without a second step on the screen.
    EXPECT_TRUE(watch.sizesAfterShowing.empty()) << watch.sizesAfterShowing.size() << " resizes after showing";
}

TEST_F(RealWindowTest, ARangeTypedIntoTheChooserNumbersTheGridAsTyped)
{
    // The typed text must stay as it is while its number sets the grid: "012" keeps its zero in
    // the chooser and counts from 12. For 97 the first, second and last entries read 097, 098 and
    // 126.
    MainForm& f = startForm();
    f.ShowFrame(3);
    const struct {
        const char* typed;
        int start;
        const char* suffix;
    } cases[] = {{"5", 5, "_01.wri"}, {"012", 12, "_01.wri"}, {"97", 97, "_05.wri"}};
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        typeInto(f.Fichier->Combo1->lineEdit(), typed);
        // Return comes first and Tab second in the same field, so leaving the field is checked as
        // well as confirming it.
        for (const char* key : {"Return", "Tab"}) {
            ASSERT_TRUE(realsession::pressKeys({QString::fromLatin1(key)}));
            EXPECT_EQ(f.Fichier->Combo1->text(), typed) << c.typed << " after " << key;
            EXPECT_EQ(f.Fichier->Label7->caption(), QString::fromLatin1(c.suffix)) << c.typed << " after " << key;
            // The first two entries show the start and the step, and the last shows that the
            // numbering reaches the end of the thirty.
            for (int i : {0, 1, 29}) {
                EXPECT_EQ(f.Fichier->NumReg[i]->text(), QStringLiteral("%1").arg(c.start + i, 3, 10, QLatin1Char('0')))
                    << c.typed << " after " << key << ", entry " << i;
            }
        }
        // Tab goes on to the next control.
        EXPECT_EQ(focusName(), QStringLiteral("Command7")) << c.typed;
    }
}

TEST_F(RealWindowTest, TypingIntoASkinOrFontChooserAppliesNothing)
{
    // Each chooser has a partner in the other view. "Bl" is only the beginning of a listed name
    // and must not be completed, while "Green" is a whole listed name and must still not count as
    // a pick.
    MainForm& f = startForm();
    const struct {
        int frame;
        controls::ComboBox* chooser;
        controls::ComboBox* other;
        const char* typed;
    } cases[] = {
        {1, f.Display->Combo2, f.Decod->Combo4, "Bl"},
        {1, f.Display->Combo3, f.Decod->Combo5, "Green"},
        {4, f.Decod->Combo4, f.Display->Combo2, "Green"},
        {4, f.Decod->Combo5, f.Display->Combo3, "Bl"},
    };
    for (const auto& c : cases) {
        f.ShowFrame(c.frame);
        // The choosers of the Decode view start hidden and show in its display mode, so that
        // option is clicked on first. It is still on for the second Decode case, which then skips
        // the click.
        if (c.frame == 4 && !f.Decod->OptDec[0]->value()) {
            ASSERT_TRUE(realsession::clickOn(f.Decod->OptDec[0]));
        }
        ASSERT_TRUE(c.chooser->isVisible()) << c.chooser->objectName().toStdString();
        // The state before typing. One picture serves for both panels, since a skin goes on both
        // together.
        const QPixmap panel = f.Display->Picture3->picture();
        const QPixmap blank = f.hiddenControls().Lettre.glyph(0);
        const QString other = c.other->text();
        const QString typed = QString::fromLatin1(c.typed);
        typeInto(c.chooser->lineEdit(), typed);
        for (const char* key : {"Return", "Tab"}) {
            ASSERT_TRUE(realsession::pressKeys({QString::fromLatin1(key)}));
            const std::string what = c.chooser->objectName().toStdString() + " " + c.typed + " after " + key;
            EXPECT_EQ(c.chooser->text(), typed) << what;
            EXPECT_EQ(c.other->text(), other) << what;
            EXPECT_TRUE(sameImage(f.Display->Picture3->picture(), panel)) << what << ": a skin was applied";
            EXPECT_TRUE(sameImage(f.Decod->Picture5->picture(), panel)) << what << ": a skin was applied";
            EXPECT_TRUE(sameImage(f.hiddenControls().Lettre.glyph(0), blank)) << what << ": a font was applied";
        }
        // Tab must have left the field, or the check after it would only have repeated the one
        // after Return.
        EXPECT_NE(QApplication::focusWidget(), c.chooser->lineEdit()) << c.chooser->objectName().toStdString();
    }
}

TEST_F(RealWindowTest, TypingIntoTheLanguageChooserAppliesNothing)
{
    writeFixture(folder.path(), QStringLiteral("vakelDE.lan"), "Sprache\r\nKelvatron DE\r\n");
    writeFixture(folder.path(), QStringLiteral("vakelEN.lan"), "Language\r\nKelvatron EN\r\n");
    MainForm& f = startForm();
    // A failed assertion inside the callback returns from the callback only. This flag tells the
    // test whether all the steps were reached.
    bool driven = false;
    whenShown<LanguageForm>([&](LanguageForm* window) {
        // Closed by its close box however the checks go, so the test goes on: the code stays.
        const auto close = qScopeGuard([window] { window->close(); });
        ASSERT_TRUE(realsession::activate(window));
        typeInto(window->Combo1->lineEdit(), QStringLiteral("de"));
        ASSERT_TRUE(realsession::pressKeys({QStringLiteral("Return")}));
        EXPECT_TRUE(window->isVisible()) << "Return closed the language window";
        EXPECT_EQ(window->Combo1->text(), QStringLiteral("de")) << "after Return";
        ASSERT_TRUE(realsession::pressKeys({QStringLiteral("Tab")}));
        EXPECT_EQ(window->Combo1->text(), QStringLiteral("de")) << "after Tab";
        EXPECT_EQ(focusName(), QStringLiteral("SSCommand1"));
        driven = true;
    });
    // Opens the language window modally and returns after it has closed, so the callback has to be
    // registered by now.
    f.M[5]->trigger();
    EXPECT_TRUE(driven);
    // The typed "de" must not become the language code. The folder has no phrase file for FR, so
    // the title is still the one from the design.
    EXPECT_EQ(f.moduleState().LanguageCode, QStringLiteral("FR"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kelvatron"));
}

TEST_F(RealWindowTest, KeysReachOnlyTheShownView)
{
    MainForm& f = startForm();
    // A paste button pressed by a stray key would put this text into Text2, which makes an
    // unwanted press visible.
    QGuiApplication::clipboard()->setText(QStringLiteral("PASTED"));
    ASSERT_TRUE(realsession::clickOn(f.Display->Text2));
    ASSERT_TRUE(realsession::typeText(QStringLiteral("ab")));
    ASSERT_EQ(f.Display->Text2->text(), QStringLiteral("ab"));

    // About holds nothing that takes keys: typing and Space change nothing hidden.
    ASSERT_TRUE(clickMenu(6));
    ASSERT_TRUE(f.About->isVisible());
    ASSERT_TRUE(realsession::typeText(QStringLiteral("xyz")));
    ASSERT_TRUE(realsession::pressKeys({QStringLiteral("space")}));
    EXPECT_EQ(f.Display->Text2->text(), QStringLiteral("ab"));

    // Back on Display the focus stands on its first control.
    ASSERT_TRUE(clickMenu(1));
    EXPECT_EQ(focusName(), QStringLiteral("SSCommand1"));

    // The focused paste button, hidden by a visit to About, takes no Space.
    ASSERT_TRUE(clickMenu(6));
    // SSCommand1 had the focus when About covered its view. Space or Return reaching it now would
    // press it and change Text2.
    ASSERT_TRUE(realsession::pressKeys({QStringLiteral("space"), QStringLiteral("Return")}));
    EXPECT_EQ(f.Display->Text2->text(), QStringLiteral("ab"));

    // Every other view takes the focus too, and Tab goes on inside it.
    const struct {
        // The rows name the control that takes the focus and the one Tab leads to. Display comes
        // last, so the typing after the loop lands in its Text2.
        int index;
        const char* first;
        const char* second;
    } views[] = {{2, "SSCommand5", "Text4"}, {3, "SSCommand7", "Text7"}, {4, "SSCommand4", "OptDec(0)"},
                 {1, "SSCommand1", "Text2"}};
    for (const auto& v : views) {
        ASSERT_TRUE(clickMenu(v.index));
        EXPECT_EQ(focusName(), QString::fromLatin1(v.first)) << v.index;
        ASSERT_TRUE(realsession::pressKeys({QStringLiteral("Tab")}));
        EXPECT_EQ(focusName(), QString::fromLatin1(v.second)) << v.index;
    }
    ASSERT_TRUE(realsession::typeText(QStringLiteral("cd")));
    // Not "abcd": entering an edit field with Tab selects its text, so the new letters replace the
    // old ones.
    EXPECT_EQ(f.Display->Text2->text(), QStringLiteral("cd"));
}

TEST_F(RealWindowTest, EnterAndSpacePressTheFocusedButton)
{
    MainForm& f = startForm();
    f.ShowFrame(2);
    ASSERT_TRUE(realsession::clickOn(f.Printer->Text4));
    ASSERT_TRUE(realsession::typeText(QStringLiteral("HELLO")));
    // Called directly to get the sequence that the key presses must then reproduce.
    f.Printer->GeneratePrintSequence();
    const QString sequence = f.Printer->Text3->text();
    ASSERT_FALSE(sequence.isEmpty());

    QClipboard* clipboard = QGuiApplication::clipboard();
    // Return and the Enter key of the number pad reach Qt as two different keys, so each is tried
    // on both buttons.
    for (const char* key : {"Return", "KP_Enter", "space"}) {
        // Generate !
        f.Printer->Text3->clear();
        f.Printer->Command2->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(realsession::pressKeys({QString::fromLatin1(key)}));
        EXPECT_EQ(f.Printer->Text3->text(), sequence) << key << " on Command2";

        // The copy button.
        clipboard->setText(QStringLiteral("before"));
        f.Printer->SSCommand6->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(realsession::pressKeys({QString::fromLatin1(key)}));
        // The copy may take a moment to arrive, so the clipboard is polled instead of read once.
        EXPECT_TRUE(realsession::waitUntil([&] { return clipboard->text() == sequence; }, 2000))
            << key << " on SSCommand6: the clipboard holds " << clipboard->text().toStdString();
    }
}

TEST_F(RealWindowTest, TabLeavesTheKeyBox)
{
    MainForm& f = startForm();
    f.ShowFrame(4);
    ASSERT_TRUE(realsession::clickOn(f.Decod->Text5));
    ASSERT_TRUE(realsession::typeText(QStringLiteral("12")));
    // Had the box taken Tab as a character, the text would now be longer than "12" and the focus
    // still in it.
    ASSERT_TRUE(realsession::pressKeys({QStringLiteral("Tab")}));
    EXPECT_EQ(f.Decod->Text5->text(), QStringLiteral("12"));
    EXPECT_EQ(focusName(), QStringLiteral("Text6"));
    ASSERT_TRUE(realsession::pressKeys({QStringLiteral("shift+Tab")}));
    EXPECT_EQ(focusName(), QStringLiteral("Text5"));
    EXPECT_EQ(f.Decod->Text5->text(), QStringLiteral("12"));
}

TEST_F(RealWindowTest, APrintLineOfTwentyCharactersShowsWhole)
{
    MainForm& f = startForm();
    f.ShowFrame(2);
    // Exactly twenty characters, the limit of Text4, with a wide letter at both ends where a cut
    // would show first.
    f.Printer->Text4->setText(QStringLiteral("W234567890123456789W"));
    ASSERT_TRUE(realsession::clickOn(f.Printer->Command2));
    ASSERT_EQ(f.Printer->PC100->caption(), QChar(13) + QStringLiteral("W234567890123456789W"));

    // The ink of the line as the screen shows it: dark pixels on the light label.
    const controls::Label* label = f.Printer->PC100;
    QRect ink;
    // Repeated until dark pixels turn up, because the screen may be painted some time after the
    // caption has changed.
    realsession::waitUntil([&] {
        const QImage shown = realsession::grabFromScreen(label);
        // Cleared for each new picture. Joining one-pixel rectangles then gives the smallest
        // rectangle around all the dark pixels, and it stays invalid when there are none.
        ink = QRect();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        return ink.isValid();
    });
    ASSERT_TRUE(ink.isValid()) << "no line shows in the preview";
    // Nothing cut at either side or below, and the line starts at the left:
    // twenty characters fill the label.
    EXPECT_GE(ink.left(), 1) << "ink " << ::testing::PrintToString(ink) << " in " << label->width() << " px";
    EXPECT_LE(ink.left(), label->width() / 10) << "ink " << ::testing::PrintToString(ink);
    EXPECT_LE(ink.right(), label->width() - 2) << "ink " << ::testing::PrintToString(ink);
    EXPECT_LE(ink.bottom(), label->height() - 2) << "ink " << ::testing::PrintToString(ink);
}

} // namespace
