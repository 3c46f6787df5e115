#include "theme/theme.h"

#include "window/ui.h"

#include <QAction>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace theme {

Theme::Theme(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    const Json& stored = core::member(config(), "theme");
    current_theme_ = stored.is_null() ? QStringLiteral("light") : core::to_qstring(stored);

    _hover_poll_timer = new QTimer(this);
    _hover_poll_timer->setInterval(120);
    connect(_hover_poll_timer, &QTimer::timeout, this, &Theme::_poll_hover_state);

    _toolbar_autohide_timer = new QTimer(this);
    _toolbar_autohide_timer->setSingleShot(true);
    connect(_toolbar_autohide_timer, &QTimer::timeout, this, &Theme::_maybe_hide_toolbar_fullscreen);
}

void Theme::start() { _hover_poll_timer->start(); }

void Theme::_poll_hover_state() {}                                           // stand-in
void Theme::_maybe_hide_toolbar_fullscreen() {}                              // stand-in
void Theme::_init_floating_toolbar() {}                                      // stand-in
void Theme::_apply_epg_theme() {}                                            // stand-in
void Theme::_layout_overlays() {}                                            // stand-in
void Theme::_update_buffer_bar_visibility() {}                               // stand-in
void Theme::_update_buffer_info_labels() {}                                  // stand-in
void Theme::_apply_buffer_bar_theme() {}                                     // stand-in
void Theme::_apply_buffer_label_theme() {}                                   // stand-in
void Theme::_update_floating_toolbar_visibility() {}                         // stand-in
void Theme::_update_play_button_icon(std::optional<bool>, std::optional<bool>) {}  // stand-in
void Theme::_show_toolbar_for_interaction(bool) {}                           // stand-in
void Theme::_update_toolbar_volume(double) {}                                // stand-in
QIcon Theme::_tint_icon(const QIcon& icon, const QString&, const QSize&) { return icon; }  // stand-in
void Theme::show_toolbar_after_start() {}                                    // stand-in
void Theme::_update_mute_button(bool) {}                                     // stand-in
std::map<QString, QString> Theme::_get_epg_theme_colors() const { return {}; }  // stand-in
std::map<QString, QString> Theme::_palette() const { return {}; }               // stand-in
QString Theme::_progress_bar_stylesheet() const { return {}; }                  // stand-in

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

void Theme::reapply_floating_toolbar() {
    show_floating_toolbar = true;
    if (QAction* action = ui().showFloatingToolbarAction) {
        const QSignalBlocker block(action);
        action->setChecked(true);
    }
    _update_floating_toolbar_visibility();
}

// The guide panel keeps its place at the right of the video until the
// overlay layout exists.
void Theme::_layout_epg_panel() {  // stand-in
    QWidget* panel = ui().epgPanel;
    QWidget* container = ui().video_container;
    if (panel == nullptr || container == nullptr) return;
    const int w = std::max(260, int(container->width() * 0.28));
    const int h = std::max(200, container->height() - 30);
    panel->setGeometry(container->width() - w - 14, 14, w, h);
}

// The least of the theme: readable menus over the black panels, one light
// and one dark face.
void Theme::apply_theme_palette() {  // stand-in
    const bool dark = current_theme_ == QStringLiteral("dark");
    const QString panel = dark ? QStringLiteral("#1f2329") : QStringLiteral("#f3f4f6");
    const QString text = dark ? QStringLiteral("#e6e8eb") : QStringLiteral("#1b1f24");
    const QString accent = QStringLiteral("#2d6cdf");
    window_widget()->setStyleSheet(
        QStringLiteral("QMenuBar { background: %1; color: %2; }"
                       "QMenuBar::item:selected { background: %3; color: white; }"
                       "QMenu { background: %1; color: %2; }"
                       "QMenu::item:selected { background: %3; color: white; }"
                       "#videoContainer, #videoPage, #rightContainer, #videoStack { background: black; }")
            .arg(panel, text, accent));
}

void Theme::set_theme(const QString& theme) {  // stand-in
    const QString chosen = theme == QStringLiteral("dark") ? QStringLiteral("dark") : QStringLiteral("light");
    current_theme_ = chosen;
    _update_config_value("theme", core::js(chosen));
    if (ui().lightModeAction != nullptr && ui().darkModeAction != nullptr) {
        ui().lightModeAction->setChecked(chosen == QStringLiteral("light"));
        ui().darkModeAction->setChecked(chosen == QStringLiteral("dark"));
    }
    apply_theme_palette();
}

}  // namespace theme
