#include "assets/builtin_pictures.h"
#include "platform/text_file.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "window/main_form.h"

#include "testing/test_printers.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString dataFolder = QStringLiteral(KELVATRON_DATA_DIR);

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

TEST(ShippedData, TheSampleSkinAndFontApply)
{
    MainForm form(dataFolder);
    form.StartUp();
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kelvatron"));
    EXPECT_EQ(form.M[1]->text(), QStringLiteral("&Affichage"));
    ASSERT_EQ(form.Display->Combo2->listItems(), QStringList{"Green"});
    ASSERT_EQ(form.Display->Combo3->listItems(), QStringList{"Blue"});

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
    EXPECT_EQ(form.Display->D[9]->picture().toImage(), glyphs.glyph(1).toImage());
}

} // namespace
