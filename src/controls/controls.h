// Player controls: the floating toolbar's transport, record, volume and
// mute, the buffer poll and seeking from the buffer bar, screenshots, track
// labels, track selection with its on-screen messages, the track menus and
// the toolbar's drop-ups, the deinterlace and extrastereo switches, and the
// window's application-wide event filter for the video area. A child of the
// main window; GUI thread. Nothing here owns a player: every call takes the
// player of the main video widget (or the active multi-view cell's) anew.
#pragma once

#include "controls/buffer_state.h"
#include "area/area.h"
#include "area/view_mode.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QEvent;
class QMenu;
class QPushButton;
class QTimer;

namespace player {
class MPVWidget;
class MpvPlayer;
}  // namespace player

namespace controls {

class Controls : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Controls(window::WindowServices& services, QObject* parent);

    // Starts the buffer polling once the window is built.
    void start();

    // ---- transport and record button ----
    void _toolbar_toggle_play_pause();
    void _toolbar_stop();
    void _toolbar_toggle_record();
    void _update_record_button_icon();
    void restart_current_playback();
    // Frame steps and relative seeks on the main player, for the Play menus
    // and the keys.
    void _menu_frame_step();
    void _menu_frame_back_step();
    void _menu_seek(double seconds);

    // ---- volume and mute (volume scale 0..200, steps of +5 or -5) ----
    void _adjust_volume(int delta);
    void _toolbar_volume_changed(int value);
    void _show_volume_osd(double value);
    void _adjust_volume_direct(double delta);
    void _toolbar_toggle_mute();
    void _set_muted(bool muted);
    void _toggle_mute();
    void _update_mute_button(bool muted);

    // ---- buffer bar ----
    void _poll_buffer_info();
    bool _buffer_bar_can_seek() const;
    void _buffer_bar_seek_at_ratio(double ratio);
    // The six buffer figures the bar is drawn from.
    const BufferState& buffer_state() const { return buffer_; }

    // ---- screenshots ----
    void _toolbar_screenshot();

    // ---- track labels, selection and messages ----
    QString _track_number_label(const QString& kind, const QString& track_id) const;
    QString _format_track_label(const QVariantMap& track, const QString& kind) const;
    // `track_id`: a track's id (a whole number, or its text), or "no" to
    // switch the type off.
    void _set_video_track(const QVariant& track_id);
    void _set_audio_track(const QVariant& track_id);
    void _set_subtitle_track(const QVariant& track_id);
    void _show_video_osd(player::MpvPlayer* player);
    void _show_audio_osd(player::MpvPlayer* player);
    void _show_subtitle_osd(player::MpvPlayer* player, const std::optional<QString>& label = std::nullopt);
    void _cycle_subtitles(int direction = 1);

    // ---- track menus and drop-ups ----
    // A new "Track" submenu of the main player's tracks of `track_type`
    // ("video", "audio", "sub") as one exclusive choice; `on_select` gets the
    // chosen track's id as the track list gives it, or "no" for the off entry. The menu's parent is the
    // window and its entries are its own: the caller deletes the menu once
    // the menu that holds it goes.
    QMenu* _build_track_menu(const QString& title, const QString& track_type, const QString& current_id,
                             const std::function<void(const QVariant&)>& on_select, bool include_disable = false,
                             bool scrollable = false, const QString& label_kind = {},
                             bool allow_single_toggle = true);
    static QString _format_menu_label(const QString& title, const QString& shortcut = {});
    // Runs `menu` just above `button`, fitted into the button's screen;
    // returns once the menu has closed (the chosen entry has run).
    void _exec_dropup_menu(QPushButton* button, QMenu* menu, std::optional<int> gap_override = std::nullopt);
    void _toolbar_cycle_subtitle();
    void _toolbar_cycle_audio();

    // ---- deinterlace and extrastereo ----
    bool _is_deinterlace_enabled();
    void _toggle_deinterlace(bool enabled);
    void _apply_deinterlace(bool enabled);
    // Sets one player's deinterlacing; false (with a debug line) when refused.
    static bool _apply_deinterlace_to(player::MpvPlayer* player, bool enabled);
    bool _is_extrastereo_active();
    void _toggle_extrastereo(bool enabled);
    bool _is_filter_active(const QString& prop, const QString& label);

    // ---- the video area's events ----
    // The window's application-wide filter hands every event here first;
    // true: the event is consumed.
    bool eventFilter(QObject* obj, QEvent* event) override;
    // Whether a right click in single view gets the video menu: a player is
    // there and the idle placeholder is not.
    bool video_context_menu_available() const;

    // Keeps the view mode: the toolbar acts on the grid's active cell in
    // multi-view, and the video widget's events belong to the small window
    // in picture-in-picture.
    void on_view_mode_changed(const window::ViewMode& mode) { view_mode_ = mode; }
    // Follows a confirmed start of the main player: deinterlacing as set.
    void on_playback_started();
    // Follows multi-view: a grid's players were started (every live player
    // takes the deinterlacing as set), or one cell's player was made.
    void on_grid_players_started();
    void on_cell_player_created(player::MpvPlayer* player);
    // Follows the preferences: deinterlacing was set (stored already); the
    // running players take it while the main player plays, else the next
    // start does.
    void on_deinterlace_changed(bool enabled);

Q_SIGNALS:
    // The toolbar paused or resumed the player it acts on (the active
    // cell's in multi-view), which took it: `paused` is its state now.
    void pauseToggled(bool paused);
    // The main player's volume, mute or audio filter was changed here and
    // the player has it: what mirrors the player reads it again.
    void mainPlayerAudioChanged();
    // The player the buffer bar follows was sent to another position from
    // the bar; the bar's figures say so already.
    void bufferSeeked();
    // The main player is about to play its current address again (no
    // channel row to replay): nothing shows of it until it starts.
    void streamRestarting();

private:
    TAVRIN_AREA_TESTS;

    window::ViewMode view_mode_;

    player::MPVWidget* video_widget() const;
    player::MpvPlayer* main_player() const;
    // Multi-view counts as on while it is active and its grid exists.
    bool multiview_on() const;
    // The player the toolbar acts on: the active cell's in multi-view (null
    // when the active index is off or the cell has none), else the main one.
    player::MpvPlayer* active_player() const;
    player::MPVWidget* active_video_widget() const;
    // An on-screen message drawn by `player` for `ms` milliseconds.
    static core::Result<void> show_text(player::MpvPlayer* player, const QString& text, int ms);
    void show_track_osd(player::MpvPlayer* player, const QString& type, const QString& property);
    void set_track(const QString& property, const QVariant& track_id, const char* failure);
    void toolbar_dropup(const QString& type, QPushButton* button);
    void push_buffer_figures();
    bool filter_video_area(QObject* obj, QEvent* event);
    bool filter_buffer_bar(QEvent* event);
    // After the video area reported the pointer gone: onto an overlay of
    // its own, or out of it.
    void _after_video_area_left();

    QTimer* _buffer_info_timer = nullptr;
    BufferState buffer_;
    bool _buffer_scrub_active = false;
};

}  // namespace controls
