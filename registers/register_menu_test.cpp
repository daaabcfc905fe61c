/*
 * Checks what mouse presses on a register value do: the left button decodes it into Text7, the
 * right one records the entry in SelectedRegister and opens M7 with Copy and Paste enabled by the
 * register and the clipboard. The popup is handled from a callback set up before the press, which
 * reads the two actions and then closes the menu or clicks one of them. The clipboard is shared
 * state, so the tests that depend on it set it first.
 */
#include "testing/fichier_view_fixture.h"

#include "platform/clipboard.h"
#include "testing/modal_driver.h"

#include <QAction>
#include <QMenu>

namespace {

class RegisterMenuTest : public FichierViewFixture {
protected:
    void press(int entry, Qt::MouseButton button) { QTest::mousePress(value(entry), button, {}, QPoint(5, 5)); }

    // Starts all false, so a popup that never came, or another menu, fails the check on shown.
    struct MenuState {
        bool shown = false;
        bool copyEnabled = false;
        bool pasteEnabled = false;
    };

    // A right press on entry; the popup is read, then closed or its item clicked.
    MenuState rightPress(int entry, QAction* choose = nullptr)
    {
        MenuState state;
        // Set up before the press because the press itself opens the popup. The callback fills
        // state through a reference to this local, so it has to run before rightPress returns.
        whenShown<QMenu>(
            [&state, choose, this](QMenu* menu) {
                state.shown = menu == form->M7;
                state.copyEnabled = form->MCopie->isEnabled();
                state.pasteEnabled = form->MColle->isEnabled();
                // A disabled item is not clicked; the menu is closed instead, so the popup does
                // not stay open.
                if (choose != nullptr && choose->isEnabled())
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choose).center());
                else
                    menu->close();
            },
            true);
        press(entry, Qt::RightButton);
        return state;
    }
};

TEST_F(RegisterMenuTest, ALeftPressDecodesTheValueIntoText7)
{
    // 2389 stops at 89, which has no cell, and 231 drops its unpaired last digit. 12.0 is whole,
    // so 12 gives 9 and the pair .0 ends the decoding; -12 fails at its first pair.
    const std::pair<const char*, const char*> cases[] = {
        {"2317272732", "HELLO"}, {"0013", " A"}, {"00", " "},  {"231", "H"},  {"2389", "H"},
        {"12.0", "9"},           {"-12", ""},    {"12.5", ""}, {"1", ""},     {"", ""},
        {"37240006123724", "TI 59"}, // seven characters decode; the box keeps five
    };
    for (const auto& [registerValue, text] : cases) {
        // A leftover that shows whether an empty result really replaces the old text.
        view().Text7->setText(QStringLiteral("zz"));
        value(6)->setCaption(QString::fromUtf8(registerValue));
        press(6, Qt::LeftButton);
        EXPECT_EQ(view().Text7->text(), QString::fromUtf8(text)) << registerValue;
    }
}

TEST_F(RegisterMenuTest, AMiddlePressDoesNothing)
{
    value(2)->setCaption(QStringLiteral("2317272732"));
    view().Text7->setText(QStringLiteral("abc"));
    form->moduleState().SelectedRegister = 9;
    press(2, Qt::MiddleButton);
    EXPECT_EQ(view().Text7->text(), QStringLiteral("abc"));
    EXPECT_EQ(form->moduleState().SelectedRegister, 9);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(RegisterMenuTest, TheMenuEnablesCopyAndPasteByTheNumberTest)
{
    const struct {
        const char* registerValue;
        const char* clipboard;
        bool copy;
        bool paste;
    } cases[] = {
        {"", "123", false, true},
        {"", "abc", false, false},
        {"", "", false, false},
        {"2317", " 12.5 ", true, true},
        {"HELLO", "-7", false, true},
    };
    for (const auto& c : cases) {
        value(8)->setCaption(QString::fromUtf8(c.registerValue));
        setClipboardText(QString::fromUtf8(c.clipboard));
        const MenuState state = rightPress(8);
        EXPECT_TRUE(state.shown) << c.registerValue << " / " << c.clipboard;
        EXPECT_EQ(state.copyEnabled, c.copy) << c.registerValue << " / " << c.clipboard;
        EXPECT_EQ(state.pasteEnabled, c.paste) << c.registerValue << " / " << c.clipboard;
        EXPECT_EQ(form->moduleState().SelectedRegister, 8);
    }
}

TEST_F(RegisterMenuTest, CopyThenPasteGivesAnotherRegisterTheSameValue)
{
    value(3)->setCaption(QStringLiteral("2317272732"));
    // Not a number, so only a working Copy can make the later Paste possible.
    setClipboardText(QStringLiteral("nothing"));
    rightPress(3, form->MCopie);
    EXPECT_EQ(clipboardText(), QStringLiteral("2317272732"));

    rightPress(5, form->MColle);
    EXPECT_EQ(form->moduleState().SelectedRegister, 5);
    EXPECT_EQ(valueText(5), QStringLiteral("2317272732"));
    EXPECT_EQ(valueText(3), QStringLiteral("2317272732"));
}

TEST_F(RegisterMenuTest, PasteRemovesEveryBlank)
{
    setClipboardText(QStringLiteral("  123 "));
    rightPress(12, form->MColle);
    EXPECT_EQ(valueText(12), QStringLiteral("123"));
    // The second paste has to replace 123, not add to it.
    setClipboardText(QStringLiteral(" -4.5  "));
    rightPress(12, form->MColle);
    EXPECT_EQ(valueText(12), QStringLiteral("-4.5"));
}

} // namespace
