#pragma once

// The window's controls as the views expect them. Every change that code makes
// raises the same event as the user's change, and the event's handlers run to
// their end before the code that made the change goes on (direct connections).

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include "platform/geometry.h"

namespace controls {

// A frame with a caption; its children are placed from its top-left corner.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    void setCaption(const QString& caption) { setTitle(caption); }
    QString caption() const { return title(); }
};

// A raised 3D panel that holds other controls.
class Panel3D : public QFrame {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent = nullptr);
};

// A label whose caption may hold carriage returns: each starts a new line, and
// the caption reads back exactly as it was set. Blanks keep their width, at
// the ends of a line too, so right-aligned print lines stand where they should.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    // Left, right or centre (horizontal part only); the text stands at the top.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }
    // Sizes the label to its caption; a centred label keeps its centre, a
    // right-aligned one its right edge, any other its left edge. Without it, a
    // caption too wide for the label shows in a smaller size of the font.
    void setAutoSize(bool autoSize);
    // A transparent label shows what lies beneath; an opaque one fills its background.
    void setTransparent(bool transparent);
    void setColours(const QColor& text, const QColor& background);
    void setBorder(bool border);

    // The caption's lines as they are shown.
    QStringList displayLines() const;

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double xTwips, double yTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitToCaption();
    void fitFontToWidth();

    QString caption_;
    // The font the label was given; a caption too wide for a label of fixed
    // size is shown in a smaller size of it.
    QFont designFont_;
    bool fittingFont_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool autoSize_ = false;
    bool transparent_ = false;
    bool border_ = false;
    QColor textColour_;
    QColor backgroundColour_;
};

// A single-line text box. With a maximum length it never holds more: text put
// there by code or a paste keeps its first characters.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    // 0 means no maximum, as for a box that takes any text.
    void setMaxLength(int length);
    int maxLength() const { return maxLength_; }

private:
    int maxLength_ = 0;
};

// A multi-line text box without word wrap, with a horizontal scroll bar; Tab
// moves the focus on.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
};

// An editable combo box. Setting its text raises change at once; a pick from
// its list raises click; typing raises change only and the text stays as typed,
// Return and leaving the box included. Adding items never changes its text. The
// wheel turns only a box that has the focus.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    void setText(const QString& text);
    void addListItem(const QString& item);
    // Empties the list; the text stays.
    void clearList();
    int listCount() const { return count(); }
    QStringList listItems() const;

signals:
    void change();
    void click();

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// A check box (also the 3D one): setting its state raises click when the state
// changes, as a user's click does. A caption too wide for the box shows in a
// smaller size of its font.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    void setValue(bool checked) { setChecked(checked); }
    bool value() const { return isChecked(); }
    QSize sizeHint() const override;

signals:
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A 3D option button; the buttons of one container exclude each other. A
// caption too wide for the button shows in a smaller size of its font.
class OptionButton3D : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton3D(QWidget* parent = nullptr);
    void setValue(bool selected);
    bool value() const { return isChecked(); }
    QSize sizeHint() const override;

signals:
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A push button with a caption. Enter, the keypad's Enter and Space press it
// while it has the focus.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A 3D push button that shows a picture and no caption; pressed by the same keys.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
};

// A picture box: it either sizes itself to its picture (auto size) or keeps
// its size and draws the picture from its top-left corner, cut at its edges,
// on the window colour.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Border { None, Single };

    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    void setAutoSize(bool autoSize);
    void setBorder(Border border);
    void setBackground(const QColor& colour);
    // The width of the border on each side, in pixels.
    int borderWidth() const;

signals:
    // Position in twips from the top-left corner inside the border.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double xTwips, double yTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitToPicture();

    QPixmap picture_;
    bool autoSize_ = false;
    Border border_ = Border::None;
    QColor background_;
};

// Creates a control named as the window knows it, placed in twips within parent.
template <typename Control>
Control* createControl(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    placeInTwips(control, left, top, width, height);
    return control;
}

// The element name of a control array, such as "D(3)".
inline QString elementName(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

} // namespace controls
