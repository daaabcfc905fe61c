#pragma once

// What the real-window tests use to meet the program as its user does: an X
// server with a window manager (scripts/test starts both and names the display
// in KELVATRON_TEST_DISPLAY), real key and mouse events sent with xdotool, and
// what the X server itself says about windows and pixels.

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace realsession {

// True when the tests run in an X session of their own; without one they skip,
// so that a plain ctest never sends keys to the developer's desktop.
bool active();
// The display the tests run on, as an environment for programs they start.
QProcessEnvironment environment();

struct ToolResult {
    bool started = false;
    int exitCode = -1;
    QString output;
};
// Runs a tool of the session (xdotool, xprop, xwininfo) and waits for it.
ToolResult run(const QString& program, const QStringList& arguments);

// Runs the events of the program until condition holds or timeoutMs passes.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Makes window the active one, as the window manager sees it and as Qt does.
bool activate(QWidget* window);

// Real key presses to the active window: xdotool key names ("Return",
// "ctrl+a", "shift+Tab", "KP_Enter") and typed text. Each returns once the
// program has handled them: a last marker key has come through.
bool pressKeys(const QStringList& keys);
bool typeText(const QString& text);

// A real left click: the pointer moves to the middle of widget (or to local,
// within it) and clicks.
bool clickOn(const QWidget* widget);
bool clickOn(const QWidget* widget, QPoint local);

// The window's outer rectangle on the screen, frame and title bar included, as
// the X server and the window manager give it; nothing when the window manager
// has not framed it (yet).
std::optional<QRect> frameOnScreen(const QWidget* window);
// The width and height of the screen.
QRect screenRect();

// The pixels that the screen shows where widget stands.
QImage grabFromScreen(const QWidget* widget);

} // namespace realsession
