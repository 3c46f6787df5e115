// The window's application-wide event filter for the video area: a left
// double-click toggles fullscreen, the wheel steps the volume, a right click
// asks the video widget for its menu (which the menus area shows), pointer
// moves and leaves feed the toolbar's hover logic, presses and drags on the
// buffer bar seek, and resizes of two list viewports re-lay them out (the
// theme lays the overlays out when the video area itself is resized). It
// sees every event of the application, so an event it does not select costs
// only a type and an object comparison: nothing here reads the player on a
// pointer move.
#include "controls/controls.h"

#include "epg/guide.h"
#include "pip/pip.h"
#include "theme/theme.h"
#include "area/ui.h"
#include "area/video_state.h"

#include "core/diagnostics.h"
#include "core/next_turn.h"
#include "player/mpv_widget.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QListWidget>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace controls {

namespace {

// Where a right click happened on the screen, when the event says.
std::optional<QPoint> global_position(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    case QEvent::ContextMenu:
        return static_cast<QContextMenuEvent*>(event)->globalPos();
    default:
        return std::nullopt;
    }
}

bool is_right_click(QEvent* event) {
    if (event->type() == QEvent::ContextMenu) return true;
    return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
}

}  // namespace

bool Controls::eventFilter(QObject* obj, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) services().theme()._handle_global_mouse_move(static_cast<QMouseEvent*>(event));
    window::Ui& widgets = ui();
    if (type == QEvent::Resize) {
        if (widgets.epgList != nullptr && obj == widgets.epgList->viewport()) services().guide()._relayout_epg_items();
        if (widgets._sidebar_viewport != nullptr && obj == widgets._sidebar_viewport)
            services().guide()._on_sidebar_resized();
    }
    if (obj == widgets.video_container || obj == widgets.videoWidget) {
        // The video widget lives in the picture-in-picture window then: its
        // events are that window's.
        if (obj == widgets.videoWidget && view_mode_.pip) return false;
        if (filter_video_area(obj, event)) return true;
    }
    if (obj == widgets.buffer_bar && widgets.buffer_bar != nullptr) return filter_buffer_bar(event);
    return false;
}

bool Controls::filter_video_area(QObject* obj, QEvent* event) {
    const QEvent::Type type = event->type();
    theme::Theme& theme = services().theme();
    switch (type) {
    case QEvent::MouseMove:
        theme._handle_mouse_move_for_toolbar(obj, static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        if (core::DEBUG) core::debug_print(QStringLiteral("eventFilter: double-click on video area -> toggle fullscreen"));
        services().pip().toggle_fullscreen();
        event->accept();
        return true;
    case QEvent::Wheel: {
        // One wheel event is one step, however far the wheel turned.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta > 0) _adjust_volume(5);
        else if (delta < 0) _adjust_volume(-5);
        event->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu: {
        if (!is_right_click(event)) return false;
        // In multi-view every cell has its own menu.
        if (view_mode_.multiview) return false;
        const std::optional<QPoint> pos = global_position(event);
        if (core::DEBUG) {
            core::debug_print(QStringLiteral("video area right-click event ") + QString::number(int(type)) +
                              QStringLiteral(" gpos=") +
                              (pos ? QStringLiteral("(%1, %2)").arg(pos->x()).arg(pos->y()) : QStringLiteral("None")));
        }
        player::MPVWidget* video = video_widget();
        if (video == nullptr || !video_context_menu_available()) return false;
        // One physical click arrives here as a press and a context-menu
        // request, and the video widget's own handlers see it as well: all
        // go through the widget's one guard, which opens one menu once the
        // event is over. The release asks for nothing more; it is used up
        // so that nothing behind the video takes it for a click of its own.
        if (type != QEvent::MouseButtonRelease) (void)video->request_right_click(pos.value_or(QCursor::pos()));
        event->accept();
        return true;
    }
    case QEvent::Leave:
        // Where the pointer went is asked of the window system, which
        // answers only after the work it already has: a window just opened
        // over the video (its first picture still being taken in) held this
        // turn for 10 ms. Asked at the next turn instead.
        core::next_turn(this, [this] { _after_video_area_left(); });
        return false;
    default:
        return false;
    }
}

void Controls::_after_video_area_left() {
    theme::Theme& theme = services().theme();
    const QPoint cursor = QCursor::pos();
    QWidget* container = ui().video_container;
    if (container != nullptr && container->rect().contains(container->mapFromGlobal(cursor))) {
        // Onto an overlay within the container: nothing has been left.
        theme._update_hover_state_from_global(cursor);
        return;
    }
    theme.set_buffer_hovered(false);
    theme._maybe_hide_toolbar_fullscreen();
}

bool Controls::filter_buffer_bar(QEvent* event) {
    const QEvent::Type type = event->type();
    theme::Theme& theme = services().theme();
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        theme.set_buffer_hovered(true);
        theme._show_toolbar_for_interaction(true);
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Not clamped here: while the button is held the bar keeps getting the
    // pointer beyond its ends, and the seek clamps.
    const auto ratio = [this, mouse] {
        return mouse->position().x() / double(std::max(1, ui().buffer_bar->width()));
    };
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        if (!_buffer_bar_can_seek()) return false;
        _buffer_scrub_active = true;
        _buffer_bar_seek_at_ratio(ratio());
        return true;
    }
    if (type == QEvent::MouseMove && _buffer_scrub_active) {
        _buffer_bar_seek_at_ratio(ratio());
        return true;
    }
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton && _buffer_scrub_active) {
        _buffer_scrub_active = false;
        _buffer_bar_seek_at_ratio(ratio());
        return true;
    }
    return false;
}

bool Controls::video_context_menu_available() const {
    const player::MPVWidget* widget = ui().videoWidget;
    if (widget == nullptr || widget->player == nullptr) return false;
    if (window::placeholder_due(widget, view_mode_.multiview)) {
        core::debug_print(QStringLiteral("video context menu suppressed: placeholder visible"));
        return false;
    }
    return true;
}

}  // namespace controls
