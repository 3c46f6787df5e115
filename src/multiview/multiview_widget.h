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
#include <QWidget>

#include <optional>

namespace multiview {

class MultiViewWidget : public QWidget {
    Q_OBJECT

public:
    explicit MultiViewWidget(QWidget* parent = nullptr, bool debug_enabled = false, player::DebugWriter debug_cb = {});
    ~MultiViewWidget() override;

    void _debug(const QString& msg) const;
    // Creates every cell's player, waiting (at most one second for all
    // cells together) for native video windows to become viewable first.
    void start_players();
    // Replaces all cells by new, idle cells of `layout_config`.
    void setup_grid(const MultiViewLayout& layout_config);
    void _on_cell_clicked(int index);
    void _on_cell_stream_changed(int index);
    void set_active_cell(int index);
    bool is_cell_maximized() const { return maximized_cell_index >= 0; }
    bool is_chrome_hidden() const { return _chrome_hidden; }
    void maximize_cell(int index, bool hide_chrome = false);
    void restore_grid();
    void play_in_cell(int cell_index, const QString& url, const QString& name = {}, const QString& logo = {});
    // (url, name) the single player should continue when multi-view ends.
    QPair<QString, QString> get_resume_stream() const;
    QList<CellStream> get_all_streams() const;
    QString get_layout_id() const;
    void cleanup();
    // Ends every player of this grid's cells, those let go included, before
    // returning: their windows are about to go with the window they are in.
    void end_players_now();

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

    const bool debug_enabled;
    player::DebugWriter debug_cb;
    bool _chrome_hidden = false;
    std::optional<int> _last_stream_cell_index;
};

}  // namespace multiview
