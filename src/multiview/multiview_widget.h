// MultiViewWidget: the multi-view grid. It builds one MultiViewCell per cell
// of a layout, starts their players once their native windows are up,
// relays the cells' clicks and stream changes, keeps the active and the
// maximised cell, and answers which streams its cells hold. What plays where
// is the multi-view control's business. A child of the video container,
// made and disposed of by the control; GUI thread.
#pragma once

#include "multiview/layouts.h"
#include "multiview/multiview_cell.h"
#include "player/mpv_widget.h"

#include <QGridLayout>
#include <QList>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>

namespace multiview {

class MultiViewWidget : public QWidget {
    Q_OBJECT

public:
    explicit MultiViewWidget(QWidget* parent = nullptr, bool debug_enabled = false, player::DebugWriter debug_cb = {});
    ~MultiViewWidget() override;

    void _debug(const QString& msg) const;
    // Creates every cell's player once its native video window is viewable,
    // all cells together waiting at most one second for that. Returns at
    // once: a cell not up yet is looked at again 5 ms later, between turns
    // of the event loop, and a stream given to it meanwhile waits for its
    // player.
    void start_players();
    // Replaces all cells by new, idle cells of `layout_config`. The cells
    // appear a few per turn of the event loop, each in its place from the
    // start (showing a dozen native windows at once holds the GUI thread).
    void setup_grid(const MultiViewLayout& layout_config);
    void _on_cell_clicked(int index);
    void _on_cell_stream_changed(int index);
    void set_active_cell(int index);
    bool is_cell_maximized() const { return maximized_cell_index >= 0; }
    bool is_chrome_hidden() const { return _chrome_hidden; }
    void maximize_cell(int index, bool hide_chrome = false);
    void restore_grid();
    // `start_at`: where a film begins in the cell.
    void play_in_cell(int cell_index, const core::ChannelRef& channel, std::optional<double> start_at = std::nullopt);
    void play_in_cell(int cell_index, const QString& url, const QString& name = {}, const QString& logo = {});
    // The channel the single player should continue when multi-view ends:
    // the active cell's, else the cell given a stream last, else the first
    // that plays; none when no cell plays.
    std::optional<core::ChannelRef> resume_channel() const;
    // (url, name) of resume_channel; empty texts when none.
    QPair<QString, QString> get_resume_stream() const;
    QList<CellStream> get_all_streams() const;
    // What each cell plays, in cell order (an empty address: nothing).
    QList<core::ChannelRef> cell_channels() const;
    // What the saved grid keeps of each cell: its stream, else the channel
    // withheld there.
    QList<core::ChannelRef> saved_channels() const;
    QString get_layout_id() const;
    void cleanup();
    // Deletes the grid once the players of the cells it let go have ended
    // (at once when none is still ending): their windows are the cells'.
    void dispose();
    // Ends every player of this grid's cells, those let go included, before
    // returning: their windows are about to go with the window they are in.
    // With `at_most`, false when the players still being made or ended then
    // have not finished in that time (nothing more is done then).
    bool end_players_now(std::optional<std::chrono::milliseconds> at_most = std::nullopt);

    // Read by the multi-view control.
    QList<MultiViewCell*> cells;
    int active_cell_index = 0;
    int cell_count = 0;
    std::optional<MultiViewLayout> current_layout;
    int maximized_cell_index = -1;
    QGridLayout* grid_layout = nullptr;

    std::optional<int> last_stream_cell_index() const { return _last_stream_cell_index; }

Q_SIGNALS:
    void cell_double_clicked(int index);
    void active_cell_changed(int index);
    void cell_player_created(int index);  // a cell's player, made in the background, is there
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool valid(int index) const { return index >= 0 && index < cells.size(); }
    void _reveal_cells();
    void _stop_revealing();
    void _start_waiting_players();
    void _cell_ended();

    const bool debug_enabled;
    player::DebugWriter debug_cb;
    bool _chrome_hidden = false;
    std::optional<int> _last_stream_cell_index;
    // Cells not shown yet, in order; shown by _reveal_cells.
    QList<MultiViewCell*> _unrevealed;
    // start_players' progress: the next cell to start, the shared deadline
    // and the 5 ms looks counted for the log line.
    bool _starting = false;
    int _next_to_start = 0;
    qint64 _start_deadline = 0;
    int _start_waits = 0;
    QTimer* _start_timer = nullptr;
    // Cells let go whose players have not ended yet, and whether the grid
    // goes once they have.
    int _cells_ending = 0;
    bool _delete_when_ended = false;
};

}  // namespace multiview
