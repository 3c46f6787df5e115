// The theme in force, the application style sheet, the guide panel's look
// and place, and keeping the overlays above the video.
#include "theme/theme.h"

#include "app_base/folders.h"
#include "area/recording_indicator.h"
#include "area/ui.h"
#include "area/video_state.h"
#include "player/mpv_widget.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace theme {

Theme::Theme(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    // Taken as stored; set_theme makes it "light" or "dark" at the end of
    // the window's construction.
    current_theme_ = settings().general().theme;

    _hover_poll_timer = new QTimer(this);
    _hover_poll_timer->setInterval(120);
    connect(_hover_poll_timer, &QTimer::timeout, this, &Theme::_poll_hover_state);

    _toolbar_autohide_timer = new QTimer(this);
    _toolbar_autohide_timer->setSingleShot(true);
    connect(_toolbar_autohide_timer, &QTimer::timeout, this, &Theme::_maybe_hide_toolbar_fullscreen);
}

QWidget* Theme::floating_toolbar() const { return ui().floatingToolbar; }

void Theme::start() {
    _hover_poll_timer->start();
    // The video embeds by window id: a video widget made, moved back or
    // shown again lands above the overlays, which are raised again then.
    if (QWidget* container = ui().video_container) {
        container->installEventFilter(this);
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->installEventFilter(this);
    }
}

// ---- theme ------------------------------------------------------------------

void Theme::set_theme(const QString& theme) {
    const QString chosen = normalized_theme(theme);
    current_theme_ = chosen;
    _update_config_value("theme", core::js(chosen));
    window::Ui& u = ui();
    if (u.lightModeAction != nullptr && u.darkModeAction != nullptr) {
        u.lightModeAction->setChecked(chosen == QStringLiteral("light"));
        u.darkModeAction->setChecked(chosen == QStringLiteral("dark"));
    }
    apply_theme_palette();
    _apply_epg_theme();
    Q_EMIT paletteChanged(_palette);
}

void Theme::apply_theme_palette() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr) return;
    _palette = palette_for(current_theme_);
    // The palette reaches what the style draws itself (scroll bars, check
    // boxes, tabs); the style sheet does the rest.
    QApplication::setPalette(application_palette(_palette));
    const QString sheet = application_stylesheet(current_theme_, _palette, app::get_resource_path(QStringLiteral("icons")));
    // A switch under way may be between its steps, with no sheet on: the
    // next theme takes the rest of its course.
    const bool switching = _sheet_switching || (!app->styleSheet().isEmpty() && app->styleSheet() != sheet);
    if (!switching) {
        // The first sheet (or the same again): one pass, at once.
        ++_sheet_generation;
        if (app->styleSheet() != sheet) {
            app->setStyleSheet(sheet);
        } else {
            // Already on: a window made since takes it now rather than when
            // it is first shown, as it would from a sheet put on.
            for (QWidget* window : QApplication::topLevelWidgets()) window->ensurePolished();
        }
        _release_held_windows();
    }
    _apply_toolbar_theme();
    _apply_buffer_bar_theme();
    _apply_buffer_label_theme();
    if (switching) {
        _switch_application_sheet(sheet);
    } else {
        Q_EMIT styleSheetApplied();
    }
}

// Qt applies a sheet put over another by walking, for every widget it styled,
// all that widget's descendants again: each widget is polished once per
// ancestor (about seven times each in the main window). Taken off first and
// then put on, the sheet reaches each widget once per step; each step is a
// pass over every widget (10 ms and more with a large list shown), so each
// takes a turn of its own, and a step waits a little for the timers due
// meanwhile (a zero timer would fire ahead of them, and two steps would hold
// the thread as one). The visible windows do not paint meanwhile, and their
// own layouts wait: between the steps the bare style has other sizes (the
// menu bar's among them), and the window laid out for them would move and
// resize every native window under it twice, each with its own round of
// exposes and paints. Laid out once the new sheet is on, nothing moves if
// its sizes are those of the old.
void Theme::_switch_application_sheet(const QString& sheet) {
    const quint64 generation = ++_sheet_generation;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->updatesEnabled()) continue;
        window->setUpdatesEnabled(false);
        HeldWindow held{window, {}};
        for (QLayout* layout : window->findChildren<QLayout*>()) {
            if (!layout->isEnabled()) continue;
            layout->setEnabled(false);
            held.layouts.emplace_back(layout);
        }
        _sheet_held_windows.push_back(std::move(held));
    }
    _sheet_switching = true;
    // Another theme applied meanwhile starts a generation of its own.
    const auto step = [this, generation](auto f) {
        QTimer::singleShot(SHEET_STEP_PAUSE_MS, this, [this, generation, f] {
            if (generation == _sheet_generation) f();
        });
    };
    const auto put_on = [this, step, sheet] {
        qApp->setStyleSheet(sheet);
        step([this] {
            _sheet_switching = false;
            _release_held_windows();
            Q_EMIT styleSheetApplied();
        });
    };
    if (qApp->styleSheet().isEmpty()) {
        step(put_on);  // the switch this one overtook took the old sheet off
        return;
    }
    step([step, put_on] {
        qApp->setStyleSheet(QString());
        step(put_on);
    });
}

void Theme::_release_held_windows() {
    std::vector<HeldWindow> held = std::move(_sheet_held_windows);
    _sheet_held_windows.clear();
    for (const HeldWindow& h : held) {
        for (const QPointer<QLayout>& layout : h.layouts)
            if (layout != nullptr) layout->setEnabled(true);
        // Outer layouts first: what they resize lays itself out on the way.
        for (const QPointer<QLayout>& layout : h.layouts)
            if (layout != nullptr) layout->activate();
        if (h.window == nullptr) continue;
        h.window->setUpdatesEnabled(true);
        // A repaint the window had asked for before it was held (the menu
        // bar's, as the menu that chose the theme closed) came while it was
        // held and painted nothing; Qt then takes what is marked since,
        // this whole window included, as already asked for, and the window
        // would show the old theme and the closed menu until the next
        // click. Asked for here again, it paints on the next turn.
        QCoreApplication::postEvent(h.window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

QString Theme::_progress_bar_stylesheet() const { return progress_bar_stylesheet(current_theme_, _palette); }

QIcon Theme::_tint_icon(const QIcon& icon, const QString& color, const QSize& size) const {
    return tint_icon(icon, color, size);
}

// ---- guide panel ----------------------------------------------------------------

void Theme::_apply_epg_theme() {
    window::Ui& u = ui();
    const EpgPanelStyle style = epg_panel_style(_get_epg_theme_colors());
    if (u.epgPanel != nullptr) u.epgPanel->setStyleSheet(style.panel);
    if (u.epgTitle != nullptr) u.epgTitle->setStyleSheet(style.title);
    if (u.epgList != nullptr) u.epgList->setStyleSheet(style.list);
    if (u.epgStatus != nullptr) u.epgStatus->setStyleSheet(style.status);
    if (u.epgLogo != nullptr) u.epgLogo->setStyleSheet(style.logo);
    if (u.epgPanel != nullptr) {
        for (QPushButton* button : u.epgPanel->findChildren<QPushButton*>()) {
            if (button->text() != QStringLiteral("X")) continue;
            button->setStyleSheet(style.close_button);
            button->update();
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(u.epgPanel), static_cast<QWidget*>(u.epgTitle),
                       static_cast<QWidget*>(u.epgStatus), static_cast<QWidget*>(u.epgList), static_cast<QWidget*>(u.epgLogo)}) {
        if (w != nullptr) w->update();
    }
    _restyle_epg_items();
}

void Theme::_restyle_epg_items() {
    QListWidget* list = ui().epgList;
    if (list == nullptr) return;
    std::vector<QWidget*> rows;
    for (int i = 0; i < list->count(); ++i)
        if (QWidget* row = list->itemWidget(list->item(i))) rows.push_back(row);
    restyle_epg_rows(rows);
    list->update();
    list->viewport()->update();
}

void Theme::restyle_epg_rows(const std::vector<QWidget*>& rows) {
    const EpgColours colours = _get_epg_theme_colors();
    const EpgRowStyle current = epg_row_style(colours, true);
    const EpgRowStyle other = epg_row_style(colours, false);
    for (QWidget* row : rows) {
        const EpgRowStyle& style = row->objectName() == QStringLiteral("epg_current_item") ? current : other;
        row->setStyleSheet(style.row);
        const QList<QLabel*> labels = row->findChildren<QLabel*>();
        for (qsizetype n = 0; n < labels.size(); ++n) {
            if (n < 3) labels[n]->setStyleSheet(style.labels[std::size_t(n)]);
            labels[n]->update();
        }
        row->update();
    }
}

void Theme::_layout_epg_panel() {
    window::Ui& u = ui();
    if (u.epgPanel == nullptr || u.video_container == nullptr) return;
    const QRect geometry = epg_panel_geometry(u.video_container->rect());
    u.epgPanel->setGeometry(geometry);
    if (u.epgTitle != nullptr) {
        const std::optional<int> logo =
            u.epgLogo != nullptr && u.epgLogo->isVisible() ? std::optional<int>(u.epgLogo->width()) : std::nullopt;
        const std::optional<int> close = u.epgCloseButton != nullptr ? std::optional<int>(u.epgCloseButton->width()) : std::nullopt;
        u.epgTitle->setMaximumWidth(epg_title_max_width(geometry.width(), logo, close));
    }
    if (u.epgPanel->isVisible()) u.epgPanel->raise();
}

// ---- stacking -------------------------------------------------------------------

bool Theme::eventFilter(QObject* watched, QEvent* event) {
    QWidget* container = ui().video_container;
    const QEvent::Type type = event->type();
    // The video area and the video in it (not while the video sits in the
    // picture-in-picture window) carry the overlays: resized, they are laid
    // out again.
    if (type == QEvent::Resize && (watched == container || (watched == ui().videoWidget && !view_mode_.pip)))
        _layout_overlays();
    if (watched == container && type == QEvent::ChildAdded) {
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (child != nullptr) child->installEventFilter(this);
        if (child != nullptr) keep_overlays_on_top();
    } else if (watched != container && (type == QEvent::Show || type == QEvent::WinIdChange || type == QEvent::ParentChange)) {
        auto* child = qobject_cast<QWidget*>(watched);
        const window::Ui& u = ui();
        const bool overlay = child == u.floatingToolbar || child == u.buffer_bar || child == u.buffer_time_left ||
                             child == u.buffer_cache_label || child == u.buffer_time_right || child == u.epgPanel ||
                             child == u.video_loading_overlay;
        if (child != nullptr && !overlay && child->parentWidget() == container) keep_overlays_on_top();
    }
    return QObject::eventFilter(watched, event);
}

// Queued: the new widget gets its native window after the event that told.
// The order is the overlays' own: the loading overlay covers the others.
void Theme::keep_overlays_on_top() {
    if (restack_queued_) return;
    restack_queued_ = true;
    QTimer::singleShot(0, this, [this] {
        restack_queued_ = false;
        window::Ui& u = ui();
        for (QWidget* w : {static_cast<QWidget*>(u.floatingToolbar), static_cast<QWidget*>(u.buffer_time_left),
                           static_cast<QWidget*>(u.buffer_cache_label), static_cast<QWidget*>(u.buffer_time_right),
                           u.buffer_bar, static_cast<QWidget*>(u.recordIndicator), u.epgPanel,
                           static_cast<QWidget*>(u.video_loading_overlay)}) {
            // Hidden ones too: they are shown later without being raised.
            if (w != nullptr && w->parentWidget() == u.video_container) w->raise();
        }
    });
}

// ---- what other areas know -------------------------------------------------

bool Theme::should_show_placeholder() const { return window::placeholder_due(ui().videoWidget, view_mode_.multiview); }

void Theme::on_playback_started() {
    _update_play_button_icon(false, true);
    if (view_mode_.fullscreen || view_mode_.multiview) return;
    show_toolbar_after_start();
    _layout_overlays();
}

void Theme::on_buffer_state_changed(double fill, bool paused_for_cache) {
    set_buffer_fill(fill, paused_for_cache);
    _update_buffer_bar_visibility();
    if (paused_for_cache && !view_mode_.fullscreen) _show_toolbar_for_interaction(false);
    if (!paused_for_cache) _maybe_hide_toolbar_fullscreen();
    _layout_overlays();
    _update_buffer_info_labels();
}

void Theme::on_view_mode_changed(const window::ViewMode& mode) {
    const window::ViewMode before = std::exchange(view_mode_, mode);
    if (mode.fullscreen != before.fullscreen) {
        _toolbar_hover_active = false;
        _buffer_hover_active = false;
        _update_floating_toolbar_visibility();
        _update_buffer_bar_visibility();
        _layout_overlays();
    }
    if (mode.pip && !before.pip) {
        _toolbar_hover_active = true;
        if (QWidget* toolbar = ui().floatingToolbar) {
            toolbar->show();
            toolbar->raise();
        }
        // The bar's one visibility rule shows it with its three labels while
        // the small window plays, whatever the pointer does, and lays them out.
        _update_buffer_bar_visibility();
        _layout_overlays();
    }
}

void Theme::on_grid_shown() {
    if (ui().floatingToolbar == nullptr) return;
    const QPointer<Theme> self(this);
    QTimer::singleShot(50, this, [self] {
        if (self) self->_layout_overlays();
    });
}

void Theme::on_grid_left(bool playing) {
    if (playing) {
        if (QWidget* toolbar = ui().floatingToolbar) {
            _toolbar_hover_active = true;
            toolbar->show();
            toolbar->raise();
        }
        _update_buffer_bar_visibility();
        _update_buffer_info_labels();
        // Shown a while over the resumed stream, then under the usual rule.
        if (!view_mode_.fullscreen) {
            const QPointer<Theme> self(this);
            QTimer::singleShot(3000, this, [self] {
                if (!self) return;
                self->_toolbar_hover_active = false;
                self->_update_floating_toolbar_visibility();
            });
        }
    } else {
        _update_floating_toolbar_visibility();
        _update_buffer_bar_visibility();
    }
    const QPointer<Theme> self(this);
    QTimer::singleShot(50, this, [self] {
        if (self) self->_layout_overlays();
    });
}

void Theme::on_pip_video_restored() {
    _update_buffer_bar_visibility();
    _layout_overlays();
    if (QWidget* toolbar = floating_toolbar()) {
        set_toolbar_hover_active(true);
        toolbar->show();
        toolbar->raise();
        _layout_overlays();
        start_toolbar_autohide(3000);
    }
}

}  // namespace theme
