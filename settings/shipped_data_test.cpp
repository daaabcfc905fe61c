/*
 * Holds the data files in KELVATRON_DATA_DIR against what the program needs from them. One test
 * reads the phrase files directly for their line count, line ends and a few known phrases. The
 * others start a MainForm: LanguageFolder prepares a program folder for one language, captionFits
 * measures the form's captions against their controls, and the menu test looks for missing or
 * shared access keys. The last test starts on the data folder itself and applies its skin and font
 * through the combo boxes.
 */
#include "assets/builtin_pictures.h"
#include "registers/fichier_view.h"
#include "platform/text_file.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "sequences/printer_view.h"
#include "window/main_form.h"

#include "testing/test_printers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString dataFolder = QStringLiteral(KELVATRON_DATA_DIR);

// A program folder that holds only the shipped phrase file of one language
// (none for the built-in texts) and the settings file that chooses it.
class LanguageFolder {
public:
    // With "EN" the folder gets vakelEN.lan and a settings file that says Langue=EN; with nullptr
    // it stays empty. The checks are EXPECT because the ASSERT macros return from the function,
    // which a constructor does not allow.
    explicit LanguageFolder(const char* code)
    {
        EXPECT_TRUE(folder_.isValid());
        if (code == nullptr)
            return;
        const QString file = QStringLiteral("vakel%1.lan").arg(QLatin1String(code));
        EXPECT_TRUE(QFile::copy(QDir(dataFolder).filePath(file), QDir(folder_.path()).filePath(file))) << code;
        // This file object closes when the constructor ends, which flushes the text to disk before
        // a form can read it.
        QFile settings(QDir(folder_.path()).filePath(QStringLiteral("Zandrel.ini")));
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[CHOIX]\r\nLangue=" + QByteArray(code) + "\r\n");
    }
    QString path() const { return folder_.path(); }

private:
    // Deletes the folder when destroyed, so a LanguageFolder must outlive the form started on it.
    QTemporaryDir folder_;
};

// The width a control's caption needs as the control lays it out.
struct CaptionFit {
    QString control;
    QString caption;
    int needed;
    int width;
};

// Measures push buttons, check boxes, radio buttons, labels and frames at any depth below the
// form. Hidden controls count as well, since findChildren does not look at visibility.
std::vector<CaptionFit> captionFits(const MainForm& form)
{
    std::vector<CaptionFit> fits;
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        // The column check boxes carry a caption that their width hides by design.
        if (button->text().isEmpty() || button->objectName().startsWith(QLatin1String("ValOp(")))
            continue;
        int needed = 0;
        if (qobject_cast<const QCheckBox*>(button) != nullptr || qobject_cast<const QRadioButton*>(button) != nullptr) {
            // The size hint covers the indicator and its gap as well as the text.
            needed = button->sizeHint().width();
        } else if (qobject_cast<const QPushButton*>(button) != nullptr) {
            // The size hint has a minimum width of its own: the text and the margins are what must fit.
            QStyleOptionButton option;
            option.initFrom(button);
            const QStyle* style = button->style();
            // TextShowMnemonic leaves the access key's ampersand out of the width, so "&Copy"
            // measures as "Copy". The frame is counted once for each side.
            needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
                     + style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                     + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        } else {
            continue;
        }
        fits.push_back({button->objectName(), button->text(), needed, button->width()});
    }
    for (const controls::Label* label : form.findChildren<controls::Label*>()) {
        // The label draws its lines one pixel in from each side, inside its border.
        const QFontMetrics metrics(label->font());
        // The widest line decides, since the lines stand below each other: lines of 30 and 40
        // pixels need 42 with the two side pixels. A label without text stays at 0 and is left
        // out.
        int widest = 0;
        for (const QString& line : label->displayLines())
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest > 0)
            fits.push_back({label->objectName(), label->caption(), widest + 2, label->width()});
    }
    for (const controls::Frame* frame : form.findChildren<controls::Frame*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The style places the title, so its left offset counts towards the width. QRect::right is
        // the last column inside: a title at 8 that is 50 wide ends at 57 and needs 58.
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        if (!frame->title().isEmpty())
            fits.push_back({frame->objectName(), frame->title(), title.right() + 1, frame->width()});
    }
    return fits;
}

TEST(ShippedData, PhraseFilesHoldEveryCaption)
{
    const struct {
        const char* file;
        QString generate;
        QString readError;
    } files[] = {
        {"vakelFR.lan", QStringLiteral("G\u00e9n\u00e9rer !"), QStringLiteral("Erreur de lecture")},
        {"vakelEN.lan", QStringLiteral("Generate !"), QStringLiteral("Read error")},
        {"vakelDE.lan", QStringLiteral("Erzeugen !"), QStringLiteral("Lesefehler")},
    };
    for (const auto& f : files) {
        QFile file(QDir(dataFolder).filePath(QString::fromLatin1(f.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.file;
        const QByteArray bytes = file.readAll();
        // Every line ends in CR LF, and no LF stands alone.
        EXPECT_EQ(bytes.count("\r\n"), 27) << f.file;
        EXPECT_EQ(bytes.count('\n'), 27) << f.file;
        // The accented letters are single bytes in Windows-1252, so the bytes must be decoded
        // before the comparison. The 27 line ends must give 27 lines, with no empty one after the
        // last.
        const QStringList lines = splitTextLines(decodeWindows1252(bytes));
        ASSERT_EQ(lines.size(), 27) << f.file;
        for (int i = 0; i <= 16; ++i)
            EXPECT_FALSE(lines.at(i).isEmpty()) << f.file << " line " << i;
        for (int i : {2, 3, 10})
            EXPECT_TRUE(lines.at(i).startsWith(QLatin1Char('&'))) << f.file << " line " << i;
        EXPECT_EQ(lines.at(4), f.generate) << f.file;
        EXPECT_EQ(lines.at(26), f.readError) << f.file;
    }
}

TEST(ShippedData, EveryCaptionFitsItsControlInEveryLanguage)
{
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("fusion")) << "the program's style";
    // The cast gives all four list elements the type const char*; a bare nullptr has a type of its
    // own and the list's type could not be deduced.
    for (const char* code : {static_cast<const char*>(nullptr), "FR", "EN", "DE"}) {
        const char* language = code != nullptr ? code : "built-in";
        const LanguageFolder folder(code);
        MainForm form(folder.path());
        form.StartUp();
        std::vector<CaptionFit> fits = captionFits(form);
        // Guards against an empty or nearly empty list, with which the loop below would pass
        // unnoticed.
        ASSERT_GT(fits.size(), 30u) << language;
        // The captions that only a click brings.
        QTest::mouseClick(form.Fichier->Command7, Qt::LeftButton);
        form.Display->nbchiff->setValue(false);
        form.Printer->nbchif->setValue(false);
        ASSERT_EQ(form.Printer->nbchif->text(), QStringLiteral("2 digits"));
        // Measured again for the changed captions and added to the first list, so a control may
        // appear twice, once with each caption.
        const std::vector<CaptionFit> more = captionFits(form);
        fits.insert(fits.end(), more.begin(), more.end());
        for (const CaptionFit& fit : fits) {
            EXPECT_LE(fit.needed, fit.width) << language << ": " << fit.control.toStdString() << " \""
                                             << fit.caption.toStdString() << "\" needs " << fit.needed
                                             << " px of " << fit.width;
        }
    }
}

TEST(ShippedData, EveryMenuItemHasAnAccessKeyOfItsOwnInEveryLanguage)
{
    for (const char* code : {"FR", "EN", "DE"}) {
        const LanguageFolder folder(code);
        MainForm form(folder.path());
        form.StartUp();
        // The language item's phrase also titles the language window, where an
        // access key would show as it is written: it is the one item without.
        const std::vector<std::vector<const QAction*>> menus = {
            {form.M[1], form.M[2], form.M[3], form.M[4], form.M[6]},
            {form.MCopie, form.MColle},
        };
        for (const auto& menu : menus) {
            // A new map for each menu: the same access key may serve in both, but not twice in
            // one.
            std::map<QKeySequence, QString> owners;
            for (const QAction* item : menu) {
                const QKeySequence key = QKeySequence::mnemonic(item->text());
                EXPECT_FALSE(key.isEmpty()) << code << ": " << item->text().toStdString();
                // Items without a key would otherwise also be reported as sharing the empty one.
                if (key.isEmpty())
                    continue;
                // When the key is already taken, emplace keeps the first entry and returns it, so
                // the message can name both items.
                const auto [owner, added] = owners.emplace(key, item->text());
                EXPECT_TRUE(added) << code << ": " << item->text().toStdString() << " and "
                                   << owner->second.toStdString() << " share "
                                   << key.toString().toStdString();
            }
        }
    }
}

TEST(ShippedData, TheSampleSkinAndFontApply)
{
    MainForm form(dataFolder);
    form.StartUp();
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kelvatron"));
    EXPECT_EQ(form.M[1]->text(), QStringLiteral("&Affichage"));
    ASSERT_EQ(form.Display->Combo2->listItems(), QStringList{"Green"});
    ASSERT_EQ(form.Display->Combo3->listItems(), QStringList{"Blue"});

    // The entry is chosen through the popup and the Return key, as a user would do it. Row 0
    // exists because the lists were asserted above.
    for (controls::ComboBox* combo : {form.Display->Combo2, form.Display->Combo3}) {
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->view()->model()->index(0, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }
    EXPECT_EQ(form.Display->Picture3->picture().size(), QSize(354, 159));
    EXPECT_NE(form.Display->Picture3->picture().toImage(), BuiltinPictures::displayPanel().toImage());
    const GlyphSet& glyphs = form.hiddenControls().Lettre;
    for (int slot : GlyphSet::allSlots()) {
        EXPECT_EQ(glyphs.glyph(slot).size(), QSize(24, 48)) << slot;
        // Every glyph but the all-black blank and slot 96, which no font fills, changed colour.
        if (slot != 0 && slot != 96) {
            EXPECT_NE(glyphs.glyph(slot).toImage(), BuiltinPictures::glyph(slot).toImage()) << slot;
        }
    }
    // Compares with the glyph of the newly chosen font, so the display must have taken over the
    // new picture and not kept the built-in one.
    EXPECT_EQ(form.Display->D[9]->picture().toImage(), glyphs.glyph(1).toImage());
}

} // namespace
