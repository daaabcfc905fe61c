// The baseline of the start-up benchmark: what any Qt Widgets program pays to
// put a window on screen. Same style and same size as the main window, no
// controls, no pictures, no files.

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The main window's 9375 x 5895 twips.
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    window.setFixedSize(625, 393);
    window.show();
    return app.exec();
}
