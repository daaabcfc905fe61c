/*
 * Sends real key and mouse events to the program through xdotool and reads window and screen
 * geometry back from xprop and xwininfo. Each tool is started by run(), with the test display in
 * its environment. The key, text and click functions end in settle(), which sends a marker key and
 * runs the event loop until an application-wide filter sees its release. So when one of them
 * returns true the input has been handled, and the caller can check widgets at once.
 */
#include "testing/real_session.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace realsession {

namespace {

// The key that ends every batch of keys: no widget of the program reacts to
// it, and no test types it, so its release shows that all before it are handled.
constexpr auto MarkerKeyName = "Pause";
constexpr Qt::Key MarkerKey = Qt::Key_Pause;

// Installed on the application object, so it sees a key event whichever widget or window gets it.
// It only sets seen; settle() clears it.
class MarkerWatch : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The release is the last event of a key stroke; ending the wait at the press would leave
        // the release to arrive after settle() had returned.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == MarkerKey)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

// Made at the first call, because qApp must exist by then, and kept for later calls so that only
// one filter is ever installed.
MarkerWatch& markerWatch()
{
    static MarkerWatch* watch = [] {
        auto* w = new MarkerWatch;
        qApp->installEventFilter(w);
        return w;
    }();
    return *watch;
}

bool xdotool(const QStringList& arguments)
{
    // A tool that crashes has exit code -1 from run(), so it counts as failed just like one that
    // never started.
    const ToolResult result = run(QStringLiteral("xdotool"), arguments);
    return result.started && result.exitCode == 0;
}

// Waits until the program has handled every event sent before this call.
bool settle()
{
    MarkerWatch& watch = markerWatch();
    // Cleared before the key is sent: a marker seen in an earlier call would otherwise end this
    // wait at once.
    watch.seen = false;
    if (!xdotool({QStringLiteral("key"), QString::fromLatin1(MarkerKeyName)}))
        return false;
    return waitUntil([&watch] { return watch.seen; });
}

// The number after "label" in a tool's output.
std::optional<int> numberAfter(const QString& output, const QString& label)
{
    // The label is matched literally, and the first match in the output counts. The sign is
    // optional because a window can stand partly off the screen: "Width: 640" gives 640, "Absolute
    // upper-left X: -12" gives -12.
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral("\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(output);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

} // namespace

bool active()
{
    return !qEnvironmentVariableIsEmpty("KELVATRON_TEST_DISPLAY");
}

QProcessEnvironment environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces an inherited DISPLAY, so that a started tool acts on the test display and not on
    // the desktop the tests were launched from.
    env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("KELVATRON_TEST_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

// Blocks without running the program's own event loop, so events a tool causes are handled only
// once the caller waits, as settle() does.
ToolResult run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    // Tool errors go to the test's own error stream and stay out of output, which callers parse.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    ToolResult result;
    result.started = process.waitForStarted(10000);
    if (!result.started)
        return result;
    process.waitForFinished(20000);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return result;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is checked before the deadline, so one that already holds succeeds even with a
    // timeout of 0. The short qWait runs the event loop, without which the awaited event could not
    // arrive.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

bool activate(QWidget* window)
{
    // The order matters: the window must be on the screen before the window manager can activate
    // it, and Qt learns of the activation only from events that follow.
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    if (!xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())}))
        return false;
    return QTest::qWaitForWindowActive(window);
}

bool pressKeys(const QStringList& keys)
{
    // All keys go in one xdotool call and so keep their order; the marker is sent only if that
    // call succeeded.
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys) && settle();
}

bool typeText(const QString& text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}) && settle();
}

bool clickOn(const QWidget* widget)
{
    // The centre is in the widget's own coordinates and rounds down: a widget of 100 by 20 is
    // clicked at (49, 9).
    return clickOn(widget, widget->rect().center());
}

bool clickOn(const QWidget* widget, QPoint local)
{
    // The X server handles the move before the click that follows it. (No
    // --sync: xdotool would wait many seconds for a pointer already there.)
    const QPoint global = widget->mapToGlobal(local);
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                    QStringLiteral("click"), QStringLiteral("1")})
           && settle();
}

// xwininfo gives the client area and xprop the frame's widths, so the frame is added around the
// client. With the client at (105, 130), 400 by 300, and extents 5, 5, 30, 5, the result is at
// (100, 100), 410 by 335.
std::optional<QRect> frameOnScreen(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    const ToolResult extents = run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QRegularExpressionMatch sides
        = QRegularExpression(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(extents.output);
    if (!sides.hasMatch())
        return std::nullopt;
    const ToolResult client = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto x = numberAfter(client.output, QStringLiteral("Absolute upper-left X:"));
    const auto y = numberAfter(client.output, QStringLiteral("Absolute upper-left Y:"));
    const auto width = numberAfter(client.output, QStringLiteral("Width:"));
    const auto height = numberAfter(client.output, QStringLiteral("Height:"));
    if (!x || !y || !width || !height)
        return std::nullopt;
    const int left = sides.captured(1).toInt();
    const int right = sides.captured(2).toInt();
    const int top = sides.captured(3).toInt();
    const int bottom = sides.captured(4).toInt();
    return QRect(*x - left, *y - top, *width + left + right, *height + top + bottom);
}

QRect screenRect()
{
    // A size that cannot be read becomes 0, so a failed query gives an empty rectangle.
    const ToolResult root = run(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    return QRect(0, 0, numberAfter(root.output, QStringLiteral("Width:")).value_or(0),
                 numberAfter(root.output, QStringLiteral("Height:")).value_or(0));
}

QImage grabFromScreen(const QWidget* widget)
{
    const QPoint global = widget->mapToGlobal(QPoint(0, 0));
    QScreen* screen = widget->screen();
    // Window 0 stands for the whole screen, so whatever covers the widget is in the image too.
    return screen->grabWindow(0, global.x(), global.y(), widget->width(), widget->height()).toImage();
}

} // namespace realsession
