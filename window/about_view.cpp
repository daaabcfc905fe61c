/*
 * Builds the About frame as one dark panel with five transparent labels on it, all made by the
 * same helper. The constructor gives them built-in captions, and applyPhrases() later replaces
 * three of these with phrase lines, so the frame has text even before phrases are read.
 */
#include "window/about_view.h"

namespace {

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

controls::Label* createTitleLabel(QWidget* panel, const QString& name, int left, int top, int width, int height,
                        const QString& caption, const QColor& colour, const QFont& font,
                        Qt::Alignment alignment, bool autoSize)
{
    auto* label = controls::createControl<controls::Label>(panel, name, left, top, width, height);
    label->setTransparent(true);
    // The text colour is set and the background is left as an invalid QColor, since the label is
    // transparent and the panel shows through.
    label->setColours(colour, QColor());
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAutoSize(autoSize);
    label->setCaption(caption);
    return label;
}

} // namespace

AboutView::AboutView(QWidget* parent)
    : controls::Frame(parent)
{
    setObjectName(QStringLiteral("About"));
    placeInTwips(this, 60, 60, 9165, 4935);

    // The panel ends at 200 + 8765 = 8965 across and 300 + 4435 = 4735 down, which leaves 200 free
    // at the right and bottom of the 9165 by 4935 frame.
    Fenetre1 = controls::createControl<controls::PictureBox>(this, QStringLiteral("Fenetre(1)"), 200, 300, 8765, 4435);
    Fenetre1->setBackground(QColor(64, 64, 64));

    Lang12 = createTitleLabel(Fenetre1, QStringLiteral("Lang(12)"), 360, 180, 3240, 240,
                              QStringLiteral("About Kelvatron "), White,
                              formFont(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignLeft, true);
    Label2 = createTitleLabel(Fenetre1, QStringLiteral("Label2"), 1185, 780, 6465, 555,
                              QStringLiteral("Kelvatron for"), Red, formFont(QStringLiteral("Arial"), 24, true),
                              Qt::AlignHCenter, true);
    Label15 = createTitleLabel(Fenetre1, QStringLiteral("Label15"), 2805, 1410, 3255, 705, QStringLiteral("TI58C"),
                               Red, formFont(QStringLiteral("Arial"), 36, true), Qt::AlignHCenter, false);
    Lang14 = createTitleLabel(Fenetre1, QStringLiteral("Lang(14)"), 2090, 2400, 4475, 240,
                              QStringLiteral("Codes for the PC100 printer"), White,
                              formFont(QStringLiteral("MS Sans Serif"), 9.75), Qt::AlignHCenter, false);
    // Empty here: MainForm::StartUp() fills in the version.
    Label18 = createTitleLabel(Fenetre1, QStringLiteral("Label18"), 2835, 2790, 3015, 525, QString(), White,
                               formFont(QStringLiteral("MS Sans Serif"), 12), Qt::AlignHCenter, false);
}

// Sets whole captions, so it can run again after a change of language. Label15 and Label18 are not
// translated and keep their text.
void AboutView::applyPhrases(const PhraseSource& phrase)
{
    Lang12->setCaption(phrase(5));
    Label2->setCaption(phrase(6));
    Lang14->setCaption(phrase(7));
}
