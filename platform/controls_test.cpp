#include "platform/controls.h"
#include "platform/geometry.h"

#include "testing/test_printers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace controls;

TEST(ComboBox, SettingTheTextRaisesChangeOnceAndAddingItemsKeepsIt)
{
    ComboBox combo;
    QSignalSpy change(&combo, &controls::ComboBox::change);
    QSignalSpy click(&combo, &controls::ComboBox::click);

    combo.addListItem(QStringLiteral("000 - 024"));
    combo.addListItem(QStringLiteral("025 - 049"));
    EXPECT_EQ(combo.text(), QString());
    EXPECT_EQ(change.count(), 0);

    QString seenInHandler;
    QObject::connect(&combo, &controls::ComboBox::change, &combo, [&] { seenInHandler = combo.text(); });
    combo.setText(QStringLiteral("025 - 049"));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(seenInHandler, QStringLiteral("025 - 049"));

    combo.addListItem(QStringLiteral("050 - 074"));
    EXPECT_EQ(combo.text(), QStringLiteral("025 - 049"));
    combo.clearList();
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(combo.text(), QStringLiteral("025 - 049"));
    EXPECT_EQ(change.count(), 1);
}

TEST(ComboBox, APickRaisesClickAndTypingRaisesChange)
{
    ComboBox combo;
    combo.addListItem(QStringLiteral("Big"));
    combo.addListItem(QStringLiteral("small"));
    combo.show();
    QSignalSpy change(&combo, &controls::ComboBox::change);
    QSignalSpy click(&combo, &controls::ComboBox::click);

    // A pick from the list, as the list view reports it.
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(combo.text(), QStringLiteral("small"));

    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(combo.text(), QStringLiteral("ab"));
}

TEST(CheckBox, SettingTheStateRaisesClickWhenItChanges)
{
    CheckBox box;
    QSignalSpy click(&box, &controls::CheckBox::click);
    box.setValue(true);
    EXPECT_EQ(click.count(), 1);
    box.setValue(true);
    EXPECT_EQ(click.count(), 1);
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    EXPECT_EQ(click.count(), 2);
    EXPECT_FALSE(box.value());
}

TEST(OptionButton, OptionsOfOneContainerExcludeEachOther)
{
    QWidget frame;
    OptionButton3D first(&frame);
    OptionButton3D second(&frame);
    QSignalSpy click(&second, &controls::OptionButton3D::click);
    first.setValue(true);
    second.setValue(true);
    EXPECT_FALSE(first.value());
    EXPECT_TRUE(second.value());
    EXPECT_EQ(click.count(), 1);
}

TEST(Buttons, EnterTheKeypadsEnterAndSpacePressAFocusedButton)
{
    CommandButton command;
    PictureButton picture;
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{&command, &picture}) {
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
        for (const auto& k : keys) {
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QTest::keyClick(button, k.key, k.modifiers);
            EXPECT_EQ(clicked.count(), 1) << button->metaObject()->className() << " key " << k.key;
        }
        // Enter with Ctrl or Alt is someone else's key.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(clicked.count(), 0) << button->metaObject()->className();
    }
}

TEST(MultiLineTextBox, TabMovesTheFocusOnInsteadOfTyping)
{
    QWidget window;
    MultiLineTextBox box(&window);
    TextBox next(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_TRUE(next.hasFocus());
    QTest::keyClick(&next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.text(), QStringLiteral("12"));
}

TEST(TextBox, AMaximumLengthCutsTextFromCodeAndPastes)
{
    TextBox box;
    box.setMaxLength(10);
    box.setText(QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(box.text(), QStringLiteral("ABCDEFGHIJ"));

    box.clear();
    QApplication::clipboard()->setText(QStringLiteral("123456789012345"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("1234567890"));

    TextBox unlimited;
    const QString longText(100000, QLatin1Char('7'));
    unlimited.setText(longText);
    EXPECT_EQ(unlimited.text(), longText);
}

TEST(Label, ACaptionWithCarriageReturnsReadsBackUnchanged)
{
    Label label;
    const QString caption = QStringLiteral("\r        HELLO       ");
    label.setCaption(caption);
    EXPECT_EQ(label.caption(), caption);
    EXPECT_EQ(label.displayLines(), (QStringList{QString(), QStringLiteral("        HELLO       ")}));
    label.setCaption(QString(QChar(13)));
    EXPECT_EQ(label.caption().size(), 1);
    EXPECT_EQ(label.caption().at(0).unicode(), 13);
}

TEST(Label, AutoSizeFollowsTheCaption)
{
    Label label;
    label.setFont(formFont(QStringLiteral("Arial"), 24, true));
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("Kelvatron for"));
    const int oneLine = label.height();
    const int width = label.width();
    label.setCaption(QStringLiteral("Kelvatron for\rTI59"));
    EXPECT_GT(label.height(), oneLine);
    EXPECT_EQ(label.width(), width);
}

TEST(PictureBox, AutoSizeTakesThePictureAndPressesComeInTwipsInsideTheBorder)
{
    QPixmap picture(188, 171);
    picture.fill(Qt::white);
    PictureBox box;
    box.setBorder(controls::PictureBox::Border::Single);
    box.setAutoSize(true);
    box.setPicture(picture);
    EXPECT_EQ(box.size(), QSize(192, 175));

    box.show();
    QSignalSpy press(&box, &controls::PictureBox::mouseDown);
    QTest::mousePress(&box, Qt::RightButton, {}, QPoint(43, 12));
    ASSERT_EQ(press.count(), 1);
    EXPECT_EQ(press.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_DOUBLE_EQ(press.at(0).at(2).toDouble(), 41 * 15.0);
    EXPECT_DOUBLE_EQ(press.at(0).at(3).toDouble(), 10 * 15.0);

    PictureBox fixed;
    fixed.resize(50, 40);
    fixed.setPicture(picture);
    EXPECT_EQ(fixed.size(), QSize(50, 40));
}

TEST(Geometry, TwipsBecomePixelsAndPointsPixelSizes)
{
    EXPECT_EQ(twipsToPixels(9375), 625);
    EXPECT_EQ(twipsToPixels(5895), 393);
    EXPECT_EQ(twipsToPixels(360), 24);
    EXPECT_EQ(twipsToPixels(7.5 * 15), 8);
    EXPECT_EQ(twipsToPixels(6.5 * 15), 6);
    const struct {
        double points;
        int pixels;
    } sizes[] = {{8.25, 11}, {9.75, 13}, {12, 16}, {24, 32}, {36, 48}};
    for (const auto& s : sizes)
        EXPECT_EQ(formFont(QStringLiteral("MS Sans Serif"), s.points).pixelSize(), s.pixels) << s.points;
    EXPECT_TRUE(formFont(QStringLiteral("Courier"), 12).families().contains(QStringLiteral("Liberation Mono")));
    EXPECT_TRUE(formFont(QStringLiteral("Arial"), 12, true).bold());
}

} // namespace
