/*
 * Drives the File view through simulated clicks and keys and compares what its controls then show.
 * The range tests follow one path: the mode picks the labels, the chosen or typed text numbers the
 * grid, and the same text gives the bank suffix in Label7. The other tests cover which boxes stay
 * checked and which entries receive a generated value. Each test starts afresh in TI58C mode with
 * entry 0 checked, and several expectations rest on that.
 */
#include "testing/fichier_view_fixture.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using FichierViewTest = FichierViewFixture;

TEST_F(FichierViewTest, StartUpListsTheTI58CRangesAndNumbersTheGridFrom000)
{
    EXPECT_EQ(view().Command7->caption(), QStringLiteral("58"));
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("000 - 024"));
    const QStringList items = view().Combo1->listItems();
    ASSERT_EQ(items.size(), 40);
    EXPECT_EQ(items.first(), QStringLiteral("000 - 024"));
    EXPECT_EQ(items.at(7), QStringLiteral("175 - 199"));
    EXPECT_EQ(items.last(), QStringLiteral("975 - 999"));
    EXPECT_EQ(form->moduleState().RegisterRanges[11], QStringLiteral("275 - 299"));
    EXPECT_EQ(view().Label7->caption(), QStringLiteral("_01.wri"));
    for (int i = 0; i < FichierView::GridEntries; ++i) {
        EXPECT_EQ(box(i)->text(), QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))) << i;
        // Entries 25 to 29 are numbered too but stay hidden in TI58C mode.
        EXPECT_EQ(box(i)->isVisible(), i < 25) << i;
        EXPECT_EQ(value(i)->isVisible(), i < 25) << i;
        EXPECT_TRUE(valueText(i).isEmpty()) << i;
    }
    EXPECT_EQ(checkedEntries(), std::vector<int>{0});
    EXPECT_FALSE(view().TousReg->value());
}

TEST_F(FichierViewTest, TogglingTheMachineSwitchesRangesAndKeepsValuesAndChecks)
{
    value(3)->setCaption(QStringLiteral("1234"));
    // Entry 27 is out of sight in TI58C mode; its value has to survive both switches.
    value(27)->setCaption(QStringLiteral("5566"));

    toggleMachine();
    EXPECT_EQ(view().Command7->caption(), QStringLiteral("59"));
    EXPECT_EQ(view().Combo1->listItems(),
              (QStringList{QStringLiteral("000 - 029"), QStringLiteral("030 - 059"), QStringLiteral("060 - 089"),
                           QStringLiteral("090 - 119")}));
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("000 - 029"));
    // TI59 banks count down as the start goes up: 4 - 0 / 30 gives bank 4 for the first range.
    EXPECT_EQ(view().Label7->caption(), QStringLiteral("_04.w59"));
    // Entries 4 to 39 keep the TI58C labels.
    EXPECT_EQ(form->moduleState().RegisterRanges[4], QStringLiteral("100 - 124"));
    for (int i = 0; i < FichierView::GridEntries; ++i) {
        EXPECT_TRUE(box(i)->isVisible()) << i;
        EXPECT_TRUE(value(i)->isVisible()) << i;
    }
    EXPECT_EQ(box(29)->text(), QStringLiteral("029"));
    // Possible only now that 27 is shown; the click also clears entry 0, checked since start-up.
    clickBox(27);
    EXPECT_EQ(checkedEntries(), std::vector<int>{27});

    toggleMachine();
    EXPECT_EQ(view().Command7->caption(), QStringLiteral("58"));
    EXPECT_EQ(view().Combo1->listCount(), 40);
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("000 - 024"));
    EXPECT_EQ(form->moduleState().RegisterRanges[0], QStringLiteral("000 - 024"));
    EXPECT_EQ(view().Label7->caption(), QStringLiteral("_01.wri"));
    EXPECT_FALSE(box(27)->isVisible());
    EXPECT_FALSE(value(27)->isVisible());
    EXPECT_EQ(valueText(3), QStringLiteral("1234"));
    EXPECT_EQ(valueText(27), QStringLiteral("5566"));
    // The hidden entry stays checked until a click on a shown box.
    EXPECT_EQ(checkedEntries(), std::vector<int>{27});
    clickBox(2);
    EXPECT_EQ(checkedEntries(), std::vector<int>{2});
}

TEST_F(FichierViewTest, TypedRangeTextsNumberTheGridAndNameTheBank)
{
    struct Case {
        bool ti59;
        const char* typed;
        const char* first;
        const char* last;
        const char* suffix;
    };
    // In TI58C mode 12 / 25 + 1 = 1.48 gives bank 1 and 13 / 25 + 1 = 1.52 gives bank 2. The TI59
    // starts fall on exact halves: 4 - 15 / 30 = 3.5 goes to 4, while 45 gives 2.5 and 75 gives
    // 1.5, which both go to 2. The last entry is 29 above the first, so 975 ends at 1004, four
    // digits wide.
    const Case cases[] = {
        {false, "012", "012", "041", "_01.wri"}, {false, "013", "013", "042", "_02.wri"},
        {false, "5", "005", "034", "_01.wri"},   {false, "1", "001", "030", "_01.wri"},
        {false, "97", "097", "126", "_05.wri"},  {false, "975", "975", "1004", "_40.wri"},
        {true, "015", "015", "044", "_04.w59"},  {true, "045", "045", "074", "_02.w59"},
        {true, "075", "075", "104", "_02.w59"},
    };
    // Typed into the box that has the focus, as a user types, then ended by
    // Return and by leaving the box: the typed text stays and stays applied.
    QApplication::setActiveWindow(form.get());
    // Without an active window the combo box would not get the focus, and the checks after leaving
    // the box would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Case& c : cases) {
        // The mode carries over from the case before, so it is switched only when it differs.
        if (c.ti59 != (view().Command7->caption() == QStringLiteral("59")))
            toggleMachine();
        view().Combo1->setFocus();
        ASSERT_TRUE(view().Combo1->hasFocus());
        // Emptying the text leaves the numbering as it was, so a typed text that was not applied
        // would show up in the checks.
        view().Combo1->lineEdit()->clear();
        const auto expectApplied = [&](const char* when) {
            EXPECT_EQ(view().Combo1->text(), QString::fromUtf8(c.typed)) << c.typed << ' ' << when;
            EXPECT_EQ(box(0)->text(), QString::fromUtf8(c.first)) << c.typed << ' ' << when;
            EXPECT_EQ(box(29)->text(), QString::fromUtf8(c.last)) << c.typed << ' ' << when;
            EXPECT_EQ(view().Label7->caption(), QString::fromUtf8(c.suffix)) << c.typed << ' ' << when;
        };
        QTest::keyClicks(view().Combo1, QString::fromUtf8(c.typed));
        expectApplied("typed");
        QTest::keyClick(view().Combo1, Qt::Key_Return);
        expectApplied("at Return");
        view().Text8->setFocus();
        expectApplied("after leaving the box");
    }
}

TEST_F(FichierViewTest, EmptyOrNonNumericTextsLeaveTheNumbersAndTheSuffix)
{
    // Start 50 gives bank 50 / 25 + 1 = 3, which differs from the start-up state, so a fallback to
    // 000 would show.
    view().Combo1->setText(QStringLiteral("050 - 074"));
    ASSERT_EQ(view().Label7->caption(), QStringLiteral("_03.wri"));
    for (const char* typed : {"", "abc"}) {
        view().Combo1->lineEdit()->clear();
        // None of a, ab and abc is a number, so no step on the way renumbers the grid.
        QTest::keyClicks(view().Combo1->lineEdit(), QString::fromUtf8(typed));
        EXPECT_EQ(box(0)->text(), QStringLiteral("050")) << typed;
        EXPECT_EQ(view().Label7->caption(), QStringLiteral("_03.wri")) << typed;
    }
}

TEST_F(FichierViewTest, APickFromTheListAppliesItsRange)
{
    view().Combo1->setFocus();
    // Down from no selection picks the first label, then the second.
    QTest::keyClick(view().Combo1, Qt::Key_Down);
    QTest::keyClick(view().Combo1, Qt::Key_Down);
    EXPECT_EQ(view().Combo1->text(), QStringLiteral("025 - 049"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("025"));
    EXPECT_EQ(view().Label7->caption(), QStringLiteral("_02.wri"));
}

TEST_F(FichierViewTest, WithoutMultiOneBoxAtATimeIsChecked)
{
    clickBox(4);
    EXPECT_EQ(checkedEntries(), std::vector<int>{4});
    // Clicking the checked box clears it, so having none checked is a valid state.
    clickBox(4);
    EXPECT_TRUE(checkedEntries().empty());
    clickBox(9);
    clickBox(24);
    EXPECT_EQ(checkedEntries(), std::vector<int>{24});
    // The guard has to be down again after a click, even when the click changed another box.
    EXPECT_FALSE(form->moduleState().RegisterClickGuard);
}

TEST_F(FichierViewTest, WithMultiEveryClickChangesOnlyItsBox)
{
    clickTousReg();
    ASSERT_TRUE(view().TousReg->value());
    clickBox(3);
    clickBox(5);
    EXPECT_EQ(checkedEntries(), (std::vector<int>{0, 3, 5}));
    clickBox(0);
    EXPECT_EQ(checkedEntries(), (std::vector<int>{3, 5}));

    // Unchecking Multi changes no box; the next click leaves one or none.
    clickTousReg();
    EXPECT_EQ(checkedEntries(), (std::vector<int>{3, 5}));
    // The click unchecks 5 itself, and without Multi the other box, 3, is cleared too, so none is
    // left.
    clickBox(5);
    EXPECT_TRUE(checkedEntries().empty());
}

TEST_F(FichierViewTest, GenerateWritesTheValueIntoEveryCheckedEntry)
{
    // Entry 28 can only be clicked while TI59 mode shows it.
    toggleMachine();
    clickTousReg();
    clickBox(2);
    clickBox(28);
    toggleMachine(); // entry 28 stays checked, hidden
    value(1)->setCaption(QStringLiteral("77"));
    QTest::keyClicks(view().Text7, QStringLiteral("ti 59"));
    QTest::mouseClick(view().Command4, Qt::LeftButton);
    EXPECT_EQ(valueText(0), QStringLiteral("3724000612"));
    EXPECT_EQ(valueText(2), QStringLiteral("3724000612"));
    EXPECT_EQ(valueText(28), QStringLiteral("3724000612"));
    EXPECT_EQ(valueText(1), QStringLiteral("77"));
    EXPECT_TRUE(valueText(3).isEmpty());
    EXPECT_EQ(view().Text7->text(), QStringLiteral("ti 59"));
    EXPECT_EQ(form->hiddenControls().Caract[0], QStringLiteral("T"));
    EXPECT_EQ(form->hiddenControls().Caract[2], QStringLiteral(" "));

    // A shorter text replaces the value; an empty one changes nothing.
    view().Text7->setText(QStringLiteral(" a"));
    QTest::mouseClick(view().Command4, Qt::LeftButton);
    EXPECT_EQ(valueText(2), QStringLiteral("0013"));
    view().Text7->clear();
    QTest::mouseClick(view().Command4, Qt::LeftButton);
    EXPECT_EQ(valueText(2), QStringLiteral("0013"));
}

TEST_F(FichierViewTest, GenerateWithNoBoxCheckedWritesNowhere)
{
    // Clears the one box that start-up leaves checked.
    clickBox(0);
    ASSERT_TRUE(checkedEntries().empty());
    QTest::keyClicks(view().Text7, QStringLiteral("hello"));
    QTest::mouseClick(view().Command4, Qt::LeftButton);
    for (int i = 0; i < FichierView::GridEntries; ++i)
        EXPECT_TRUE(valueText(i).isEmpty()) << i;
}

} // namespace
