// Grabs each of the five views of the window into a folder, for looking at them.
#include "window/main_form.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The first argument names the target folder in the local 8-bit encoding; without one the
    // pictures go to "screenshots" under the current directory.
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    if (!QDir().mkpath(target)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(target));
        return 1;
    }

    MainForm form(QCoreApplication::applicationDirPath());
    form.StartUp();
    form.show();
    // The indexes are the ones ShowFrame takes and the names become the file names; 5 is left out,
    // so the fifth entry is 6.
    const struct {
        int index;
        const char* name;
    } views[] = {{1, "display"}, {2, "printer"}, {3, "file"}, {4, "decode"}, {6, "about"}};
    for (const auto& view : views) {
        form.ShowFrame(view.index);
        // Pending layout and paint events must run here, as app.exec() is never entered to deliver
        // them before the grab.
        QApplication::processEvents();
        const QString path = QDir(target).filePath(QStringLiteral("%1.png").arg(QLatin1String(view.name)));
        if (!form.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
