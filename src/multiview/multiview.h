// Multi-view: a grid of independent players, entering, leaving and switching
// layouts, the saved state and audio routing to the active cell. A child of
// the main window; GUI thread. Not built yet: its members are neutral
// stand-ins (never active).
#pragma once

#include "core/json.h"
#include "window/area.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

class QPoint;

namespace player {
class MPVWidget;
class MpvPlayer;
}  // namespace player

class QWidget;

namespace multiview {

class MultiView : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit MultiView(window::WindowServices& services, QObject* parent);

    void toggle_multiview();
    std::optional<Json> _get_saved_multiview_state();
    void _restore_last_multiview();
    void _exit_multiview(bool resume_playback = true, bool save_state = true);
    void _close_multiview_on_exit();
    void _restore_multiview_state(const Json& state);
    void _apply_audio_to_active_cell();
    // Plays `url` in the active cell; false when multi-view is not shown.
    bool play_in_active_cell(const QString& url, const QString& name);
    // The grid follows the video container's size.
    void fit_to_container();
    bool multiview_active() const { return multiview_active_; }
    // Whether the grid exists, and the players of its cells in layout order
    // (cells without a player left out): the network settings reach them.
    bool has_multiview_widget() const;
    QList<player::MpvPlayer*> cell_players() const;
    int cell_count() const;
    // The active cell's index and video widget (null when the index lies
    // outside the cells); the toolbar's controls act on its player.
    int active_cell_index() const;
    player::MPVWidget* active_cell_widget() const;
    // The volume and mute state of the one audible cell.
    double multiview_global_volume() const;
    void set_multiview_global_volume(double volume);
    bool multiview_global_muted() const;
    void set_multiview_global_muted(bool muted);
    std::optional<int> _get_multiview_cell_at_pos(const QPoint& global_pos);
    void _show_multiview_cell_menu(int cell_index, const QPoint& pos);
    // For fullscreen, picture-in-picture and display sleep: the grid's
    // maximised-cell state, the widgets whose cursor hides (the grid, each
    // cell, each cell's video) and whether any cell holds a stream.
    bool is_chrome_hidden() const;
    void restore_grid();
    void set_multiview_cell_fullscreen(bool on);
    QList<QWidget*> cursor_targets() const;
    bool any_cell_has_stream() const;

private:
    TAVRIN_AREA_TESTS;
    bool multiview_active_ = false;  // never set until the grid exists
};

}  // namespace multiview
