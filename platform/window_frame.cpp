/*
 * Asks an X11 window manager how wide a frame it will put around a window that is not mapped yet.
 * The steps build on each other: an X11 connection, a manager that lists the request as supported,
 * a native window to ask about, the message to the root window, then repeated reads of the
 * property that carries the answer. Where a step has no result the function gives nothing. It
 * blocks its caller while it waits.
 */
#include "platform/window_frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// How long a window manager that has promised an answer may take to give it.
constexpr int AnswerTimeoutMs = 200;

// XCB hands out replies allocated with malloc, so they have to be released with free and not with
// delete.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The 0 for only_if_exists lets the server create an atom it does not know yet, so XCB_ATOM_NONE
// comes back only when the request itself fails.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property; empty when it has none.
std::vector<uint32_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // The length of 1024 counts units of four bytes, so at most 1024 values come back.
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: a property of 16 bytes gives 4 values.
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

std::optional<QMargins> frameBeforeShowing(QWidget* window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return std::nullopt;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screens.rem == 0)
        return std::nullopt;
    const xcb_window_t root = screens.data->root;

    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> supported = property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    // This check stands before winId, so that under a manager without the request no native window
    // is created and no time is spent waiting.
    if (request == xcb_atom_t(XCB_ATOM_NONE) || std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    // The question is about a window of ours that is not mapped yet.
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // XCB buffers requests, so the message is pushed out before the deadline starts to run.
    xcb_flush(connection);

    // The answer is a property on the window: left, right, top, bottom, in device pixels.
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    // The property is read at least once, even if the deadline has passed by then.
    do {
        const std::vector<uint32_t> sides = property(connection, id, extents, XCB_ATOM_CARDINAL);
        if (sides.size() == 4) {
            const double ratio = window->devicePixelRatioF();
            const auto scaled = [ratio](uint32_t pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
            // The property's order differs from that of QMargins, which takes left, top, right,
            // bottom. With sides 4, 4, 50, 4 and a ratio of 2 the result is left 2, top 25, right
            // 2, bottom 2.
            return QMargins(scaled(sides[0]), scaled(sides[2]), scaled(sides[1]), scaled(sides[3]));
        }
        QThread::msleep(2);
    } while (!deadline.hasExpired());
    return std::nullopt;
}
