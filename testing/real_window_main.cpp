#include <QApplication>
#include <QStyleFactory>

#include <gtest/gtest.h>

// The real-window tests run on the X display that scripts/test starts for
// them (KELVATRON_TEST_DISPLAY). Without it, for listing the tests or in a
// plain ctest, they run offscreen and skip.
int main(int argc, char** argv)
{
    const QByteArray display = qgetenv("KELVATRON_TEST_DISPLAY");
    if (display.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The program's own style, so that the window looks as its user sees it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return RUN_ALL_TESTS();
}
