// Multi-view: a grid of independent players, entering, leaving and switching
// layouts, the saved state and audio routing to the active cell. A child of
// the main window; GUI thread. Not built yet: its members are neutral
// stand-ins (never active).
#pragma once

#include "core/json.h"
#include "window/area.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

namespace player {
class MpvPlayer;
}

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
    std::optional<int> _get_multiview_cell_at_pos(const QPoint& global_pos);  // stand-in
    void _show_multiview_cell_menu(int cell_index, const QPoint& pos);  // stand-in

private:
    TAVRIN_AREA_TESTS;
    bool multiview_active_ = false;  // never set until the grid exists
};

}  // namespace multiview
