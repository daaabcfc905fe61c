#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame that the window manager is going to put around a top-level window
// that has not shown yet: its widths on the left, top, right and bottom. Only
// an X11 window manager that answers _NET_REQUEST_FRAME_EXTENTS tells it
// beforehand; on other platforms, with other window managers, or when no answer
// comes within a moment, nothing. Where it asks, it creates the window's
// native window: from then on a place given to the window is that of its
// client area, no longer that of its frame.
std::optional<QMargins> frameBeforeShowing(QWidget* window);
