#include "platform/termination_signals.h"
#include "window/main_form.h"

#include <QApplication>
#include <QSessionManager>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvatron"));
    // One style everywhere, so the window looks the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // From here on the platform's signals to end wait for the window's shutdown.
    TerminationSignals endings;

    MainForm form(QCoreApplication::applicationDirPath());
    // Every way the platform ends the program closes the window as its close
    // box does, so the shutdown writes the settings: a signal, or the end of
    // the desktop session.
    QObject::connect(&endings, &TerminationSignals::received, &form, [&form] { form.close(); });
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &form, [&form](QSessionManager&) { form.close(); },
        Qt::DirectConnection);
    form.StartUp();
    form.show();
    return app.exec();
}
