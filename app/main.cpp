#include "window/main_form.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvatron"));
    // One style everywhere, so the window looks the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    MainForm form(QCoreApplication::applicationDirPath());
    form.StartUp();
    form.show();
    return app.exec();
}
