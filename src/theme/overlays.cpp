// The overlays over the video: rounded masks, the hand-made layout, the
// buffer bar's visibility and labels, and the hover band with auto-hide.
#include "theme/theme.h"

#include "lists/lists.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "area/ui.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace theme {

namespace {

enum MaskSlot { ToolbarMask, BarMask, LeftMask, CacheMask, RightMask };

}  // namespace

// ---- masks ------------------------------------------------------------------

int Theme::_toolbar_radius() const {
    const QWidget* bar = ui().floatingToolbar;
    return bar == nullptr ? 4 : toolbar_radius(bar->height());
}

int Theme::_buffer_label_radius(const QLabel* label) const {
    if (label == nullptr) return 4;
    const int h = label->height();
    return buffer_label_radius(h, h <= 0 ? label->sizeHint() : QSize());
}

// The hover poll lays the overlays out every 120 ms while the pointer is in
// the band: a mask is only rebuilt when its widget's size changed.
void Theme::apply_mask(QWidget* widget, int radius, MaskedSize& last) {
    if (widget == nullptr) return;
    const QRect rect = widget->rect();
    if (rect.isNull()) return;
    if (last.widget == widget && last.size == rect.size()) return;
    widget->setMask(rounded_mask(rect, radius));
    last.widget = widget;
    last.size = rect.size();
}

void Theme::_update_toolbar_mask() { apply_mask(ui().floatingToolbar, _toolbar_radius(), masked_[ToolbarMask]); }

void Theme::_update_buffer_bar_mask() {
    QWidget* bar = ui().buffer_bar;
    if (bar != nullptr) apply_mask(bar, buffer_bar_radius(bar->rect().height()), masked_[BarMask]);
}

void Theme::_update_buffer_label_masks() {
    window::Ui& u = ui();
    apply_mask(u.buffer_time_left, _buffer_label_radius(u.buffer_time_left), masked_[LeftMask]);
    apply_mask(u.buffer_cache_label, _buffer_label_radius(u.buffer_cache_label), masked_[CacheMask]);
    apply_mask(u.buffer_time_right, _buffer_label_radius(u.buffer_time_right), masked_[RightMask]);
}

// ---- layout -----------------------------------------------------------------

void Theme::_layout_overlays() {
    window::Ui& u = ui();
    if (u.video_container == nullptr) return;
    ++layout_passes_;
    OverlayInput in;
    in.container = u.video_container->rect();
    if (u.floatingToolbar != nullptr) {
        // A small gap on each side; the toolbar gives way below that.
        _fit_toolbar(in.container.width() - TOOLBAR_SIDE_GAP);
        u.floatingToolbar->adjustSize();
        // Its styled border makes the hint taller than the toolbar's fixed
        // height; the toolbar keeps that height, and it is what is placed.
        in.toolbar_hint =
            u.floatingToolbar->sizeHint().boundedTo(u.floatingToolbar->maximumSize()).expandedTo(u.floatingToolbar->minimumSize());
        in.toolbar_height = u.floatingToolbar->height();
    }
    if (u.buffer_bar != nullptr) {
        in.has_bar = true;
        in.bar_height = u.buffer_bar->height();
        in.bar_visible = u.buffer_bar->isVisible();
        in.progress_percent = _buffer_progress_percent;
        in.fill_percent = _buffer_fill_percent;
        in.cache_fill_enabled = in.bar_visible && u.buffer_fill != nullptr ? services().lists()._cache_fill_enabled() : true;
        if (u.buffer_time_left != nullptr) in.left_hint = u.buffer_time_left->sizeHint();
        if (u.buffer_cache_label != nullptr) in.cache_hint = u.buffer_cache_label->sizeHint();
        if (u.buffer_time_right != nullptr) in.right_hint = u.buffer_time_right->sizeHint();
    }
    const OverlayPlacement place = place_overlays(in);

    if (place.toolbar) {
        u.floatingToolbar->move(*place.toolbar);
        _update_toolbar_mask();
    }
    if (place.bar) {
        u.buffer_bar->setGeometry(*place.bar);
        _update_buffer_bar_mask();
        _update_buffer_label_masks();
        if (place.progress_fill && u.buffer_progress_fill != nullptr) u.buffer_progress_fill->setGeometry(*place.progress_fill);
        if (place.cache_fill && u.buffer_fill != nullptr) {
            u.buffer_fill->setVisible(place.cache_fill_visible);
            u.buffer_fill->setGeometry(*place.cache_fill);
        }
        if (place.left) u.buffer_time_left->move(*place.left);
        if (place.right) u.buffer_time_right->move(*place.right);
        if (place.cache) u.buffer_cache_label->move(*place.cache);
    }
    if (u.video_loading_overlay != nullptr) {
        u.video_loading_overlay->setGeometry(in.container);
        if (u.video_loading_overlay->isVisible()) u.video_loading_overlay->raise();
    }
    _layout_epg_panel();
    _keep_subtitles_clear();
}

// Subtitles sit in the bottom margin where the toolbar and the buffer bar
// appear: while those are up, the subtitles move above them.
void Theme::_keep_subtitles_clear() {
    window::Ui& u = ui();
    player::MpvPlayer* player = u.videoWidget != nullptr ? u.videoWidget->player : nullptr;
    if (player == nullptr || u.video_container == nullptr) return;
    std::optional<int> top;
    for (QWidget* overlay : {static_cast<QWidget*>(u.floatingToolbar), static_cast<QWidget*>(u.buffer_bar)}) {
        if (overlay == nullptr || !overlay->isVisible()) continue;
        const int y = overlay->mapTo(u.video_container, QPoint(0, 0)).y();
        top = top ? std::min(*top, y) : y;
    }
    const int position = subtitle_position(u.video_container->height(), top);
    if (subtitle_player_ == player && subtitle_position_ == position) return;
    subtitle_player_ = player;
    subtitle_position_ = position;
    // Queued: this runs at every buffering change and overlay move, and a
    // player busy opening its stream or its video output would hold the
    // window until it answered.
    (void)player->command_async({QStringLiteral("set"), QStringLiteral("sub-pos"), QString::number(position)});
}

void Theme::_update_buffer_bar_visibility() {
    window::Ui& u = ui();
    BarState state;
    state.has_bar = u.buffer_bar != nullptr;
    state.multiview = view_mode_.multiview;
    state.pip = pip_active();
    state.placeholder = should_show_placeholder();
    state.buffering = _toolbar_buffering;
    state.hover = _buffer_hover_active;
    const std::array<QLabel*, 3> labels{u.buffer_time_left, u.buffer_cache_label, u.buffer_time_right};
    const auto hide_all = [&] {
        u.buffer_bar->hide();
        for (QLabel* label : labels)
            if (label != nullptr) label->hide();
    };
    switch (buffer_bar_visibility(state)) {
        case BarVisibility::Untouched:
            return;
        case BarVisibility::HiddenMultiview:
        case BarVisibility::HiddenIdle:
            hide_all();
            return;
        case BarVisibility::ShownPip:
            u.buffer_bar->show();
            u.buffer_bar->raise();
            for (QLabel* label : labels) {
                if (label == nullptr) continue;
                label->show();
                label->raise();
            }
            _layout_overlays();
            _update_buffer_info_labels();
            return;
        case BarVisibility::Shown:
            u.buffer_bar->setVisible(true);
            for (QLabel* label : labels) {
                if (label == nullptr) continue;
                label->setVisible(true);
                label->raise();
            }
            u.buffer_bar->raise();
            if (_buffer_hover_active) _show_toolbar_for_interaction(true);
            _layout_overlays();
            _update_buffer_info_labels();
            return;
        case BarVisibility::Hidden:
            hide_all();
            _layout_overlays();
            return;
    }
}

// ---- hover and auto-hide ------------------------------------------------------

void Theme::set_buffer_hovered(bool hovered) {
    if (_buffer_hover_active == hovered) return;
    _buffer_hover_active = hovered;
    _update_buffer_bar_visibility();
    _layout_overlays();
}

void Theme::_poll_hover_state() { _update_hover_state_from_global(QCursor::pos()); }

void Theme::_handle_global_mouse_move(QMouseEvent* event) {
    if (ui().video_container == nullptr || event == nullptr) return;
    _update_hover_state_from_global(event->globalPosition().toPoint());
}

void Theme::_handle_mouse_move_for_toolbar(QObject*, QMouseEvent* event) {
    if (ui().video_container == nullptr || event == nullptr) return;
    _update_hover_state_from_global(event->globalPosition().toPoint());
}

bool Theme::_hover_band_contains(const QPoint& local_point) const {
    const window::Ui& u = ui();
    if (u.video_container == nullptr || should_show_placeholder()) return false;
    const int toolbar_height = u.floatingToolbar != nullptr ? u.floatingToolbar->height() : 0;
    return hover_band_contains(u.video_container->rect(), local_point, toolbar_height, is_fullscreen(), hover_band_);
}

void Theme::_update_hover_state_from_global(const QPoint& global_point) {
    window::Ui& u = ui();
    if (u.video_container == nullptr) return;
    if (should_show_placeholder()) {
        if (_buffer_hover_active || _toolbar_hover_active) {
            _buffer_hover_active = false;
            _toolbar_hover_active = false;
            _update_buffer_bar_visibility();
            _update_floating_toolbar_visibility();
        }
        return;
    }
    const bool hover_active = _hover_band_contains(u.video_container->mapFromGlobal(global_point));
    if (hover_active != _buffer_hover_active) {
        _buffer_hover_active = hover_active;
        // The one visibility rule of the bar and its labels decides, so that
        // picture-in-picture keeps them shown and multi-view keeps them hidden
        // whatever the pointer does.
        _update_buffer_bar_visibility();
        _layout_overlays();
    }
    const bool fullscreen = is_fullscreen();
    if (hover_active) {
        _toolbar_hover_active = true;
        if (u.floatingToolbar != nullptr && show_floating_toolbar) {
            u.floatingToolbar->setVisible(true);
            _layout_overlays();
        }
        if (fullscreen && !_toolbar_buffering) _toolbar_autohide_timer->start(2200);
    } else {
        _toolbar_autohide_timer->stop();
        if (!_toolbar_buffering) {
            _toolbar_hover_active = false;
            _update_floating_toolbar_visibility();
        }
        if (_toolbar_buffering && fullscreen) _toolbar_autohide_timer->start(900);
    }
}

void Theme::_update_floating_toolbar_visibility() {
    QWidget* bar = ui().floatingToolbar;
    if (bar == nullptr) return;
    if (!show_floating_toolbar) {
        bar->hide();
        return;
    }
    if (pip_active()) {
        bar->show();
        bar->raise();
        _layout_overlays();
        return;
    }
    if (should_show_placeholder()) {
        bar->hide();
        return;
    }
    const bool should_show = _toolbar_hover_active || _buffer_hover_active;
    const bool was_hidden = bar->isHidden();
    bar->setVisible(should_show);
    if (should_show) bar->raise();
    // A toolbar that stays hidden needs no place: the idle pointer over the
    // video then costs no layout at every poll.
    if (should_show || !was_hidden) _layout_overlays();
}

void Theme::_maybe_hide_toolbar_fullscreen() {
    if (!is_fullscreen() || _toolbar_buffering) return;
    _toolbar_hover_active = false;
    _update_floating_toolbar_visibility();
}

void Theme::_show_toolbar_for_interaction(bool autohide) {
    _toolbar_hover_active = true;
    _update_floating_toolbar_visibility();
    if (is_fullscreen() && autohide && !_toolbar_buffering) _toolbar_autohide_timer->start(2200);
}

void Theme::start_toolbar_autohide(int ms) {
    _toolbar_autohide_timer->stop();
    _toolbar_autohide_timer->start(ms);
}

void Theme::show_toolbar_after_start() {
    QWidget* bar = ui().floatingToolbar;
    if (!show_floating_toolbar || bar == nullptr) return;
    _toolbar_hover_active = true;
    bar->show();
    bar->raise();
    start_toolbar_autohide(3000);
}

void Theme::reapply_floating_toolbar() {
    show_floating_toolbar = true;
    if (QAction* action = ui().showFloatingToolbarAction) {
        const QSignalBlocker block(action);
        action->setChecked(true);
    }
    _update_floating_toolbar_visibility();
}

// ---- buffer figures and labels ------------------------------------------------

void Theme::set_buffer_fill(double percent, bool buffering) {
    _buffer_fill_percent = percent;
    _toolbar_buffering = buffering;
}

void Theme::set_buffer_position(double pos, double duration) {
    _buffer_play_pos = pos;
    _buffer_duration = duration;
    _buffer_progress_percent =
        _buffer_duration > 0 ? std::clamp(_buffer_play_pos / _buffer_duration * 100.0, 0.0, 100.0) : 0.0;
    _update_buffer_info_labels();
}

void Theme::_update_buffer_info_labels() {
    window::Ui& u = ui();
    if (u.buffer_time_left == nullptr && u.buffer_cache_label == nullptr && u.buffer_time_right == nullptr) return;
    BufferLabelTemplates templates;
    templates.cache = tr("Cache: {n}s");
    templates.no_cache = tr("Cache: --");
    templates.live = tr("Live");
    const BufferLabelTexts texts =
        buffer_label_texts(_buffer_play_pos, _buffer_duration, _buffer_cache_seconds, templates, _buffer_live);
    // The buffer poll calls this twice a second, playing or not: labels
    // whose texts and sizes stay the same need no masks or placement.
    bool changed = false;
    const auto put = [&changed](QLabel* label, const QString& text) {
        // A restyle changes the size a text needs without changing the text.
        if (label == nullptr || (label->text() == text && label->size() == label->sizeHint())) return;
        label->setText(text);
        label->adjustSize();
        changed = true;
    };
    put(u.buffer_time_left, texts.left);
    put(u.buffer_cache_label, texts.cache);
    put(u.buffer_time_right, texts.right);
    if (!changed) return;
    _update_buffer_label_masks();
    _layout_overlays();
}

}  // namespace theme
