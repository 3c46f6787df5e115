// Overlays, floating toolbar and theme: the floating toolbar and the buffer
// bar over the video, their hover and auto-hide behaviour, the light and
// dark palettes and the stylesheet. A child of the main window; GUI thread.
// Not built yet: its members are neutral stand-ins, and the theme applies
// only the least stylesheet that keeps menus readable.
#pragma once

#include "window/area.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QSize>
#include <QString>

#include <map>
#include <optional>

class QTimer;

namespace theme {

class Theme : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Theme(window::WindowServices& services, QObject* parent);

    void _poll_hover_state();
    void _maybe_hide_toolbar_fullscreen();
    void _init_floating_toolbar();
    void apply_theme_palette();
    void _apply_epg_theme();
    void _layout_epg_panel();
    void _layout_overlays();
    void _update_buffer_bar_visibility();
    void _update_buffer_info_labels();
    void _apply_buffer_bar_theme();
    void _apply_buffer_label_theme();
    void set_theme(const QString& theme);
    void _update_floating_toolbar_visibility();
    void _update_play_button_icon(std::optional<bool> paused, std::optional<bool> playing);
    void _show_toolbar_for_interaction(bool autohide);
    void _update_toolbar_volume(double value);
    QIcon _tint_icon(const QIcon& icon, const QString& color, const QSize& size);
    std::map<QString, QString> _get_epg_theme_colors() const;  // stand-in
    std::map<QString, QString> _palette() const;               // stand-in
    QString _progress_bar_stylesheet() const;                  // stand-in
    // The floating toolbar shows for a moment when playback starts.
    void show_toolbar_after_start();
    // The buffer bar's figures, set by playback.
    void set_buffer_fill(double percent, bool buffering);
    void set_buffer_position(double pos, double duration);
    // The toolbar's mute button follows the player.
    void _update_mute_button(bool muted);
    void reapply_floating_toolbar();
    // Starts the hover polling once the window is built.
    void start();

    const QString& current_theme() const { return current_theme_; }

private:
    TAVRIN_AREA_TESTS;

    QString current_theme_ = QStringLiteral("light");
    bool show_floating_toolbar = true;
    double _buffer_fill_percent = 0.0;
    double _buffer_progress_percent = 0.0;
    double _buffer_play_pos = 0.0;
    double _buffer_duration = 0.0;
    bool _toolbar_buffering = false;
    int _buffer_hover_threshold = 220;
    int _buffer_hover_windowed_extra = 60;
    QSize toolbar_icon_size{18, 18};
    QTimer* _hover_poll_timer = nullptr;
    QTimer* _toolbar_autohide_timer = nullptr;
};

}  // namespace theme
