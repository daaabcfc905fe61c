/*
 * Drives the controls as code and as a user would, through setters, keys, mouse presses and wheel
 * turns, and checks what follows: the signals counted by spies, the text, the sizes and sometimes
 * the pixels. Widgets live on the stack of their test, so tests share no widget, only the
 * application's state such as the clipboard, the active window and the focus. A QApplication must
 * exist before they run. Tests that depend on the focus show a window and wait until it is active
 * before they move the focus. Label painting is also checked through a paint device that records
 * text instead of drawing it, and the last test covers the conversions from twips and points to
 * pixels.
 */
#include "platform/controls.h"
#include "platform/geometry.h"

#include "testing/test_printers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QPaintEngine>
#include <QTest>
#include <QWheelEvent>

#include <climits>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace controls;

TEST(ComboBox, SettingTheTextRaisesChangeOnceAndAddingItemsKeepsIt)
{
    ComboBox combo;
    QSignalSpy change(&combo, &controls::ComboBox::change);
    QSignalSpy click(&combo, &controls::ComboBox::click);

    // The first item is the critical one: Qt would select it and fill the empty box with its text.
    // addListItem puts the index and the text back while signals are blocked, so neither spy
    // counts anything.
    combo.addListItem(QStringLiteral("000 - 024"));
    combo.addListItem(QStringLiteral("025 - 049"));
    EXPECT_EQ(combo.text(), QString());
    EXPECT_EQ(change.count(), 0);

    // The handler runs inside setText, so it must already find the new text. This would fail if
    // change were emitted before the edit field was filled.
    QString seenInHandler;
    QObject::connect(&combo, &controls::ComboBox::change, &combo, [&] { seenInHandler = combo.text(); });
    combo.setText(QStringLiteral("025 - 049"));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(seenInHandler, QStringLiteral("025 - 049"));

    // setText leaves no row selected even though the text equals an item, so from here the text
    // lives in the edit field alone. It has to survive both a longer list and an empty one.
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
    // Moving the list's current row picks nothing yet; the Return that follows makes the combo
    // report activated, which is connected to click. The combo fills its edit field from code,
    // which does not emit textEdited, so change stays at 0.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(combo.text(), QStringLiteral("small"));

    // Clearing from code is no edit by the user and raises no change, so the two letters typed
    // next account for the whole count of 2.
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(combo.text(), QStringLiteral("ab"));
}

// A combo box and a text box in a window that is shown and made active, so
// that the focus can be in the combo box and leave it.
struct ChooserWindow {
    explicit ChooserWindow(const QStringList& items)
    {
        window.resize(200, 100);
        combo.setGeometry(10, 10, 100, 21);
        other.setGeometry(10, 50, 100, 21);
        for (const QString& item : items)
            combo.addListItem(item);
        window.show();
        // Activation may take effect later, so a test that moves the focus first waits with
        // qWaitForWindowActive.
        QApplication::setActiveWindow(&window);
    }

    // The window must stay declared before its children. Members are destroyed in reverse order,
    // so the combo and the text box leave their parent before it goes; the other way round, the
    // window would delete children that are not on the heap.
    QWidget window;
    ComboBox combo{&window};
    QLineEdit other{&window};
};

TEST(ComboBox, TypedTextStaysAsTypedAndIsNeverTakenAsAPick)
{
    const QStringList ranges = {"000 - 024", "100 - 124", "500 - 524", "975 - 999"};
    const QStringList codes = {"DE", "EN", "FR"};
    const QStringList names = {"Blue", "Green"};
    enum class End { Return, Enter, FocusOut };
    // Each typed text matches an item in a way Qt could act on: as a beginning ("5" of "500 -
    // 524"), in another case ("e" of "EN") or in full ("FR", "Green"). Inline completion would
    // lengthen the first kind, and a full match could be selected and reported as activated when
    // the typing ends.
    const struct {
        QStringList items;
        const char* typed;
        End end;
    } cases[] = {
        {ranges, "5", End::Return}, {ranges, "1", End::FocusOut}, {ranges, "97", End::Enter},
        {codes, "e", End::Return},  {codes, "fr", End::FocusOut}, {codes, "FR", End::Return},
        {names, "g", End::FocusOut}, {names, "b", End::Return},  {names, "Green", End::FocusOut},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        // Completion only happens in a box that has the focus.
        ChooserWindow chooser(c.items);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser.window));
        ComboBox& combo = chooser.combo;
        combo.setFocus();
        ASSERT_TRUE(combo.hasFocus());
        // The spies start after the items are in and the focus is set, so they count the typing
        // and its end alone.
        QSignalSpy change(&combo, &controls::ComboBox::change);
        QSignalSpy click(&combo, &controls::ComboBox::click);

        // Keys reach the box, which hands them to its edit field, as a user's do.
        QTest::keyClicks(&combo, typed);
        EXPECT_EQ(combo.text(), typed) << c.typed;
        // One change for each key: 1 for "5", 2 for "97", 5 for "Green". The same count is
        // expected after the typing ends, so Return, Enter or the loss of focus may add none.
        EXPECT_EQ(change.count(), typed.size()) << c.typed;

        if (c.end == End::FocusOut)
            chooser.other.setFocus(Qt::TabFocusReason);
        else
            QTest::keyClick(&combo, c.end == End::Return ? Qt::Key_Return : Qt::Key_Enter);
        EXPECT_EQ(combo.text(), typed) << c.typed;
        EXPECT_EQ(change.count(), typed.size()) << c.typed;
        EXPECT_EQ(click.count(), 0) << c.typed;
    }
}

TEST(ComboBox, TheWheelChangesOnlyTheBoxThatHasTheFocus)
{
    ChooserWindow chooser({"Blue", "Green", "Red"});
    ComboBox& combo = chooser.combo;
    // setText leaves the index at -1, so the later step down goes to the first row and not to the
    // one after Green. The check at the end asks only that the text is different.
    combo.setText(QStringLiteral("Green"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser.window));
    chooser.other.setFocus();
    ASSERT_TRUE(chooser.other.hasFocus());
    QSignalSpy change(&combo, &controls::ComboBox::change);
    QSignalSpy click(&combo, &controls::ComboBox::click);

    const auto turnWheel = [&] {
        const QPointF at(20, 10);
        // An angle of -120 is one notch towards the user, 15 degrees in eighths of a degree, and
        // moves the combo one row down. sendEvent delivers it before returning, so the checks can
        // follow directly.
        QWheelEvent wheel(at, combo.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&combo, &wheel);
    };
    turnWheel();
    EXPECT_EQ(combo.text(), QStringLiteral("Green"));
    EXPECT_FALSE(combo.hasFocus());
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(change.count(), 0);

    // With the focus the wheel goes through the list, as the arrow keys do.
    combo.setFocus();
    ASSERT_TRUE(combo.hasFocus());
    turnWheel();
    EXPECT_NE(combo.text(), QStringLiteral("Green"));
    // The wheel step counts as a pick: Qt reports it as activated, which raises click.
    EXPECT_EQ(click.count(), 1);
}

TEST(CheckBox, SettingTheStateRaisesClickWhenItChanges)
{
    CheckBox box;
    QSignalSpy click(&box, &controls::CheckBox::click);
    box.setValue(true);
    EXPECT_EQ(click.count(), 1);
    // Qt emits toggled only when the state really changes, so setting the same state again adds no
    // click.
    box.setValue(true);
    EXPECT_EQ(click.count(), 1);
    box.show();
    // A point 6 pixels in is the middle of the 13-pixel square at the left edge. The press
    // unchecks the box, which makes the second click.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    EXPECT_EQ(click.count(), 2);
    EXPECT_FALSE(box.value());
}

TEST(CheckBox, ACaptionFitsItsBoxSmallerOrIsHiddenByANarrowOne)
{
    QWidget window;
    window.setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));
    const struct {
        const char* caption;
        // Width of the control in pixels. At 39, the square of 13 and the gap of 3 leave at most
        // 23 for the caption.
        int width;
    } fitting[] = {{"000", 39}, {"029", 39}, {"Multi", 59}, {"2 digits", 67}};
    for (const auto& c : fitting) {
        CheckBox box(&window);
        // The width must be set before sizeHint is asked: the hint is measured in the font chosen
        // for the current width, so it can shrink to fit.
        box.resize(c.width, 17);
        box.setText(QString::fromLatin1(c.caption));
        EXPECT_LE(box.sizeHint().width(), c.width) << c.caption;
        OptionButton3D option(&window);
        option.resize(c.width, 17);
        option.setText(QString::fromLatin1(c.caption));
        EXPECT_LE(option.sizeHint().width(), c.width) << c.caption;
    }

    // A box as narrow as its square shows nothing of its caption.
    CheckBox captioned(&window);
    captioned.setText(QStringLiteral("Check1"));
    CheckBox plain(&window);
    for (CheckBox* box : {&captioned, &plain})
        box->resize(16, 23);
    // At 16 pixels the square and the gap use up the whole width. No font size makes the caption
    // fit, so it keeps its font and is cut off at the edge, and the two images must match pixel
    // for pixel.
    EXPECT_EQ(captioned.grab().toImage(), plain.grab().toImage());
}

TEST(OptionButton, OptionsOfOneContainerExcludeEachOther)
{
    QWidget frame;
    OptionButton3D first(&frame);
    OptionButton3D second(&frame);
    QSignalSpy click(&second, &controls::OptionButton3D::click);
    first.setValue(true);
    // Checking the second button makes Qt uncheck the first, because both have the same parent.
    // setValue emits click itself, since a change from code does not raise Qt's clicked, so the
    // count is exactly 1.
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
            // The keypad's Enter arrives with KeypadModifier, which pressedByEnter masks out
            // before it looks for modifiers. Ctrl is not masked, so that key goes on to the base
            // class, which does not press the button for it.
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
        for (const auto& k : keys) {
            // A new spy for each key starts at zero, so a key that presses twice cannot hide one
            // that does not press. keyClick sends press and release: Enter clicks on the press,
            // Space on the release.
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
    // Shift+Tab reaches a widget as Backtab with Shift held. Focus follows the order in which the
    // children were created, so it returns to the multi-line box.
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

    // Without this the box would still be full and the paste would have no room. The paste also
    // replaces what the clipboard held.
    box.clear();
    QApplication::clipboard()->setText(QStringLiteral("123456789012345"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("1234567890"));

    TextBox unlimited;
    // Longer than QLineEdit's own default limit of 32767, so it passes only because a maximum of 0
    // is handed to Qt as INT_MAX.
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
    // The carriage return at the very start ends an empty first line, and the blanks around the
    // word stay.
    EXPECT_EQ(label.displayLines(), (QStringList{QString(), QStringLiteral("        HELLO       ")}));
    label.setCaption(QString(QChar(13)));
    EXPECT_EQ(label.caption().size(), 1);
    EXPECT_EQ(label.caption().at(0).unicode(), 13);
}

// A paint device that keeps the text handed to it: what a control lays out
// and draws, rather than the pixels that come of it.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size)
        : size_(size)
        , engine_(*this)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine_; }

    QString drawn;

protected:
    // Answers QPainter's questions about the device: the given size at 96 dots per inch and a
    // pixel ratio of 1. The resolution matters because text is measured against it.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio multiplied by its fixed scale here; for a ratio of 1 that is
            // the scale itself.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // Claims all features so that QPainter hands its calls over instead of emulating them, and
    // ignores everything but text. begin must return true, or the painter would not start.
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder& owner)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , owner_(owner)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        // Pieces are appended in drawing order with nothing between them, so line breaks cannot be
        // seen in the record.
        void drawTextItem(const QPointF&, const QTextItem& item) override { owner_.drawn += item.text(); }
        Type type() const override { return User; }

    private:
        TextRecorder& owner_;
    };

    QSize size_;
    // Mutable because paintEngine is const yet has to return a pointer through which the painter
    // changes the engine.
    mutable Engine engine_;
};

TEST(Label, DrawsOnlyWhatFitsOfAHugeCaption)
{
    // A register value of any length can come from a file; the label keeps it
    // whole but lays out no more of it than it can show.
    const QString huge = QString(1'000'000, QLatin1Char('7')) + QStringLiteral("13");
    for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
        Label label;
        label.resize(80, 40);
        label.setAlignment(alignment);
        // Three lines: the carriage return ends the first and the lone line feed ends the second.
        // The two breaks and "24" are the 4 extra characters counted below.
        label.setCaption(huge + QStringLiteral("\r24\n") + huge);
        EXPECT_EQ(label.caption().size(), 2 * huge.size() + 4);

        TextRecorder recorder(label.size());
        label.render(&recorder);
        // The text area is 78 pixels wide, so a long line is cut to 2 * 78 + 2 = 158 characters
        // and the three lines give at most 158 + 2 + 158 = 318. The bound uses the full width of
        // 80: 3 * 162 = 486.
        EXPECT_LE(recorder.drawn.size(), 3 * (2 * label.width() + 2)) << int(alignment);
        EXPECT_TRUE(recorder.drawn.contains(QLatin1String("24"))) << int(alignment);
        EXPECT_EQ(recorder.drawn.startsWith(QLatin1String("77")), true) << int(alignment);
    }

    // What shows is what the whole caption would show: its start, or its end
    // when the label is right-aligned.
    const QString cutLeft = huge.left(300);
    const QString cutRight = huge.right(300);
    for (const auto& [alignment, cut] : {std::pair{Qt::AlignLeft, cutLeft}, std::pair{Qt::AlignRight, cutRight}}) {
        Label whole;
        Label part;
        for (Label* label : {&whole, &part}) {
            label->resize(80, 20);
            label->setAlignment(alignment);
        }
        whole.setCaption(huge);
        part.setCaption(cut);
        EXPECT_EQ(whole.grab().toImage(), part.grab().toImage()) << int(alignment);
    }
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
    // The width is that of the widest line, which is still the first, so only the height grows.
    EXPECT_EQ(label.width(), width);
}

TEST(Label, ACaptionTooWideForItsLabelShowsSmallerUntilOneFitsAgain)
{
    Label label;
    label.resize(60, 20);
    const QFont design = formFont(QStringLiteral("MS Sans Serif"), 12);
    label.setFont(design);
    const auto drawnWidth = [&label](const QString& caption) {
        // The 2 stands for the pixel kept free on each side, as in the label's own fitting: 60
        // pixels leave 58 for the text.
        return QFontMetrics(label.font()).horizontalAdvance(caption) + 2;
    };

    label.setCaption(QStringLiteral("_01.wri"));
    EXPECT_EQ(label.font(), design);
    label.setCaption(QStringLiteral("_04.w59"));
    EXPECT_LT(label.font().pixelSize(), design.pixelSize());
    EXPECT_LE(drawnWidth(label.caption()), label.width());
    EXPECT_EQ(label.font().family(), design.family());

    // Fitting starts again from the font the label was given, not from the reduced one, so a
    // narrower caption gets the full size back.
    label.setCaption(QStringLiteral("_02.wri"));
    EXPECT_EQ(label.font(), design);
    // A label made wider takes the wide caption at the size it was given.
    label.setCaption(QStringLiteral("_04.w59"));
    // A hidden widget receives its resize event only once it is shown, and that event is what fits
    // the font again. At 80 pixels the caption has 78.
    label.show();
    label.resize(80, 20);
    EXPECT_EQ(label.font(), design);
}

TEST(PictureBox, AutoSizeTakesThePictureAndPressesComeInTwipsInsideTheBorder)
{
    QPixmap picture(188, 171);
    picture.fill(Qt::white);
    PictureBox box;
    box.setBorder(controls::PictureBox::Border::Single);
    box.setAutoSize(true);
    box.setPicture(picture);
    // The picture plus a border of 2 pixels on each side: 188 + 4 and 171 + 4.
    EXPECT_EQ(box.size(), QSize(192, 175));

    box.show();
    QSignalSpy press(&box, &controls::PictureBox::mouseDown);
    QTest::mousePress(&box, Qt::RightButton, {}, QPoint(43, 12));
    ASSERT_EQ(press.count(), 1);
    EXPECT_EQ(press.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    // The press at (43, 12) lies at (41, 10) inside the border, and a pixel is 15 twips, which
    // gives 615 and 150.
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
    // Halves go to the even neighbour: 7.5 becomes 8, while 6.5 becomes 6.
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
