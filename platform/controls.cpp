#include "platform/controls.h"

#include "platform/geometry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <climits>
#include <functional>

namespace controls {

namespace {

// Enter on a focused button presses it at once, as on the original platform;
// Qt's buttons take only Space. Enter with Ctrl, Alt or Shift is left alone.
bool pressedByEnter(QAbstractButton* button, QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!event->isAutoRepeat())
        button->click();
    event->accept();
    return true;
}

// Check boxes and option buttons draw a box of 13 pixels with the caption 3
// pixels beside it: a box 16 pixels wide then shows none of its caption, and
// three digits fit beside one 39 pixels wide.
class ChoiceStyle : public QProxyStyle {
public:
    explicit ChoiceStyle(const QString& baseStyle)
        : QProxyStyle(baseStyle)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 3;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// One for the whole program, on the program's style, living as long as the application.
QStyle* choiceStyle()
{
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new ChoiceStyle(QApplication::style()->name());
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

constexpr int MinimumFittedPixelSize = 6;

// A caption too wide for its control shows in the largest pixel size of its
// font that fits. One that fits, or that no size makes fit (a caption the
// control's width is meant to hide), keeps the font.
QFont fittedFont(const QFont& font, int room, const std::function<int(const QFont&)>& needed)
{
    if (font.pixelSize() <= 0 || needed(font) <= room)
        return font;
    QFont smaller = font;
    for (int size = font.pixelSize() - 1; size >= MinimumFittedPixelSize; --size) {
        smaller.setPixelSize(size);
        if (needed(smaller) <= room)
            return smaller;
    }
    return font;
}

// The size a check box or option button needs for its caption in font.
QSize choiceSizeFor(const QAbstractButton* button, QStyleOptionButton option, QStyle::ContentsType type, const QFont& font)
{
    const QFontMetrics metrics(font);
    option.fontMetrics = metrics;
    const QSize text =
        button->style()->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, button->text()).size();
    return button->style()->sizeFromContents(type, &option, text, button);
}

QFont choiceCaptionFont(const QAbstractButton* button, const QStyleOptionButton& option, QStyle::ContentsType type)
{
    return fittedFont(button->font(), button->width(),
                      [&](const QFont& font) { return choiceSizeFor(button, option, type, font).width(); });
}

void paintChoice(QAbstractButton* button, QStyleOptionButton option, QStyle::ContentsType type, QStyle::ControlElement element)
{
    QStylePainter painter(button);
    const QFont font = choiceCaptionFont(button, option, type);
    painter.setFont(font);
    option.fontMetrics = QFontMetrics(font);
    painter.drawControl(element, option);
}

} // namespace

Frame::Frame(QWidget* parent)
    : QGroupBox(parent)
{
    setFlat(false);
}

Panel3D::Panel3D(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

Label::Label(QWidget* parent)
    : QWidget(parent)
    , designFont_(font())
{
    textColour_ = palette().color(QPalette::WindowText);
    backgroundColour_ = palette().color(QPalette::Window);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    fitToCaption();
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToCaption();
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void Label::setColours(const QColor& text, const QColor& background)
{
    textColour_ = text;
    backgroundColour_ = background;
    update();
}

void Label::setBorder(bool border)
{
    border_ = border;
    fitToCaption();
    update();
}

namespace {

// Calls draw with each line of a caption until draw returns false; no line
// is copied. A carriage return starts a new line and a line feed right behind
// it belongs to it; a line feed alone starts one too.
template <typename Draw>
void forEachLine(QStringView caption, Draw draw)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= caption.size(); ++i) {
        const bool end = i == caption.size();
        if (!end && caption.at(i) != QLatin1Char('\r') && caption.at(i) != QLatin1Char('\n'))
            continue;
        if (!draw(caption.sliced(start, i - start)) || end)
            return;
        if (caption.at(i) == QLatin1Char('\r') && i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
}

} // namespace

QStringList Label::displayLines() const
{
    QStringList lines;
    forEachLine(caption_, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !fittingFont_) {
        designFont_ = font();
        fitToCaption();
    }
    QWidget::changeEvent(event);
}

void Label::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!autoSize_)
        fitFontToWidth();
}

void Label::fitFontToWidth()
{
    // The lines stand one pixel in from each side, inside the border.
    const QStringList lines = displayLines();
    const QFont fitted = fittedFont(designFont_, width() - 2 - (border_ ? 2 : 0), [&lines](const QFont& font) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest;
    });
    if (fitted == font())
        return;
    fittingFont_ = true;
    setFont(fitted);
    fittingFont_ = false;
}

void Label::fitToCaption()
{
    if (!autoSize_) {
        fitFontToWidth();
        return;
    }
    const QFontMetrics metrics(font());
    int width = 0;
    const QStringList lines = displayLines();
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int frame = border_ ? 2 : 0;
    const QRect before = geometry();
    QRect after(before.topLeft(), QSize(width + 2 * frame + 2, static_cast<int>(lines.size()) * metrics.lineSpacing() + 2 * frame));
    // A centred title stays centred on its place, a right-aligned one keeps its right edge.
    if (alignment_ & Qt::AlignHCenter)
        after.moveLeft((2 * before.left() + before.width() - after.width()) / 2);
    else if (alignment_ & Qt::AlignRight)
        after.moveRight(before.right());
    setGeometry(after);
}

namespace {

// The part of a line that can show in a label of that width: no character
// that shows is narrower than a pixel, and twice that leaves room for marks
// that take none. A left-aligned line shows its start, a right-aligned one
// its end, a centred one its middle.
QStringView partThatFits(QStringView line, int width, Qt::Alignment alignment)
{
    const qsizetype fits = 2 * qsizetype(std::max(width, 0)) + 2;
    if (line.size() <= fits)
        return line;
    if (alignment & Qt::AlignRight)
        return line.last(fits);
    if (alignment & Qt::AlignHCenter)
        return line.sliced((line.size() - fits) / 2, fits);
    return line.first(fits);
}

} // namespace

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), backgroundColour_);
    int inset = 0;
    if (border_) {
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        inset = 1;
    }
    painter.setFont(font());
    painter.setPen(textColour_);
    const QFontMetrics metrics(font());
    const QRect area = rect().adjusted(inset + 1, inset, -inset - 1, -inset);
    int y = area.top() + metrics.ascent();
    // A caption can be of any length (a register value read from a file is
    // kept whole): laying all of it out on every paint would freeze the window.
    forEachLine(caption_, [&](QStringView whole) {
        if (y - metrics.ascent() > area.bottom())
            return false;
        const QString line = partThatFits(whole, area.width(), alignment_).toString();
        const int width = metrics.horizontalAdvance(line);
        int x = area.left();
        if (alignment_ & Qt::AlignRight)
            x = area.right() + 1 - width;
        else if (alignment_ & Qt::AlignHCenter)
            x = area.left() + (area.width() - width) / 2;
        painter.drawText(x, y, line);
        y += metrics.lineSpacing();
        return true;
    });
}

void Label::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    emit mouseDown(event->button(), event->modifiers(), p.x() * TwipsPerPixel, p.y() * TwipsPerPixel);
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(0);
}

void TextBox::setMaxLength(int length)
{
    maxLength_ = length;
    // Qt cuts a text that code or a paste puts there to its first characters.
    QLineEdit::setMaxLength(length > 0 ? length : INT_MAX);
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab goes on to the next control and Shift+Tab back, as in every other box:
    // a key sequence has no use for a tab character.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont plain = font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    setFont(plain);
}

void MultiLineTextBox::setText(const QString& text)
{
    setPlainText(text);
}

void MultiLineTextBox::changeEvent(QEvent* event)
{
    // Key listings can be one line of megabytes: laying such a line out without
    // shaping is several times faster, and digits and letters need none.
    if (event->type() == QEvent::FontChange && !(font().styleStrategy() & QFont::PreferNoShaping)) {
        QFont plain = font();
        plain.setStyleStrategy(QFont::StyleStrategy(plain.styleStrategy() | QFont::PreferNoShaping));
        setFont(plain);
    }
    QPlainTextEdit::changeEvent(event);
}

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
    // A typed text stays as typed: no completion, no change of case, and the
    // end of typing (Return, leaving the box) is no pick from the list. Qt's
    // editable combo completes inline and, at Return or focus-out, selects a
    // matching item and reports it as activated.
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // The wheel neither takes the focus nor turns a box that lacks it.
    setFocusPolicy(Qt::StrongFocus);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::change);
    connect(this, &QComboBox::activated, this, &ComboBox::click);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void ComboBox::setText(const QString& text)
{
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(-1);
        lineEdit()->setText(text);
    }
    emit change();
}

void ComboBox::addListItem(const QString& item)
{
    // An editable combo selects its first item on its own, which would change the text.
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    const int index = currentIndex();
    addItem(item);
    setCurrentIndex(index);
    lineEdit()->setText(text);
}

void ComboBox::clearList()
{
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    clear();
    lineEdit()->setText(text);
}

QStringList ComboBox::listItems() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    setStyle(choiceStyle());
    connect(this, &QCheckBox::toggled, this, &CheckBox::click);
}

QSize CheckBox::sizeHint() const
{
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    return choiceSizeFor(this, option, QStyle::CT_CheckBox, choiceCaptionFont(this, option, QStyle::CT_CheckBox));
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintChoice(this, option, QStyle::CT_CheckBox, QStyle::CE_CheckBox);
}

OptionButton3D::OptionButton3D(QWidget* parent)
    : QRadioButton(parent)
{
    setStyle(choiceStyle());
    connect(this, &QRadioButton::clicked, this, &OptionButton3D::click);
}

QSize OptionButton3D::sizeHint() const
{
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    return choiceSizeFor(this, option, QStyle::CT_RadioButton,
                         choiceCaptionFont(this, option, QStyle::CT_RadioButton));
}

void OptionButton3D::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintChoice(this, option, QStyle::CT_RadioButton, QStyle::CE_RadioButton);
}

void OptionButton3D::setValue(bool selected)
{
    if (selected == isChecked())
        return;
    setChecked(selected);
    if (selected)
        emit click();
}

CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressedByEnter(this, event))
        QPushButton::keyPressEvent(event);
}

PictureButton::PictureButton(QWidget* parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressedByEnter(this, event))
        QToolButton::keyPressEvent(event);
}

void PictureButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    background_ = palette().color(QPalette::Base);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    fitToPicture();
    update();
}

void PictureBox::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToPicture();
}

void PictureBox::setBorder(Border border)
{
    border_ = border;
    fitToPicture();
    update();
}

void PictureBox::setBackground(const QColor& colour)
{
    background_ = colour;
    update();
}

int PictureBox::borderWidth() const
{
    return border_ == Border::Single ? 2 : 0;
}

void PictureBox::fitToPicture()
{
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize() + QSize(2 * borderWidth(), 2 * borderWidth()));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int inset = borderWidth();
    const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    painter.fillRect(inner, background_);
    if (!picture_.isNull()) {
        painter.setClipRect(inner);
        painter.drawPixmap(inner.topLeft(), picture_);
        painter.setClipping(false);
    }
    if (inset > 0) {
        // A sunken 3D border: dark on the top and left, light on the bottom and right.
        const QPalette& p = palette();
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(p.color(QPalette::Mid));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(p.color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        const QRect s = r.adjusted(1, 1, -1, -1);
        painter.setPen(p.color(QPalette::Shadow));
        painter.drawLine(s.topLeft(), s.topRight());
        painter.drawLine(s.topLeft(), s.bottomLeft());
        painter.setPen(p.color(QPalette::Midlight));
        painter.drawLine(s.bottomLeft(), s.bottomRight());
        painter.drawLine(s.topRight(), s.bottomRight());
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position() - QPointF(borderWidth(), borderWidth());
    emit mouseDown(event->button(), event->modifiers(), p.x() * TwipsPerPixel, p.y() * TwipsPerPixel);
}

} // namespace controls
