// Overlays, floating toolbar and theme: the light and dark palettes and the
// application style sheet, the floating toolbar over the video with its
// icons and the player state it mirrors, the buffer bar's look and labels,
// the rounded masks and hand-made layout of every overlay, the hover band and
// auto-hide, and the guide panel's colours and place. A child of the main
// window; GUI thread.
#pragma once

#include "theme/overlay_geometry.h"
#include "theme/palette.h"
#include "area/area.h"
#include "area/view_mode.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

class QEvent;
class QLabel;
class QLayout;
class QMenu;
class QMouseEvent;
class QPushButton;
class QTimer;
class QWidget;

namespace theme {

// The room left beside the floating toolbar inside the video area (both
// sides together).
inline constexpr int TOOLBAR_SIDE_GAP = 16;

class Theme : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Theme(window::WindowServices& services, QObject* parent);

    // ---- theme -------------------------------------------------------------
    void set_theme(const QString& theme);
    void apply_theme_palette();
    QString _progress_bar_stylesheet() const;
    const QString& current_theme() const { return current_theme_; }
    // Empty until the first theme is applied: read with defaults.
    const Palette& palette() const { return _palette; }

Q_SIGNALS:
    // A theme was applied: the palette, the application style sheet (or the
    // first step of its switch), the toolbar, the buffer bar and the guide
    // panel have taken it; widgets that style themselves follow `palette`.
    void paletteChanged(const theme::Palette& palette);
    // The application style sheet of the theme applied is on: at once for
    // the first sheet (before the guide panel takes the theme), at the end
    // of its steps for a switch. What sizes itself by the sheet follows.
    void styleSheetApplied();

public:
    std::array<int, 3> _hex_to_rgb(const QString& color) const { return hex_to_rgb(color); }
    QIcon _tint_icon(const QIcon& icon, const QString& color, const QSize& size) const;

    // ---- guide panel ----------------------------------------------------------
    EpgColours _get_epg_theme_colors() const { return epg_theme_colors(current_theme_); }
    void _apply_epg_theme();
    void _restyle_epg_items();
    // Gives guide panel rows (the current programme's or another's) the
    // colours of the theme applied; the guide hands the rows it built but
    // has not put on the list yet.
    void restyle_epg_rows(const std::vector<QWidget*>& rows);
    void _layout_epg_panel();

    // ---- floating toolbar -----------------------------------------------------
    void _init_floating_toolbar();
    void _position_floating_toolbar() { _layout_overlays(); }
    void _update_play_button_icon(std::optional<bool> paused = std::nullopt, std::optional<bool> playing = std::nullopt);
    void _sync_toolbar_state_from_player();
    void _update_toolbar_volume(double value);
    // The mute button follows the player (its signals blocked).
    void _update_mute_button(bool muted);
    void _apply_toolbar_theme();
    void _apply_buffer_bar_theme();
    void _apply_buffer_label_theme();
    QSize toolbar_icon_size() const { return toolbar_icon_size_; }
    const QIcon& toolbar_stop_icon() const { return toolbar_stop_icon_; }
    const QIcon& toolbar_record_icon() const { return toolbar_record_icon_; }
    // "muted" and "normal"; an empty icon for a missing entry.
    QIcon toolbar_mute_icon(bool muted) const;
    // Fits the toolbar into `available` pixels of width (see toolbar_fit.cpp);
    // does nothing while the width is the one it last fitted.
    void _fit_toolbar(int available);
    // The controls the toolbar has given up for lack of width, in the order
    // it gave them up; each is reached through the "more" button's menu.
    QList<QPushButton*> toolbar_overflow() const;
    // The "more" button's menu, built anew on every click.
    void _show_toolbar_overflow_menu();
    void _tint_more_button();

    // ---- masks ------------------------------------------------------------------
    int _toolbar_radius() const;
    int _buffer_label_radius(const QLabel* label) const;
    void _update_toolbar_mask();
    void _update_buffer_bar_mask();
    void _update_buffer_label_masks();

    // ---- layout, visibility, hover ---------------------------------------------
    void _layout_overlays();
    // Moves the subtitles of the main player above the overlays while they are up.
    void _keep_subtitles_clear();
    void _update_buffer_bar_visibility();
    void _update_floating_toolbar_visibility();
    void _poll_hover_state();
    void _handle_global_mouse_move(QMouseEvent* event);
    void _handle_mouse_move_for_toolbar(QObject* obj, QMouseEvent* event);
    void _update_hover_state_from_global(const QPoint& global_point);
    bool _hover_band_contains(const QPoint& local_point) const;
    void _maybe_hide_toolbar_fullscreen();
    void _show_toolbar_for_interaction(bool autohide = true);
    // The hover flags, set or cleared directly by playback, fullscreen,
    // picture-in-picture and multi-view before they re-apply the rules.
    bool toolbar_hover_active() const { return _toolbar_hover_active; }
    void set_toolbar_hover_active(bool active) { _toolbar_hover_active = active; }
    bool buffer_hover_active() const { return _buffer_hover_active; }
    void set_buffer_hover_active(bool active) { _buffer_hover_active = active; }
    // The pointer came onto the buffer bar or left the video area: the bar
    // follows its rule and the overlays are laid out again (nothing when the
    // flag is already so).
    void set_buffer_hovered(bool hovered);
    // Starts the single-shot auto-hide over with `ms`.
    void start_toolbar_autohide(int ms);
    void _update_buffer_info_labels();

    // The floating toolbar shows for a moment when playback starts.
    void show_toolbar_after_start();
    // The buffer bar's figures, set by playback and the buffer poll.
    void set_buffer_fill(double percent, bool buffering);
    void set_buffer_position(double pos, double duration);
    void set_buffer_progress(double percent) { _buffer_progress_percent = percent; }
    void set_buffer_cache_seconds(std::optional<double> seconds) { _buffer_cache_seconds = seconds; }
    void set_buffer_live(bool live) { _buffer_live = live; }
    bool toolbar_buffering() const { return _toolbar_buffering; }
    void reapply_floating_toolbar();
    // Starts the hover polling once the window is built.
    void start();
    // The floating toolbar, null until built.
    QWidget* floating_toolbar() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Follows the view mode: fullscreen entered or left drops the hover and
    // puts the toolbar and the bar under their rules again; picture-in-picture
    // entered keeps both up over the empty video area.
    void on_view_mode_changed(const window::ViewMode& mode);
    // Follow the multi-view grid: shown with the toolbar over it, or left
    // with the main view back (`playing` a stream resumed from it or
    // nothing). The toolbar and the bar take their rules again, and the
    // overlays are laid out once the grid's change has settled.
    void on_grid_shown();
    void on_grid_left(bool playing);
    // Follows the video back from the small window: the buffer bar under the
    // same rule as before it, the overlays laid out, the toolbar shown a while.
    void on_pip_video_restored();
    // Follows a confirmed start of the main player: the play button shows
    // pause, and outside fullscreen and multi-view the toolbar shows a while.
    void on_playback_started();
    // Follows a failed or stopped main player: the play button shows play.
    void on_playback_ended() { _update_play_button_icon(true, false); }
    // Follows the toolbar's pause or resume of the player it acts on: the
    // play button shows the state the player took.
    void on_pause_toggled(bool paused) { _update_play_button_icon(paused, true); }
    // Follows the main player's pause and play: the play button shows it.
    void on_pause_state_changed(bool paused, bool playing) { _update_play_button_icon(paused, playing); }
    // Follows the main player's cache: the buffer bar shows `fill` (0 to
    // 100), and while the player waits for it the toolbar shows outside
    // fullscreen.
    void on_buffer_state_changed(double fill, bool paused_for_cache);

private:
    TAVRIN_AREA_TESTS;

    // One overlay's mask, rebuilt only when its size changed.
    struct MaskedSize {
        QPointer<QWidget> widget;
        QSize size;
    };
    void apply_mask(QWidget* widget, int radius, MaskedSize& last);
    void keep_overlays_on_top();
    bool should_show_placeholder() const;
    bool pip_active() const { return view_mode_.pip; }
    bool is_fullscreen() const { return view_mode_.fullscreen; }

    window::ViewMode view_mode_;
    QString current_theme_ = QStringLiteral("light");
    Palette _palette;
    // A switch of the application style sheet in progress: its steps each
    // take a turn of their own, with these windows' painting and layout held
    // until the new sheet is on.
    static constexpr int SHEET_STEP_PAUSE_MS = 10;
    quint64 _sheet_generation = 0;
    bool _sheet_switching = false;
    struct HeldWindow {
        QPointer<QWidget> window;
        std::vector<QPointer<QLayout>> layouts;
    };
    std::vector<HeldWindow> _sheet_held_windows;
    void _switch_application_sheet(const QString& sheet);
    void _release_held_windows();

    QSize toolbar_icon_size_{18, 18};
    std::map<QString, QIcon> _toolbar_base_icons;
    QIcon toolbar_play_icon_, toolbar_pause_icon_, toolbar_stop_icon_, toolbar_record_icon_;
    std::map<QString, QIcon> toolbar_mute_icons_;

    bool show_floating_toolbar = true;
    bool _toolbar_hover_active = false;
    bool _buffer_hover_active = false;
    bool _toolbar_buffering = false;
    HoverBand hover_band_;
    double _buffer_fill_percent = 0.0;
    double _buffer_progress_percent = 0.0;
    double _buffer_play_pos = 0.0;
    double _buffer_duration = 0.0;
    std::optional<double> _buffer_cache_seconds;
    bool _buffer_live = false;
    QTimer* _hover_poll_timer = nullptr;
    QTimer* _toolbar_autohide_timer = nullptr;

    int toolbar_fitted_width_ = -1;  // the width the toolbar was last fitted to
    bool narrowest_toolbar_set_ = false;  // the video area's minimum width follows the narrowest toolbar
    // The subtitle position last sent, and to which player.
    const void* subtitle_player_ = nullptr;
    int subtitle_position_ = 100;
    QPointer<QMenu> toolbar_overflow_menu_;
    std::array<MaskedSize, 5> masked_;  // toolbar, bar, left, cache, right
    // Layout passes so far: idle hovering must not add to it.
    int layout_passes_ = 0;
    bool restack_queued_ = false;
};

}  // namespace theme
