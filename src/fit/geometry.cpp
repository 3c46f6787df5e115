#include "fit/geometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace fit {

QMargins fallback_frame() {
    return {FALLBACK_FRAME[0], FALLBACK_FRAME[1], FALLBACK_FRAME[2], FALLBACK_FRAME[3]};
}

QRect usable_rect(const QRect& available) {
    return available.adjusted(SCREEN_MARGIN, SCREEN_MARGIN, -SCREEN_MARGIN, -SCREEN_MARGIN);
}

QSize client_limits(const QRect& usable, const QMargins& frame) {
    return {std::max(1, usable.width() - frame.left() - frame.right()),
            std::max(1, usable.height() - frame.top() - frame.bottom())};
}

QSize outer_size(const QSize& client, const QMargins& frame) {
    return {client.width() + frame.left() + frame.right(), client.height() + frame.top() + frame.bottom()};
}

QPoint _clamp_pos(QPoint pos, const QRect& area, const QSize& size) {
    // The lower bound comes last: an oversize frame keeps its top-left corner
    // on the area and hangs out to the right and bottom.
    int x = std::min(pos.x(), area.x() + area.width() - size.width());
    x = std::max(x, area.x());
    int y = std::min(pos.y(), area.y() + area.height() - size.height());
    y = std::max(y, area.y());
    return {x, y};
}

int floor_div(int numerator, int divisor) {
    int q = numerator / divisor;
    if (numerator % divisor != 0 && ((numerator < 0) != (divisor < 0)))
        --q;
    return q;
}

QPoint centre_pos(const QRect& area, const QSize& outer) {
    return {area.x() + floor_div(area.width() - outer.width(), 2),
            area.y() + floor_div(area.height() - outer.height(), 2)};
}

QMargins choose_frame(bool frameless, const std::vector<std::optional<QMargins>>& measured) {
    if (frameless)
        return {};
    for (const auto& m : measured) {
        // All zeros means the window system did not tell us (no window manager yet).
        if (m && !m->isNull())
            return *m;
    }
    return fallback_frame();
}

namespace {

QScreen* screen_of_top_level(QWidget* widget) {
    if (!widget)
        return nullptr;
    QWidget* top = widget->window();
    return top ? top->screen() : nullptr;
}

}  // namespace

QScreen* _target_screen(QWidget* window, QWidget* anchor, bool anchor_lost) {
    if (!window || anchor_lost)
        return QGuiApplication::primaryScreen();
    if (window->isVisible()) {
        if (QScreen* s = window->screen())
            return s;
    }
    if (window->testAttribute(Qt::WA_Moved)) {
        const QPoint centre = QRect(window->pos(), window->size()).center();
        if (QScreen* s = QGuiApplication::screenAt(centre))
            return s;
    }
    // The parent is always asked before the anchor.
    if (QScreen* s = screen_of_top_level(window->parentWidget()))
        return s;
    if (QScreen* s = screen_of_top_level(anchor))
        return s;
    if (QScreen* s = QGuiApplication::screenAt(QCursor::pos()))
        return s;
    if (QScreen* s = window->screen())
        return s;
    return QGuiApplication::primaryScreen();
}

QRect _usable_rect(QScreen* screen) {
    return usable_rect(screen->availableGeometry());
}

QMargins _frame_margins(QWidget* window, QWidget* anchor) {
    if (!window)
        return fallback_frame();
    const bool frameless = window->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (frameless)
        return {};
    std::vector<QWidget*> candidates{window};
    if (QWidget* parent = window->parentWidget())
        candidates.push_back(parent->window());
    if (anchor)
        candidates.push_back(anchor->window());
    std::vector<std::optional<QMargins>> measured;
    for (QWidget* c : candidates) {
        QWindow* handle = c ? c->windowHandle() : nullptr;
        if (handle && c->isVisible())
            measured.emplace_back(handle->frameMargins());
        else
            measured.emplace_back(std::nullopt);
    }
    return choose_frame(false, measured);
}

QSize max_client_size(QWidget* window, QWidget* anchor) {
    QScreen* screen = _target_screen(window, anchor);
    if (!screen)
        return {NO_SCREEN_EXTENT, NO_SCREEN_EXTENT};
    return client_limits(_usable_rect(screen), _frame_margins(window, anchor));
}

}  // namespace fit
