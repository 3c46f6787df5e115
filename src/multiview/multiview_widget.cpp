#include "multiview/multiview_widget.h"

#include "core/clock.h"
#include "core/next_turn.h"
#include "multiview/x11_probe.h"
#include "player/background_players.h"

#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <utility>

namespace multiview {

namespace {

// How long one turn of the event loop may spend showing new cells.
constexpr qint64 REVEAL_SLICE_MS = 8;

void keep_place_while_hidden(QWidget* w, bool keep) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    w->setSizePolicy(policy);
}

}  // namespace

MultiViewWidget::MultiViewWidget(QWidget* parent, bool debug, player::DebugWriter cb)
    : QWidget(parent), debug_enabled(debug), debug_cb(cb ? std::move(cb) : redacting_stdout_writer()) {
    setStyleSheet(QStringLiteral("background: black;"));
    grid_layout = new QGridLayout(this);
    grid_layout->setContentsMargins(2, 2, 2, 2);
    grid_layout->setSpacing(4);
    _start_timer = new QTimer(this);
    _start_timer->setSingleShot(true);
    connect(_start_timer, &QTimer::timeout, this, &MultiViewWidget::_start_waiting_players);
}

// Cells that were let go wait for their players to end on other threads
// (only when the grid goes with its owner: otherwise it waits to be deleted
// until they have, see dispose).
MultiViewWidget::~MultiViewWidget() {
    if (_cells_ending > 0) player::wait_for_background_players();
}

void MultiViewWidget::_debug(const QString& msg) const {
    if (debug_enabled) debug_cb(QStringLiteral("[MultiViewWidget]"), msg);
}

void MultiViewWidget::setup_grid(const MultiViewLayout& layout_config) {
    cleanup();
    maximized_cell_index = -1;
    _chrome_hidden = false;
    _last_stream_cell_index.reset();
    grid_layout->setContentsMargins(2, 2, 2, 2);
    grid_layout->setSpacing(4);

    current_layout = layout_config;
    cell_count = int(layout_config.cells.size());
    cells.clear();
    const int rows = layout_config.grid_rows;
    const int cols = layout_config.grid_cols;

    // The grid keeps the rows and columns of the largest layout it ever
    // held: those outside this layout must take no space.
    for (int r = 0; r < std::max(grid_layout->rowCount(), rows); ++r) grid_layout->setRowStretch(r, 0);
    for (int c = 0; c < std::max(grid_layout->columnCount(), cols); ++c) grid_layout->setColumnStretch(c, 0);
    for (int r = 0; r < rows; ++r) grid_layout->setRowStretch(r, 1);
    for (int c = 0; c < cols; ++c) grid_layout->setColumnStretch(c, 1);

    for (int i = 0; i < int(layout_config.cells.size()); ++i) {
        const MultiViewCellSpan& span = layout_config.cells[i];
        auto* cell = new MultiViewCell(i, this, debug_enabled, debug_cb);
        connect(cell, &MultiViewCell::clicked, this, [this, i] { _on_cell_clicked(i); });
        connect(cell, &MultiViewCell::stream_changed, this, [this, i] { _on_cell_stream_changed(i); });
        connect(cell, &MultiViewCell::double_clicked, this, [this, i] { Q_EMIT cell_double_clicked(i); });
        connect(cell, &MultiViewCell::player_created, this, [this, i] { Q_EMIT cell_player_created(i); });
        // Hidden until its turn comes (a layout would show it with the
        // rest), holding its place; its player waits for its window.
        keep_place_while_hidden(cell, true);
        cell->hide();
        if (!cell->player_widget->uses_render_api) cell->hold_player();
        cells.append(cell);
        grid_layout->addWidget(cell, span.row, span.col, span.rowspan, span.colspan);
    }
    _unrevealed = cells;
    core::next_turn(this, [this] { _reveal_cells(); });
    set_active_cell(0);
    _debug(QStringLiteral("Grid set up with ") + QString::number(cell_count) + QStringLiteral(" cells, layout: ")
           + layout_config.id);
}

void MultiViewWidget::_reveal_cells() {
    QElapsedTimer spent;
    spent.start();
    while (!_unrevealed.isEmpty() && spent.elapsed() < REVEAL_SLICE_MS) {
        MultiViewCell* cell = _unrevealed.takeFirst();
        keep_place_while_hidden(cell, false);
        cell->show();
        cell->prepare_badge_window();
    }
    if (!_unrevealed.isEmpty()) core::next_turn(this, [this] { _reveal_cells(); });
    // The windows just shown are usually viewable at the first look.
    if (_starting && !_start_timer->isActive()) _start_waiting_players();
}

// Maximising and restoring decide which cells show from then on.
void MultiViewWidget::_stop_revealing() {
    for (MultiViewCell* cell : std::as_const(_unrevealed)) keep_place_while_hidden(cell, false);
    _unrevealed.clear();
    if (_starting && !_start_timer->isActive()) _start_waiting_players();
}

void MultiViewWidget::start_players() {
    _start_deadline = core::clock().monotonic_ms() + 1000;
    _start_waits = 0;
    _next_to_start = 0;
    _starting = true;
    _start_timer->stop();
    _start_waiting_players();
}

// The cells start in order. One whose window is not viewable yet is looked
// at again 5 ms later until the deadline shared by all cells has passed;
// after that every cell gets a single look and starts anyway. A cell not
// shown yet is taken up when it is.
void MultiViewWidget::_start_waiting_players() {
    while (_starting && _next_to_start < cells.size()) {
        MultiViewCell* cell = cells[_next_to_start];
        player::MPVWidget* video = cell->player_widget;
        if (!(video && video->uses_render_api)) {
            if (_unrevealed.contains(cell)) return;
            const unsigned long long wid = video ? static_cast<unsigned long long>(video->winId()) : 0;
            if (wid != 0 && !window_is_mapped(wid) && core::clock().monotonic_ms() < _start_deadline) {
                ++_start_waits;
                _start_timer->start(5);
                return;
            }
        }
        cell->release_player();
        ++_next_to_start;
    }
    if (!std::exchange(_starting, false)) return;
    QString line = QStringLiteral("Started ") + QString::number(cells.size()) + QStringLiteral(" players");
    if (_start_waits > 0)
        line += QStringLiteral(" (waited ") + QString::number(_start_waits * 5) + QStringLiteral(" ms for cells to appear)");
    _debug(line);
}

// The old cells leave the grid at once; each goes away once its player has
// ended in the background, so the GUI thread never waits for a dozen of them.
void MultiViewWidget::cleanup() {
    _unrevealed.clear();
    _starting = false;
    _start_timer->stop();
    for (MultiViewCell* cell : std::as_const(cells)) {
        grid_layout->removeWidget(cell);
        cell->disconnect(this);
        cell->hide();
        QPointer<MultiViewCell> gone(cell);
        QPointer<MultiViewWidget> grid(this);
        ++_cells_ending;
        cell->dispose([gone, grid] {
            if (gone) gone->deleteLater();
            if (grid) grid->_cell_ended();
        });
    }
    cells.clear();
    while (QLayoutItem* item = grid_layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void MultiViewWidget::_cell_ended() {
    if (_cells_ending > 0) --_cells_ending;
    if (_delete_when_ended && _cells_ending == 0) deleteLater();
}

void MultiViewWidget::dispose() {
    _delete_when_ended = true;
    if (_cells_ending == 0) deleteLater();
}

bool MultiViewWidget::end_players_now(std::optional<std::chrono::milliseconds> at_most) {
    if (!player::wait_for_background_players(at_most)) return false;
    for (MultiViewCell* cell : findChildren<MultiViewCell*>(Qt::FindDirectChildrenOnly)) cell->cleanup();
    return true;
}

void MultiViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

// --- active cell, maximised cell, streams --------------------------------------

void MultiViewWidget::set_active_cell(int index) {
    if (!valid(index)) return;
    active_cell_index = index;
    for (int i = 0; i < cells.size(); ++i) cells[i]->set_active(i == index);
    _debug(QStringLiteral("Active cell: ") + QString::number(index));
    Q_EMIT active_cell_changed(index);
}

void MultiViewWidget::_on_cell_clicked(int index) { set_active_cell(index); }

void MultiViewWidget::_on_cell_stream_changed(int index) {
    if (index == active_cell_index) Q_EMIT active_cell_changed(index);
}

void MultiViewWidget::maximize_cell(int index, bool hide_chrome) {
    if (!valid(index) || maximized_cell_index == index) return;
    _debug(QStringLiteral("Maximizing cell ") + QString::number(index));
    _stop_revealing();
    maximized_cell_index = index;
    for (int i = 0; i < cells.size(); ++i)
        if (i != index) cells[i]->hide();
    MultiViewCell* cell = cells[index];
    grid_layout->removeWidget(cell);
    grid_layout->addWidget(cell, 0, 0, current_layout ? current_layout->grid_rows : 2,
                           current_layout ? current_layout->grid_cols : 2);
    cell->show();
    set_active_cell(index);
    if (hide_chrome) {
        _chrome_hidden = true;
        grid_layout->setContentsMargins(0, 0, 0, 0);
        grid_layout->setSpacing(0);
        cell->set_chrome_visible(false);
    }
}

void MultiViewWidget::restore_grid() {
    if (maximized_cell_index < 0) return;
    _debug(QStringLiteral("Restoring grid view"));
    _stop_revealing();
    if (_chrome_hidden) {
        _chrome_hidden = false;
        grid_layout->setContentsMargins(2, 2, 2, 2);
        grid_layout->setSpacing(4);
    }
    for (MultiViewCell* cell : std::as_const(cells)) cell->set_chrome_visible(true);
    if (current_layout && valid(maximized_cell_index) && maximized_cell_index < current_layout->cells.size()) {
        MultiViewCell* cell = cells[maximized_cell_index];
        const MultiViewCellSpan& span = current_layout->cells[maximized_cell_index];
        grid_layout->removeWidget(cell);
        grid_layout->addWidget(cell, span.row, span.col, span.rowspan, span.colspan);
    }
    maximized_cell_index = -1;
    for (MultiViewCell* cell : std::as_const(cells)) cell->show();
}

void MultiViewWidget::play_in_cell(int cell_index, const QString& url, const QString& name, const QString& logo) {
    core::ChannelRef channel = core::ChannelRef::address(url, name);
    channel.logo = logo;
    play_in_cell(cell_index, channel);
}

void MultiViewWidget::play_in_cell(int cell_index, const core::ChannelRef& channel, std::optional<double> start_at) {
    if (!valid(cell_index)) return;
    if (!channel.url.isEmpty()) _last_stream_cell_index = cell_index;
    cells[cell_index]->play_stream(channel, start_at);
}

QString MultiViewWidget::get_layout_id() const { return current_layout ? current_layout->id : QString(); }

QList<CellStream> MultiViewWidget::get_all_streams() const {
    QList<CellStream> out;
    out.reserve(cells.size());
    for (const MultiViewCell* cell : cells) out.append({cell->channel.url, cell->channel.name, cell->channel.logo});
    return out;
}

QList<core::ChannelRef> MultiViewWidget::cell_channels() const {
    QList<core::ChannelRef> out;
    out.reserve(cells.size());
    for (const MultiViewCell* cell : cells) out.append(cell->channel);
    return out;
}

QList<core::ChannelRef> MultiViewWidget::saved_channels() const {
    QList<core::ChannelRef> out;
    out.reserve(cells.size());
    for (const MultiViewCell* cell : cells)
        out.append(cell->channel.url.isEmpty() && cell->withheld ? *cell->withheld : cell->channel);
    return out;
}

std::optional<core::ChannelRef> MultiViewWidget::resume_channel() const {
    QList<int> candidates{active_cell_index};
    if (_last_stream_cell_index) candidates << *_last_stream_cell_index;
    for (int i = 0; i < cells.size(); ++i) candidates << i;
    QSet<int> seen;
    for (int index : std::as_const(candidates)) {
        if (seen.contains(index) || !valid(index)) continue;
        seen.insert(index);
        const MultiViewCell* cell = cells[index];
        if (!cell->channel.url.isEmpty()) return cell->channel;
    }
    return std::nullopt;
}

QPair<QString, QString> MultiViewWidget::get_resume_stream() const {
    const std::optional<core::ChannelRef> channel = resume_channel();
    return channel ? QPair<QString, QString>{channel->url, channel->name} : QPair<QString, QString>{};
}

}  // namespace multiview
