// Screen geometry for window fitting: the constants, the pure rectangle
// arithmetic (tested without windows) and the helpers that read the widget
// tree to pick a window's screen and frame. GUI thread only; nothing here
// shows, moves or resizes a window.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

class QScreen;
class QWidget;

namespace fit {

// Pixels kept free inside the available geometry on each side.
inline constexpr int SCREEN_MARGIN = 8;
// Frame assumed when none can be measured: left, top, right, bottom.
inline constexpr std::array<int, 4> FALLBACK_FRAME{8, 32, 8, 8};
// What max_client_size answers when the system has no screen (QWIDGETSIZE_MAX).
inline constexpr int NO_SCREEN_EXTENT = 16777215;

QMargins fallback_frame();

// --- pure arithmetic -------------------------------------------------------

// The available geometry shrunk by SCREEN_MARGIN on every side, not clamped.
QRect usable_rect(const QRect& available);
// Largest client size inside `usable` once `frame` is around it; at least 1×1.
QSize client_limits(const QRect& usable, const QMargins& frame);
QSize outer_size(const QSize& client, const QMargins& frame);
// pos moved axis by axis just far enough that a frame of `size` lies inside
// `area`; onto the area's left/top edge on an axis where size exceeds it.
QPoint _clamp_pos(QPoint pos, const QRect& area, const QSize& size);
// Top-left corner that centres `outer` on `area` (floor division, so odd
// differences and oversize frames round towards minus infinity).
QPoint centre_pos(const QRect& area, const QSize& outer);
// Floor division for a positive divisor, also for negative numerators.
int floor_div(int numerator, int divisor);
// The frame to use: none for a frameless window, else the first measured
// candidate that is not all zeros, else FALLBACK_FRAME.
QMargins choose_frame(bool frameless, const std::vector<std::optional<QMargins>>& measured);

// --- widget glue -----------------------------------------------------------

// The screen a window belongs to; nullptr only when the system has no screen.
// anchor_lost: an anchor was handed over earlier but has been destroyed since.
QScreen* _target_screen(QWidget* window, QWidget* anchor, bool anchor_lost = false);
// The usable rectangle of a present screen.
QRect _usable_rect(QScreen* screen);
QMargins _frame_margins(QWidget* window, QWidget* anchor);

// The largest client size that fits the window's target screen; leaves the
// window untouched. 16777215×16777215 when there is no screen.
QSize max_client_size(QWidget* window, QWidget* anchor = nullptr);

}  // namespace fit
