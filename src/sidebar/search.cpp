// Sidebar members of the sidebar search: every edit restarts a 200 ms
// debounce and makes any render under way stale; the debounced run searches
// the playlist's index (built off the GUI thread when the playlist is handed
// over) and hands at most 500 channel rows, the matching services().playlists().categories() and a
// footer to the chunked renderer, which puts 100 rows in per 10 ms. GUI thread.
#include "sidebar/sidebar.h"
#include "core/plain_text.h"
#include "area/ui.h"

#include "app_base/constants.h"
#include "sidebar/fill_math.h"
#include "sidebar/fill_sized_row.h"
#include "sidebar/rows.h"
#include "sidebar/search_index.h"
#include "lists/lists.h"
#include "playlists/playlists.h"
#include "xtream/xtream.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QListWidgetItem>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>

namespace sidebar {
#endif

namespace {

constexpr int SEARCH_CHUNK_INTERVAL_MS = 10;
// The pause between the chunks of a long pending list: short, yet a pause,
// so the rows just put in are painted and input and other timers get their
// turn before the next chunk (a zero timer ran in the same turn as they).
constexpr int LONG_LIST_CHUNK_PAUSE_MS = 5;
// The time a chunk of a long pending list may take (the paint of its rows
// comes on top).
constexpr int LONG_LIST_CHUNK_MS = 15;
// The time a turn of a search's render may spend measuring rows below the
// view that are too long for one line.
constexpr int SEARCH_MEASURE_MS = 6;
// The pause after a turn that only measured such rows: nothing of it is in
// view, so the pause only has to let input and painting have their turn.
constexpr int SEARCH_MEASURE_PAUSE_MS = 1;
// Pending lists longer than this (never a search's results) fill by the
// playlist fill's chunks.
constexpr int LONG_PENDING_LIST_ROWS = 2000;
// Lists longer than this are emptied on a turn of the event loop before the search.
constexpr int SEARCH_SEPARATE_CLEAR_ROWS = 20000;

}  // namespace

sidebar::SearchIndexHolder& Sidebar::_search_index() {
    if (_search_index_holder == nullptr) {
#ifdef __GLIBC__
        // Emptying the list of a large playlist frees hundreds of thousands
        // of small blocks at once. glibc keeps them in its fast bins and
        // merges them all at the next large allocation, a stall of tens of
        // milliseconds on the GUI thread; without fast bins the merging is
        // spread over the frees themselves.
        mallopt(M_MXFAST, 0);
#endif
        _search_index_holder = new sidebar::SearchIndexHolder(this);
        connect(_search_index_holder, &sidebar::SearchIndexHolder::ready, this, [this] {
            // A search that came before its index runs now, unless the user typed on.
            if (_search_waiting_id && *_search_waiting_id == _current_search_id && !account_open()) {
                _search_waiting_id.reset();
                show_search_results(_pending_search_text);
            }
        });
    }
    return *_search_index_holder;
}

void Sidebar::on_search_text_changed(const QString& text) {
    _pending_search_text = text;
    ++_current_search_id;
    _search_chunk_timer->stop();
    _search_debounce_timer->start();
    // Whatever the search finds replaces a list of a whole large playlist, and
    // emptying that list is the costly part: it is done in turns of its own
    // while the user still types, so the results follow the pause at once.
    if (!account_open() && ui().sidebar != nullptr && !_emptying &&
        ui().sidebar->count() > SEARCH_SEPARATE_CLEAR_ROWS) {
        const int id = _current_search_id;
        QTimer::singleShot(1, this, [this, id] {
            const bool search_due = id == _current_search_id && _search_debounce_timer->isActive();
            if (search_due && ui().sidebar != nullptr && !_emptying && ui().sidebar->count() > SEARCH_SEPARATE_CLEAR_ROWS) {
                _clear_sidebar(Emptying::in_turns);
                clear_icon_queue();
            }
        });
    }
}

void Sidebar::_execute_debounced_search() {
    ++_current_search_id;
    _search_chunk_timer->stop();
    if (account_open()) {
        services().xtream().show_xtream_search_results(_pending_search_text);
        return;
    }
    // Emptying a list of a whole large playlist is the costly part of a
    // search; it gets a turn of the event loop of its own, and the search
    // follows on the next turn unless another edit came in between.
    if (ui().sidebar != nullptr && ui().sidebar->count() > SEARCH_SEPARATE_CLEAR_ROWS) {
        const int id = _current_search_id;
        // A 1 ms timer, not a posted call: posted calls run before the
        // timers that are due, and would join both costs into one turn.
        _clear_sidebar(Emptying::in_turns, [this, id] {
            QTimer::singleShot(1, this, [this, id] {
                if (id == _current_search_id) {
                    show_search_results(_pending_search_text);
                }
            });
        });
        clear_icon_queue();
        return;
    }
    show_search_results(_pending_search_text);
}

void Sidebar::show_search_results(const QString& text) {
    const QString needle = sidebar::normalise_search_text(text);
    _search_waiting_id.reset();
    set_list_view(ListView::None);
    _clear_sidebar();
    clear_icon_queue();
    if (needle.isEmpty()) {
        set_showing_categories(true);
        if (current_category_ && !current_category_->isEmpty()) {
            show_channels_for(*current_category_);
        } else if (services().playlists().only_default_category()) {
            show_all_channels_flat();
        } else {
            show_categories();
        }
        return;
    }
    set_showing_categories(false);
    if (ui().sidebar == nullptr) {
        return;
    }

    sidebar::SearchIndexHolder& holder = _search_index();
    const auto index = holder.ready_for(services().playlists().channels());
    if (!index) {
        // The index of a playlist handed over a moment ago is still being
        // built: the search runs when it is ready.
        holder.ensure(services().playlists().channels());
        _search_waiting_id = _current_search_id;
        return;
    }

    sidebar::SearchQuery query;
    query.text = needle;
    query.category = current_category_;
    query.scope = search_scope_;
    query.protected_names = lists::locked_categories(services().lists().parental_state());
    query.limit = app::SEARCH_RESULT_LIMIT;
    query.id_min_digits = app::SEARCH_ID_MIN_DIGITS;
    // Rows are made as their chunk goes in, so the turn that searched makes
    // only the first chunk.
    const auto found =
        std::make_shared<const sidebar::SearchResult>(index->search(query, services().playlists().categories()));
    const std::size_t category_rows = std::size_t(found->categories.size());
    const std::size_t channel_rows = found->rows.size();
    QString footer;
    if (found->total > app::SEARCH_RESULT_LIMIT) {
        footer = tr("Showing the first {shown} of {total} matches. Type more to narrow it down.")
                     .replace(QStringLiteral("{shown}"), sidebar::group_digits(app::SEARCH_RESULT_LIMIT))
                     .replace(QStringLiteral("{total}"), sidebar::group_digits(found->total));
    }
    const std::size_t count = category_rows + channel_rows + (footer.isEmpty() ? 0 : 1);
    const bool category_open = current_category_.has_value();
    sidebar::PendingRowBuilder build = [found, index, category_rows, channel_rows, footer, category_open,
                                        icon = default_icon_](std::size_t at) -> sidebar::PendingSidebarRow {
        if (at < category_rows) {
            const QString& name = found->categories.at(qsizetype(at));
            auto row = std::make_unique<QListWidgetItem>(QStringLiteral("\U0001F4C1 ") + name);
            row->setData(sidebar::ROLE_URL, QVariant::fromValue(sidebar::category_node(name)));
            row->setToolTip(core::plain_tooltip(tr("Category: {name}").replace(QStringLiteral("{name}"), name)));
            return {std::move(row), QString()};
        }
        if (at < category_rows + channel_rows) {
            const m3u::Channel& channel = index->channels().at(found->rows[at - category_rows]);
            const QString name = channel.name.value_or(QString());
            // Sized as it goes in, so the layouts after each chunk only read
            // its size.
            auto row = std::make_unique<sidebar::FillSizedRow>(sidebar::search_row_text(channel, category_open));
            row->setData(sidebar::ROLE_URL, channel.url);
            row->setData(sidebar::ROLE_NAME, name);
            row->setData(sidebar::ROLE_META, QVariant::fromValue(channel));
            if (icon) row->setIcon(*icon);
            row->setToolTip(core::plain_tooltip(name));
            return {std::move(row), channel.logo.value_or(QString())};
        }
        auto row = std::make_unique<QListWidgetItem>(footer);
        row->setFlags(Qt::NoItemFlags);
        return {std::move(row), QString()};
    };

    _pending_search_items = std::vector<sidebar::PendingSidebarRow>(count);
    _pending_row_builder = count > 0 ? std::move(build) : nullptr;
    _pending_search_index = 0;
    _pending_search_id = _current_search_id;
    if (!_pending_search_items.empty()) {
        // The one-line size and the room for a name, of rows with this
        // list's icon at its present width.
        _begin_chunked_layout(qsizetype(count));
        _render_next_search_chunk();
    } else {
        start_icon_queue();
    }
}

void Sidebar::_start_pending_rows(std::size_t count, PendingRowBuilder build, const QString& title, RowIcon icon) {
    std::vector<PendingSidebarRow> rows(build ? count : 0);  // empty slots: built when their chunk comes
    _start_pending_rows(std::move(rows), title, std::move(build), icon);
}

void Sidebar::_start_pending_rows(std::vector<PendingSidebarRow> rows, const QString& title) {
    _start_pending_rows(std::move(rows), title, nullptr);
}

void Sidebar::_start_pending_rows(std::vector<PendingSidebarRow> rows, const QString& title, PendingRowBuilder build,
                                  RowIcon icon) {
    _pending_search_items = std::move(rows);
    _pending_row_builder = std::move(build);
    _pending_search_index = 0;
    _pending_search_id = _current_search_id;
    _pending_title_refresh = title;
    if (!_pending_search_items.empty()) {
        _begin_chunked_layout(qsizetype(_pending_search_items.size()), icon);
        if (_pending_search_items.size() > std::size_t(LONG_PENDING_LIST_ROWS)) {
            // A long list's first chunk comes after a pause as its others
            // do: what the caller changed on this turn (the list emptied, the
            // loading overlay taken away) is painted on a turn of its own,
            // not in one with the first rows.
            _search_chunk_timer->start(LONG_LIST_CHUNK_PAUSE_MS);
            return;
        }
        _render_next_search_chunk();
        return;
    }
    start_icon_queue();
    _pending_title_refresh.clear();
    Q_EMIT listShown(title);
}

int Sidebar::_rows_in_view() const {
    const int row_height = _sidebar_row_hint ? std::max(1, _sidebar_row_hint->height()) : 1;
    const int view_height = ui().sidebar != nullptr ? ui().sidebar->viewport()->height() : 0;
    return std::max(1, view_height / row_height + 1);
}

void Sidebar::_cancel_pending_rows() {
    if (_search_chunk_timer != nullptr) _search_chunk_timer->stop();
    _pending_search_items.clear();
    _pending_row_builder = nullptr;
    _pending_search_index = 0;
    _pending_title_refresh.clear();
    _search_unmeasured.clear();
}

void Sidebar::_render_next_search_chunk() {
    if (_pending_search_id != _current_search_id || ui().sidebar == nullptr) {
        return;  // overtaken by a newer edit: dropped without a word
    }
    const int total = static_cast<int>(_pending_search_items.size());
    const int start = _pending_search_index;
    // A long list (a whole Xtream category) goes in as a playlist's does:
    // larger chunks, one per turn of the event loop.
    const bool long_list = total > LONG_PENDING_LIST_ROWS;
    // The first chunk stays small: it is what the user waits for.
    const int end = std::min(start + (long_list && start > 0 ? sidebar::FILL_CHUNK : _search_chunk_size), total);
    // A chunk of a long list ends early once it has taken its time, with the
    // first one's rows in view in: a loaded machine, or a stretch of names
    // that wrap (each measured as it goes in), made chunks of the same
    // number of rows hold the event loop several times as long.
    const int at_least = start > 0 ? 1 : _rows_in_view();
    QElapsedTimer spent;
    spent.start();
    // A search's rows too long for one line are measured as they go in (a
    // layout would measure each, inside the paint of the rows). The first
    // chunk measures those that can be in view; those below the view wait
    // at a two-line size while each turn measures some of them, for a few
    // milliseconds.
    const std::optional<sidebar::RowMeasure> measure = _wrapped_row_measure(total, !long_list);
    bool measured = false;
    if (measure && !_search_unmeasured.empty()) {
        std::size_t done = 0;
        while (done < _search_unmeasured.size() && spent.elapsed() < SEARCH_MEASURE_MS) {
            QListWidgetItem* row = ui().sidebar->item(_search_unmeasured[done++]);
            if (row == nullptr || row->type() != sidebar::FillSizedRow::ROW_TYPE) continue;
            auto* sized = static_cast<sidebar::FillSizedRow*>(row);
            sized->set_fill_size(QSize());  // else the two-line size is what the measure reads
            sized->set_fill_size_for_this_width(measure->size_of(row));
        }
        _search_unmeasured.erase(_search_unmeasured.begin(), _search_unmeasured.begin() + std::ptrdiff_t(done));
        measured = done > 0;
    }
    const int measure_now_below = long_list ? total : start == 0 ? _rows_in_view() + 1 : 0;
    int i = start;
    for (; i < end; ++i) {
        if (long_list && i - start >= at_least && spent.elapsed() >= LONG_LIST_CHUNK_MS) break;
        sidebar::PendingSidebarRow& pending = _pending_search_items[static_cast<std::size_t>(i)];
        if (!pending.item && _pending_row_builder) pending = _pending_row_builder(static_cast<std::size_t>(i));
        QListWidgetItem* row = pending.item.release();
        if (row == nullptr) {
            continue;
        }
        // A row of a fill takes the one-line size, or is measured once as
        // it goes in (at the width it holds for).
        auto* sized = row->type() == sidebar::FillSizedRow::ROW_TYPE ? static_cast<sidebar::FillSizedRow*>(row) : nullptr;
        const bool one_line = sized != nullptr && _fits_one_line_row(row->text());
        if (one_line) sized->set_fill_size(*_sidebar_row_hint);
        ui().sidebar->addItem(row);
        if (sized != nullptr && !one_line && measure) {
            const std::optional<QSize> standing = i < measure_now_below ? std::nullopt : _unmeasured_row_size();
            sized->set_fill_size_for_this_width(standing ? *standing : measure->size_of(row));
            if (standing) _search_unmeasured.push_back(ui().sidebar->count() - 1);
        }
        if (!pending.logo.isEmpty()) {
            queue_icon(pending.logo, row);
        }
    }
    _pending_search_index = i;
    // The rows put in or measured are laid out on this turn. Left to the
    // list, the layout runs inside the paint that follows, and the repaint
    // it asks for there comes as one more paint of every row in view on the
    // next turn: a screenful of rows that wrap, painted twice.
    if ((i > start && !long_list) || measured) ui().sidebar->doItemsLayout();
    if (i < total || !_search_unmeasured.empty()) {
        _search_chunk_timer->start(long_list  ? LONG_LIST_CHUNK_PAUSE_MS
                                   : i >= total ? SEARCH_MEASURE_PAUSE_MS
                                                : SEARCH_CHUNK_INTERVAL_MS);
        return;
    }
    _end_chunked_layout(total);
    start_icon_queue();
    _pending_search_items.clear();
    _pending_row_builder = nullptr;
    if (!_pending_title_refresh.isEmpty()) {
        const QString title = _pending_title_refresh;
        _pending_title_refresh.clear();
        Q_EMIT listShown(title);
    }
}

}  // namespace sidebar
