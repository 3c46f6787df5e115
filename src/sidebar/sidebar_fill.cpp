// Sidebar members of the chunked channel fill: a category's or the whole
// playlist's services().playlists().channels() go into the sidebar 500 rows at once, then 400 rows per
// turn of the event loop; one-line rows get a size measured once per fill;
// a scroll position asked for meanwhile is applied once the last row is in.
// GUI thread.
#include "sidebar/sidebar.h"
#include "core/plain_text.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "core/pool.h"
#include "sidebar/channel_list.h"
#include "sidebar/channel_row.h"
#include "sidebar/fill_math.h"
#include "sidebar/ordering.h"
#include "sidebar/rows.h"
#include "lists/lists.h"
#include "playlists/playlists.h"

#include <QListWidget>
#include <QAbstractItemDelegate>
#include <QElapsedTimer>
#include <QListWidgetItem>
#include <QScrollBar>
#include <QPointer>
#include <QTimer>

namespace sidebar {

namespace {

// Rows the list lays out per turn of the event loop while it is filled.
constexpr int LAYOUT_BATCH_ROWS = 20000;
// Lists up to this long are laid out in one pass once filled (60 to 120 ns a
// row: a whole large playlist's list within a turn); longer ones go on in
// batches.
constexpr int SINGLE_PASS_LAYOUT_MAX_ROWS = 300000;
// Empty row slabs kept for the next list (64 KiB each), and how long after
// a list is emptied the others are freed.
constexpr std::size_t ROW_SLABS_KEPT = 32;
constexpr int ROW_SLAB_TRIM_DELAY_MS = 2000;

// A single-shot timer of `owner`'s that runs `step` on the next turn of the
// event loop each time it is started.
template <class Step>
QTimer* next_turn_timer(QObject* owner, const QString& name, Step step) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setSingleShot(true);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(step));
    return timer;
}

}  // namespace

// The list lays its rows out on a later turn of the event loop; a scroll
// value set before that would be limited by the range of the rows laid out
// so far. Asking for a row's rectangle runs the pending layout now.
void settle_layout(QListWidget* list) {
    if (list == nullptr || list->count() == 0) {
        return;
    }
    if (list->layoutMode() == QListView::Batched) {
        // One full pass now; later passes go on in batches.
        list->setLayoutMode(QListView::SinglePass);
        list->doItemsLayout();
        list->setLayoutMode(QListView::Batched);
        return;
    }
    (void)list->visualItemRect(list->item(list->count() - 1));
}


void Sidebar::show_channels_for(const QString& category) {
    Q_EMIT listChanging();
    set_showing_categories(false);
    current_category_ = category;
    set_list_view(ListView::None);
    _clear_sidebar();
    clear_icon_queue();
    _scroll_sidebar_to_top();

    QList<m3u::Channel> list;
    if (const QList<m3u::Channel>& found = services().playlists().channels_in(category); !found.isEmpty()) {
        list = found;
    } else {
        for (const m3u::Channel& channel : std::as_const(services().playlists().channels())) {
            if (channel.category.value_or(QString()) == category) {
                list.append(channel);
            }
        }
    }
    // The rows read the category's own list in the sorted order: no copy of
    // its records.
    const QString sort_order = services().lists().channel_sort_order();
    if (list.size() >= sidebar::SORT_ELSEWHERE_FROM && sidebar::is_sorting_order(sort_order)) {
        _start_sorted_fill_elsewhere(list, sort_order);
    } else {
        _start_sidebar_fill(list, sidebar::channel_order(list, sort_order));
    }
    Q_EMIT listShown(category);
    Q_EMIT rowsShown();
    QTimer::singleShot(0, this, [this] { _scroll_sidebar_to_top(); });
    _search_index().ensure(services().playlists().channels());
}

// A sort of a huge category takes longer than a turn of the event loop may:
// a pool thread sorts, and the rows start once the order is back, unless
// another list has been asked for meanwhile.
void Sidebar::_start_sorted_fill_elsewhere(const QList<m3u::Channel>& list, const QString& sort_order) {
    _sidebar_order_pending = true;
    core::on_pool_then_gui(
        [list, sort_order] { return sidebar::channel_order(list, sort_order); },
        [self = QPointer<Sidebar>(this), generation = _list_generation, list](std::vector<int> order) {
            if (!self || generation != self->_list_generation || !self->_sidebar_order_pending) return;
            self->_sidebar_order_pending = false;
            // A scroll position asked for while the order was worked out
            // waits for these rows.
            const std::optional<int> scroll = self->_pending_scroll_restore;
            self->_start_sidebar_fill(list, std::move(order));
            self->_pending_scroll_restore = scroll;
            self->_apply_pending_scroll();
            Q_EMIT self->rowsShown();
        });
}

void Sidebar::show_all_channels_flat() {
    Q_EMIT listChanging();
    set_showing_categories(false);
    current_category_.reset();
    set_list_view(ListView::None);
    _clear_sidebar();
    clear_icon_queue();
    _start_sidebar_fill(services().playlists().channels());  // playlist order, whatever the sort order says
    Q_EMIT listShown(tr("All Channels"));
    _search_index().ensure(services().playlists().channels());
}

void Sidebar::_start_sidebar_fill(const QList<m3u::Channel>& channels_to_show, std::vector<int> order) {
    _cancel_sidebar_fill();
    if (ui().sidebar == nullptr) {
        return;
    }
    _sidebar_fill_items = channels_to_show;
    if (order.size() == static_cast<std::size_t>(channels_to_show.size())) {
        _sidebar_fill_order = std::move(order);
    }
    _sidebar_fill_pos = 0;
    _begin_chunked_layout(channels_to_show.size());
    _sidebar_row_share.reset();  // made with the first chunk, from this fill's list, size and icon
    if (_sidebar_fill_timer == nullptr)
        _sidebar_fill_timer = next_turn_timer(this, QStringLiteral("sidebar fill"), [this] { _fill_sidebar_chunk(); });
    _fill_sidebar_chunk(SIDEBAR_FILL_FIRST);
}

void Sidebar::_fill_sidebar_chunk(int limit) {
    if (_sidebar_fill_items.isEmpty() || ui().sidebar == nullptr) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const int total = static_cast<int>(_sidebar_fill_items.size());
    const int pos = _sidebar_fill_pos;
    int end = sidebar::chunk_end(total, pos, limit);
    // The first chunk is what the user waits for and puts in all its rows;
    // a later one stops once its time is spent, the rest going to the next.
    const bool on_the_clock = pos > 0;
    // A long list is laid out in batches of thousands of rows; a batch that
    // met thousands of wrapped rows not yet measured would hold the event
    // loop for their text layout. Measured here, a few per chunk, the batch
    // only reads sizes.
    const std::optional<sidebar::RowMeasure> measure = _wrapped_row_measure(total);
    if (!_sidebar_row_share) {
        auto* share = new sidebar::ChannelRowShare;
        share->list = _sidebar_fill_items;
        share->icon = default_icon_;
        share->one_line = _sidebar_row_hint;
        _sidebar_row_share = sidebar::ChannelRowShareRef(share);
    }
    // Measuring a wrapped row lays its text out (0.1-0.3 ms): the first
    // chunk, which the user waits for, measures only the rows that can be in
    // view and leaves its others to the chunks after it.
    if (measure && !_sidebar_unmeasured.empty()) {
        const std::size_t take =
            end < total ? std::min<std::size_t>(_sidebar_unmeasured.size(), SIDEBAR_MEASURE_BACKLOG_PER_CHUNK)
                        : _sidebar_unmeasured.size();
        for (std::size_t k = 0; k < take; ++k) {
            QListWidgetItem* item = ui().sidebar->item(_sidebar_unmeasured[k]);
            if (item == nullptr || item->type() != sidebar::ChannelRow::ROW_TYPE) continue;
            auto* row = static_cast<sidebar::ChannelRow*>(item);
            row->set_measured_size(QSize(), -1);  // else the two-line size is what the measure reads
            row->set_measured_size(measure->size_of(row), measure->width());
        }
        _sidebar_unmeasured.erase(_sidebar_unmeasured.begin(), _sidebar_unmeasured.begin() + std::ptrdiff_t(take));
    }
    int measure_now_below = end;
    if (pos == 0 && end < total && measure) measure_now_below = std::min(end, _rows_in_view() + 1);
    const int first_row = ui().sidebar->count();
    for (int i = pos; i < end; ++i) {
        const int at = _sidebar_fill_order.empty() ? i : _sidebar_fill_order[static_cast<std::size_t>(i)];
        const m3u::Channel& channel = _sidebar_fill_items.at(at);
        const bool one_line = _fits_one_line_row(channel.name.value_or(QString()));
        // Name, address, tooltip, icon and one-line size are read on request.
        auto* row = new sidebar::ChannelRow(_sidebar_row_share, at, one_line);
        ui().sidebar->addItem(row);
        if (!one_line && measure) {
            // Below the view: two lines high until measured, or the paint
            // of the first rows would lay each one's text out.
            const std::optional<QSize> standing = i < measure_now_below ? std::nullopt : _unmeasured_row_size();
            row->set_measured_size(standing ? *standing : measure->size_of(row), measure->width());
            if (standing) _sidebar_unmeasured.push_back(first_row + (i - pos));
        }
        if (channel.logo && !channel.logo->isEmpty()) {
            queue_icon(*channel.logo, row);
        }
        if (on_the_clock && (i + 1 - pos) % SIDEBAR_FILL_CLOCK_ROWS == 0 && i + 1 < end &&
            clock.elapsed() >= _fill_chunk_budget_ms) {
            end = i + 1;
        }
    }
    _sidebar_fill_pos = end;
    start_icon_queue();
    if (end < total) {
        _sidebar_fill_timer->start();
        return;
    }
    _sidebar_fill_items.clear();
    _sidebar_fill_order = {};
    _sidebar_fill_pos = 0;
    _sidebar_row_share.reset();
    // A fill of one chunk is laid out as it is painted. After several, the
    // list's next layout is of all its rows in one pass (a whole large
    // playlist's list: 25-40 ms), as is finding the rows in view for their
    // guide lines: both wait for a turn of their own, after the paint of
    // these rows (which lays out only the first batch). A timer, not a
    // queued call: queued calls run before the timers already due, and the
    // input and timers waiting since this chunk began would wait for the
    // layout too.
    if (pos == 0) {
        _end_chunked_layout(total);
        _apply_pending_scroll();
        Q_EMIT rowsShown();
        return;
    }
    _apply_pending_scroll();
    QTimer::singleShot(1, this, [this, total, generation = _list_generation] {
        if (generation != _list_generation) return;
        _end_chunked_layout(total);
        Q_EMIT rowsShown();
    });
}

void Sidebar::_begin_chunked_layout(qsizetype rows, RowIcon icon) {
    if (ui().sidebar == nullptr) return;
    // Every insert makes the list lay out all its rows again; in batches, a
    // long list never holds the event loop for a whole pass.
    if (ui().sidebar->layoutMode() != QListView::Batched) {
        ui().sidebar->setLayoutMode(QListView::Batched);
        ui().sidebar->setBatchSize(LAYOUT_BATCH_ROWS);
    }
    // The rows of a list taller than its view are as wide as the viewport
    // once the vertical scroll bar shows: measured at the width of the still
    // empty list, they came out wider than that, and a horizontal scroll bar
    // appeared under them.
    int width = ui().sidebar->viewport()->width();
    _sidebar_row_hint = _measure_plain_row_hint(icon);
    auto* channel_list = qobject_cast<sidebar::ChannelList*>(ui().sidebar);
    if (channel_list != nullptr &&
        channel_list->taller_than_view(rows, _sidebar_row_hint ? _sidebar_row_hint->height() : 1)) {
        width = std::min(width, channel_list->layout_option().rect.width() + 2 * channel_list->spacing());
        if (_sidebar_row_hint) _sidebar_row_hint->setWidth(sidebar::row_hint_width(width));
    }
    if (!_sidebar_row_fits || _sidebar_row_fits->font() != ui().sidebar->font())
        _sidebar_row_fits.emplace(ui().sidebar->font());
    _sidebar_text_room = sidebar::text_room(width);
}

std::optional<sidebar::RowMeasure> Sidebar::_wrapped_row_measure(qsizetype rows, bool any_length) const {
    const auto* list = qobject_cast<const sidebar::ChannelList*>(ui().sidebar);
    if (list == nullptr || list->itemDelegate() == nullptr || (!any_length && rows <= sidebar::MEASURE_WRAPPED_FROM_ROWS))
        return std::nullopt;
    return sidebar::RowMeasure(*list);
}

std::optional<QSize> Sidebar::_unmeasured_row_size() const {
    if (!_sidebar_row_hint) return std::nullopt;
    return QSize(_sidebar_row_hint->width(), 2 * _sidebar_row_hint->height());
}

void Sidebar::_end_chunked_layout(qsizetype rows) {
    // Every row is in: later layouts of a list that can be laid out within a
    // turn (a row given its guide line, its logo, another height) are done in
    // one pass. In batches, such a layout starts again from the first row
    // and, until its batches reach the rows in view, shows them blank and
    // limits the scroll bar to the rows laid out so far: a list scrolled past
    // the first batch jumped back, and End stopped short of the end.
    if (ui().sidebar != nullptr && rows <= SINGLE_PASS_LAYOUT_MAX_ROWS &&
        ui().sidebar->layoutMode() == QListView::Batched)
        ui().sidebar->setLayoutMode(QListView::SinglePass);
}

std::optional<QSize> Sidebar::_measure_plain_row_hint(RowIcon icon) {
    if (ui().sidebar == nullptr) {
        core::debug_print(QStringLiteral("[SIDEBAR] Could not measure row height: no list"));
        return std::nullopt;
    }
    auto* probe = new QListWidgetItem(QStringLiteral("Wg"));
    if (icon == RowIcon::default_icon && default_icon_) {
        probe->setIcon(*default_icon_);
    }
    ui().sidebar->addItem(probe);
    const int row = ui().sidebar->row(probe);
    const int height = ui().sidebar->sizeHintForRow(row);
    delete ui().sidebar->takeItem(row);
    if (height <= 0) {
        return std::nullopt;
    }
    return QSize(sidebar::row_hint_width(ui().sidebar->viewport()->width()), height);
}

void Sidebar::_cancel_sidebar_fill() {
    if (_sidebar_fill_timer != nullptr) {
        _sidebar_fill_timer->stop();
    }
    _sidebar_fill_items.clear();
    _sidebar_fill_order = {};
    _sidebar_fill_pos = 0;
    _sidebar_row_share.reset();
    _sidebar_unmeasured.clear();
    _sidebar_order_pending = false;
    _pending_scroll_restore.reset();
}

void Sidebar::_clear_sidebar(Emptying how, std::function<void()> then) {
    ++_list_generation;
    _cancel_sidebar_fill();
    _cancel_pending_rows();
    if (how == Emptying::in_turns && _emptying) {
        // Already going: what was to follow gives way to this.
        _after_emptied = std::move(then);
        then = {};
    } else {
        _end_emptying();
        if (ui().sidebar != nullptr) {
            if (how == Emptying::in_turns && ui().sidebar->count() >= SIDEBAR_EMPTY_IN_TURNS_FROM) {
                _empty_in_turns(std::move(then));
                then = {};
            } else {
                ui().sidebar->clear();
            }
        }
    }
    // The emptied rows' slabs wait for the next list a while, then most go.
    if (_row_slab_trim_timer == nullptr) {
        _row_slab_trim_timer = new QTimer(this);
        _row_slab_trim_timer->setObjectName(QStringLiteral("row slab trim"));
        _row_slab_trim_timer->setSingleShot(true);
        _row_slab_trim_timer->setInterval(ROW_SLAB_TRIM_DELAY_MS);
        connect(_row_slab_trim_timer, &QTimer::timeout, this,
                [] { sidebar::ChannelRow::row_slabs().trim(ROW_SLABS_KEPT); });
    }
    _row_slab_trim_timer->start();
    if (then) then();
}

// The rows go from the front of the list, where Qt takes each out of its
// row list at no cost, and in batches the list lays out again a part at a
// time: a turn of this costs 5-15 ms, a whole large playlist's list is gone
// in five. The list shows what it showed until the next rows are in.
void Sidebar::_empty_in_turns(std::function<void()> then) {
    QListWidget* list = ui().sidebar;
    _emptying = true;
    _after_emptied = std::move(then);
    list->setUpdatesEnabled(false);
    list->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (list->layoutMode() != QListView::Batched) {
        list->setLayoutMode(QListView::Batched);
        list->setBatchSize(LAYOUT_BATCH_ROWS);
    }
    if (_empty_timer == nullptr)
        _empty_timer = next_turn_timer(this, QStringLiteral("sidebar emptying"), [this] { _empty_next_chunk(); });
    _empty_next_chunk();
}

void Sidebar::_empty_next_chunk() {
    QListWidget* list = ui().sidebar;
    if (!_emptying || list == nullptr) return;
    if (list->count() > 0) list->model()->removeRows(0, std::min(list->count(), SIDEBAR_EMPTY_CHUNK));
    if (list->count() > 0) {
        _empty_timer->start();
        return;
    }
    std::function<void()> then = std::move(_after_emptied);
    _end_emptying();
    if (then) then();
}

void Sidebar::_end_emptying() {
    if (!_emptying) return;
    _emptying = false;
    _after_emptied = {};
    if (_empty_timer != nullptr) _empty_timer->stop();
    QListWidget* list = ui().sidebar;
    if (list == nullptr) return;
    list->clear();
    list->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    list->setUpdatesEnabled(true);
}

void Sidebar::_queue_scroll_restore(int value) {
    _pending_scroll_restore = value;
    QTimer::singleShot(0, this, [this] { _apply_pending_scroll(); });
}

void Sidebar::_apply_pending_scroll() {
    if (!_pending_scroll_restore || !_sidebar_fill_items.isEmpty() || _sidebar_order_pending) {
        return;
    }
    const int value = *_pending_scroll_restore;
    _pending_scroll_restore.reset();
    QScrollBar* bar = ui().sidebar != nullptr ? ui().sidebar->verticalScrollBar() : nullptr;
    if (bar == nullptr) {
        core::debug_print(QStringLiteral("[PLAYLIST] could not restore scroll: no scroll bar"));
        return;
    }
    sidebar::settle_layout(ui().sidebar);
    bar->setValue(std::min(value, bar->maximum()));
}

void Sidebar::_scroll_sidebar_to_top() {
    if (showing_categories_ || ui().sidebar == nullptr) {
        return;
    }
    ui().sidebar->verticalScrollBar()->setValue(0);
}

}  // namespace sidebar
