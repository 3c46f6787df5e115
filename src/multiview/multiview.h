// Multi-view control: entering, switching and leaving the grid of players,
// the layout chooser, the saved grid, the window's overlays while the grid
// shows, the cell menus and maximised cells, and the sound routed to the one
// active cell. A child of the main window; GUI thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"
#include "multiview/layouts.h"
#include "multiview/saved_state.h"
#include "area/area.h"
#include "area/view_mode.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>
#include <utility>

class QDialog;
class QPoint;
class QWidget;

namespace player {
class MPVWidget;
class MpvPlayer;
}  // namespace player

namespace multiview {

class MultiViewWidget;
class ChannelPickerDialog;

class MultiView : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit MultiView(window::WindowServices& services, QObject* parent);
    ~MultiView() override;

    // ---- entering, switching, leaving ----
    void toggle_multiview();
    void _enter_multiview_layout(const QString& layout_id, QDialog* dialog = nullptr);
    void _switch_multiview_layout(const QString& layout_id, QDialog* dialog = nullptr);
    void _restore_and_close_dialog(QDialog* dialog);
    void _enter_multiview(int count, QDialog* dialog = nullptr);
    void _enter_multiview_with_config(const MultiViewLayout& layout_config);
    void _exit_multiview(bool resume_playback = true, bool save_state = true);
    void _resize_multiview_to_container();

    // ---- layout chooser ----
    void _show_multiview_dialog(bool switching = false);
    static QString _multiview_layout_label(const QString& layout_id);

    // ---- saved grid ----
    void _save_multiview_state();
    std::optional<SavedGrid> _get_saved_multiview_state();
    void _restore_multiview_state(const SavedGrid& grid);
    void _restore_last_multiview();
    void _close_multiview_on_exit();

    // ---- window chrome ----
    void _hide_overlays_for_multiview();
    void _layout_multiview_toolbar();

    // ---- cell menus, maximised cells, channel per cell ----
    std::optional<int> _get_multiview_cell_at_pos(const QPoint& global_pos);
    void _connect_multiview_cell_menus();
    void _show_multiview_cell_menu(int cell_index, const QPoint& pos);
    void _pick_channel_for_cell(int cell_index);
    // The cell menu's "Remove Stream": the cell stops and stands empty.
    void _remove_cell_stream(int cell_index);
    void _on_multiview_cell_double_click(int cell_index);
    void _restore_multiview_cell();

    // ---- sound ----
    void _apply_audio_to_active_cell();
    void _sync_toolbar_to_active_cell(int cell_index);
    void _apply_global_audio_to_main_player();

    // ---- what other areas ask ----
    // Plays `url` in the active cell; false when multi-view is not shown.
    // `channel`: the channel as the door listed it, whose category the
    // saved grid keeps; without it the category is looked up by address.
    bool play_in_active_cell(const QString& url, const QString& name, const core::ChannelRef* channel = nullptr);
    // The grid follows the video container's size.
    void fit_to_container() { _resize_multiview_to_container(); }
    bool multiview_active() const { return multiview_active_; }
    // The whole view mode: the grid's part and the kept fullscreen and
    // picture-in-picture parts.
    window::ViewMode view_mode() const { return {fullscreen_, pip_, multiview_active_}; }
    // Follows the fullscreen and picture-in-picture parts of the view mode.
    void on_view_mode_changed(const window::ViewMode& mode) {
        fullscreen_ = mode.fullscreen;
        pip_ = mode.pip;
    }
    MultiViewWidget* multiview_widget() const;
    // Whether the grid exists, and the players of its cells in layout order
    // (cells without a player left out): the network settings reach them.
    bool has_multiview_widget() const { return !multiview_widget_.isNull(); }
    // Ends the players of every grid, one being let go included; the window
    // calls it before its native windows go. With `at_most`, false when
    // players still being made or ended have not finished in that time.
    bool end_players_now(std::optional<std::chrono::milliseconds> at_most = std::nullopt);
    QList<player::MpvPlayer*> cell_players() const;
    int cell_count() const;
    // The active cell's index and video widget (null when the index lies
    // outside the cells); the toolbar's controls act on its player.
    int active_cell_index() const;
    player::MPVWidget* active_cell_widget() const;
    // The volume and mute state of the one audible cell.
    double multiview_global_volume() const { return _multiview_global_volume; }
    void set_multiview_global_volume(double volume) { _multiview_global_volume = volume; }
    bool multiview_global_muted() const { return _multiview_global_muted; }
    void set_multiview_global_muted(bool muted) { _multiview_global_muted = muted; }
    // For fullscreen, picture-in-picture and display sleep: the grid's
    // maximised-cell state, the widgets whose cursor hides (the grid, each
    // cell, each cell's video) and whether any cell holds a stream.
    bool is_chrome_hidden() const;
    void restore_grid();
    bool multiview_cell_fullscreen() const { return _multiview_cell_fullscreen; }
    void set_multiview_cell_fullscreen(bool on) { _multiview_cell_fullscreen = on; }
    QList<QWidget*> cursor_targets() const;
    bool any_cell_has_stream() const;
    const QString& multiview_original_url() const { return _multiview_original_url; }
    const QString& multiview_original_name() const { return _multiview_original_name; }

Q_SIGNALS:
    // The grid was shown or left (once the window counts as in multi-view,
    // or no longer does); `mode` is the whole view mode after the change.
    void viewModeChanged(const window::ViewMode& mode);
    // While the grid shows: the channel of the active cell, the one heard,
    // changed (another cell made active, a stream given to it or removed);
    // empty when the active cell holds no stream.
    void heardChannelChanged(const QString& name);
    // While the grid shows: the toolbar was taken to the active cell, which
    // is `paused` or not and holds a stream (`playing`) or none.
    void activeCellPauseChanged(bool paused, bool playing);
    // The saved grid is about to be shown again on the user's asking,
    // before its entry begins.
    void gridRestoring();
    // On entry, the grid shows with the window's overlays put away and the
    // toolbar over it (the first cell given its channel).
    void gridShown();
    // The grid was left and the main view is back, `playing` the stream
    // resumed from the grid (just handed to the player) or nothing.
    void gridLeft(bool playing);
    // The grid's players were started, on entry or for a new layout: every
    // live player is to take the deinterlacing setting.
    void gridPlayersStarted();
    // The grid's cells were set up, on entry (the first cell given the
    // channel carried in) or for a new layout (before the channels carried
    // over are handed out); their players may still be on their way.
    void gridCellsSetUp();
    // A cell's player was made (in the background, after the grid started);
    // announced before the grid routes the audio to it.
    void cellPlayerCreated(player::MpvPlayer* player);

private:
    TAVRIN_AREA_TESTS;

    // Sets whether the window counts as in multi-view and announces it.
    void set_multiview_active(bool on);
    // Announces the active cell's channel when it is not the one announced last.
    void _announce_heard_channel();
    void start_grid_players();
    void set_toolbar_audio(bool muted, double volume);

    bool multiview_active_ = false;
    std::optional<QString> heard_channel_;  // the one announced last in this grid
    bool fullscreen_ = false;  // kept from the fullscreen announcements
    bool pip_ = false;
    // True while an entry builds the grid: a key or click queued meanwhile
    // must not start a second entry on the half-built grid.
    bool entering_ = false;
    QPointer<MultiViewWidget> multiview_widget_;
    QString _multiview_original_url;
    QString _multiview_original_name;
    // The channel carried in from the main view, as it went into the first
    // cell (empty when nothing played).
    core::ChannelRef _multiview_original_channel;
    // The resume key of the film or episode carried in (empty for any other
    // stream) and its place then: it keeps its place through the grid.
    QString _multiview_original_key;
    double _multiview_original_place = 0.0;
    bool _multiview_global_muted = false;
    double _multiview_global_volume = 100.0;
    bool _multiview_cell_fullscreen = false;
    // Monotonic, so a clock set back cannot hold cell menus shut.
    QElapsedTimer menu_clock_;
    std::optional<qint64> _last_multiview_menu_ms;
    QPointer<ChannelPickerDialog> picker_;
};

}  // namespace multiview
