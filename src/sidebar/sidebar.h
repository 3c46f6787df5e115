// The channel sidebar: the category and channel list of the open source with
// its chunked fill and scroll memory, row clicks and navigation, the
// debounced chunked search, the channel-logo queue, the row context menu and
// the copy actions. A child of the main window; GUI thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"
#include "core/result.h"
#include "m3u/m3u_parser.h"
#include "playback/now_playing.h"
#include "sidebar/channel_list.h"
#include "sidebar/channel_row_share.h"
#include "lists/view_rules.h"
#include "sidebar/pending_row.h"
#include "sidebar/rows.h"
#include "sidebar/search_index.h"
#include "sidebar/text_fits.h"
#include "area/area.h"
#include "area/source_ref.h"

#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QListWidgetItem;
class QMenu;
class QTimer;


namespace sidebar {

class LogoQueue;
struct ClickInputs;
struct ClickPlan;
class SearchIndexHolder;
struct LogoRow;

class Sidebar : public QObject, public window::Area {
    Q_OBJECT

public:
    // Rows of a channel list added at once, then per later event-loop turn.
    // The pause after the last key before a search runs: short enough that a
    // typed search shows its rows within 300 ms of the last key.
    static constexpr int SEARCH_DEBOUNCE_MS = 200;
    static constexpr int SIDEBAR_FILL_FIRST = 500;
    static constexpr int SIDEBAR_FILL_CHUNK = 400;
    // Rows of the first chunk's backlog each later chunk measures.
    static constexpr int SIDEBAR_MEASURE_BACKLOG_PER_CHUNK = 32;
    // The time a later chunk may spend before it stops short of its rows: a
    // provider's names that need shaping and wrap onto a second line, each
    // measured (0.1-0.3 ms), made a chunk of 400 rows take 25-40 ms on a
    // slow core, the event loop held all the while.
    static constexpr int SIDEBAR_FILL_CHUNK_BUDGET_MS = 16;
    // Rows a chunk puts in between looks at its clock (and at least).
    static constexpr int SIDEBAR_FILL_CLOCK_ROWS = 8;
    // Lists at least this long are emptied in turns when asked to be, that
    // many rows a turn: the rows' own blocks are freed one by one, 25-40 ms
    // for a whole large playlist's list at once on a slow core.
    static constexpr int SIDEBAR_EMPTY_IN_TURNS_FROM = 20000;
    static constexpr int SIDEBAR_EMPTY_CHUNK = 40000;

    explicit Sidebar(window::WindowServices& services, QObject* parent);

    static QString _copyable_stream_title(const QString& shown);

    // ---- rows, clicks and navigation ----
    void show_categories();
    void show_channels_for(const QString& category);
    void show_all_channels_flat();
    void on_sidebar_clicked(QListWidgetItem* item);
    // Follows a start of playback: the row that plays it becomes the current
    // row (the one clicked or stepped to when it plays it, else the first),
    // and a channel's start makes stepping go on from there. A list without
    // such a row keeps its current row.
    void on_channel_starting(const playback::NowPlaying& now);
    // Highlights the row that plays `url` and returns it; with no such row
    // no channel row stays highlighted (-1).
    int _highlight_row_of(const QString& url);
    // The row of what the main player plays now, or none (a refused click).
    void _highlight_playing_row();
    // Follow the open source: the rows of an account are read as its own;
    // with nothing open any more the list is emptied.
    void on_source_opened(const window::SourceRef& source) { open_source_ = source; }
    void on_source_closed();
    void show_context_menu(const QPoint& position);
    // Empties the list. With `Emptying::in_turns` a long list goes a chunk
    // per turn instead (see _empty_in_turns); `then` runs once it is empty,
    // at once for a short one. Anything else that empties or fills the
    // list meanwhile finishes the emptying first and drops `then`.
    enum class Emptying { at_once, in_turns };
    void _clear_sidebar(Emptying how = Emptying::at_once, std::function<void()> then = {});
    // Whether the rows about to go in show the default channel icon (a
    // channel) or none (a category).
    enum class RowIcon { default_icon, none };
    std::optional<QSize> _measure_plain_row_hint(RowIcon icon = RowIcon::default_icon);
    // The list's layout while `rows` rows go in by chunks (in batches) and
    // the one-line row size and text room the chunks give their rows; then
    // the layout once they are all in.
    void _begin_chunked_layout(qsizetype rows, RowIcon icon = RowIcon::default_icon);
    void _end_chunked_layout(qsizetype rows);
    // How a chunk of a fill of `rows` rows measures its rows that need more
    // than one line; none for a short list, which the layout measures,
    // unless `any_length` asks for one all the same.
    std::optional<sidebar::RowMeasure> _wrapped_row_measure(qsizetype rows, bool any_length = false) const;
    // The size a row too long for one line stands at below the view until
    // it is measured: two one-line rows; none without a one-line size.
    std::optional<QSize> _unmeasured_row_size() const;
    // Whether a row of this text takes the one-line size measured for the
    // rows going in.
    bool _fits_one_line_row(const QString& text) const {
        return _sidebar_row_hint.has_value() && _sidebar_row_fits.has_value() &&
               (*_sidebar_row_fits)(text, _sidebar_text_room);
    }

    // ---- chunked fill and scroll memory ----
    // Row i shows channels[order[i]]; with no order, the list as it is.
    void _start_sidebar_fill(const QList<m3u::Channel>& channels, std::vector<int> order = {});
    void _fill_sidebar_chunk(int limit = 0);
    void _cancel_sidebar_fill();
    void _start_sorted_fill_elsewhere(const QList<m3u::Channel>& list, const QString& sort_order);
    void _on_sidebar_scroll_changed(int value);
    void _queue_scroll_restore(int value);
    void _apply_pending_scroll();
    void _scroll_sidebar_to_top();
    void _store_category_scroll(const QString& mode);
    void _restore_category_scroll(const QString& mode);
    void _clear_category_scroll_suppress();

    // ---- search ----
    void on_search_text_changed(const QString& text);
    void _execute_debounced_search();
    void _render_next_search_chunk();
    // Drops the rows the chunked renderer has still to put in (the list
    // they were for is emptied).
    void _cancel_pending_rows();
    // One-line rows the list shows at once (at least one).
    int _rows_in_view() const;
    // Hands prepared rows to the chunked renderer (the first chunk goes in
    // now, a long list's after a short pause); `title` becomes the window
    // title after the last chunk. Emptying the list drops the rows still to
    // come.
    void _start_pending_rows(std::vector<PendingSidebarRow> rows, const QString& title);
    // The same for `count` rows that `build` makes one chunk at a time;
    // `icon` says whether their one-line size has room for an icon.
    void _start_pending_rows(std::size_t count, PendingRowBuilder build, const QString& title,
                             RowIcon icon = RowIcon::default_icon);
    void show_search_results(const QString& text);
    // The search index of the open playlist's channels, built off the GUI
    // thread once per list.
    SearchIndexHolder& _search_index();
    void stop_search_timers();

    // ---- channel logos ----
    void queue_icon(const QString& logo_url, QListWidgetItem* list_item);
    void start_icon_queue();
    void process_icon_queue();
    void on_icon_ready(const QString& logo_url, const QString& file_path, const QImage& image);
    void on_loader_finished(const QString& logo_url);
    void clear_icon_queue();
    // The channel-logo cache folder (empty when it could not be made) and
    // the loaded logos; the storage cleanup empties both.
    const QString& icon_cache_folder() const { return icon_cache_dir; }
    void clear_channel_icons() { channel_icons.clear(); }
    void _cleanup_abandoned_loaders();
    std::optional<QIcon> _make_channel_icon(const QString& source);
    // A logo icon from a decoded image, fitted to the logo box.
    std::optional<QIcon> _make_channel_icon(const QImage& source);
    void _apply_item_widget_icon(QListWidgetItem* list_item, const std::optional<QIcon>& icon);
    const std::optional<QIcon>& default_icon() const { return default_icon_; }
    // A loaded logo by its URL, or null when it is not loaded (yet).
    const QIcon* channel_icon(const QString& logo_url) const {
        const auto it = channel_icons.find(logo_url);
        return it == channel_icons.end() ? nullptr : &it->second;
    }
    // Stops the logo loaders at shutdown, waiting up to `wait_ms` for each.
    void shutdown_logos(int wait_ms);

    // ---- copy actions ----
    bool _add_copy_url_action(QMenu* menu, const QString& url, const RowItem& row = {});
    bool _add_copy_title_action(QMenu* menu, const QString& title);
    QString _copyable_stream_url(const QString& url, const RowItem& row);
    void copy_stream_url(const QString& url);
    void copy_stream_title(const QString& title);

    // ---- navigation state other areas read and set ----
    bool showing_categories() const { return showing_categories_; }
    const std::optional<QString>& current_category() const { return current_category_; }
    bool showing_favorites() const { return showing_favorites_; }
    // A category's channels (not the category list, favourites, recent
    // channels or watch later) are shown.
    bool showing_channel_list() const {
        return !showing_categories_ && !showing_favorites_ && !showing_watch_later && !showing_recent;
    }
    const QString& search_scope() const { return search_scope_; }
    void set_search_scope(const QString& scope) { search_scope_ = scope; }
    // Another source is opened: the search a category was entered from is
    // forgotten.
    void reset_for_new_list() { _search_before_category.reset(); }

    // ---- the view fields the lists' views and Back set ----
    enum class ListView { None, Favorites, Recent, WatchLater };
    bool is_showing_recent() const { return showing_recent; }
    bool is_showing_watch_later() const { return showing_watch_later; }
    // Turns the list to a list view (favourites, recent streams, watch
    // later): announced, the view it leaves kept for going back, the rows
    // not yet changed.
    void enter_list_view(ListView view);
    // Exactly the given list view's flag on; None: all three off.
    void set_list_view(ListView view) {
        showing_favorites_ = view == ListView::Favorites;
        showing_recent = view == ListView::Recent;
        showing_watch_later = view == ListView::WatchLater;
    }
    // The list shows categories (or the Xtream root and category lists) or
    // channels; a change is announced.
    void set_showing_categories(bool showing);
    void set_suppress_category_scroll_updates(bool suppress) { _suppress_category_scroll_updates = suppress; }
    const std::optional<int>& xtream_category_scroll() const { return _xtream_category_scroll; }
    void set_current_category(std::optional<QString> category) { current_category_ = std::move(category); }
    const std::optional<lists::EnteredFrom>& saved_view_state() const { return previous_view_state; }
    void set_saved_view_state(std::optional<lists::EnteredFrom> state) { previous_view_state = std::move(state); }
    const std::optional<QString>& search_before_category() const { return _search_before_category; }
    void set_search_before_category(std::optional<QString> text) { _search_before_category = std::move(text); }
    const QString& default_icon_file() const { return default_icon_path; }
    // Counts the lists shown: work finished for an older list is dropped.
    quint64 list_generation() const { return _list_generation; }
    // The channel the row at `row` lists, with the category and logo a click
    // on it would play it under; none when there is no such row.
    std::optional<core::ChannelRef> row_channel(int row) const;

Q_SIGNALS:
    // The list went from categories to channels or back, before its rows
    // are drawn: `categories` is true while it lists categories.
    void pageChanged(bool categories);
    // Another list is about to take the list's place (a category's
    // channels, all channels, the categories, a list view), before the rows
    // go: an offline clip that played stops.
    void listChanging();
    // A list is shown; `title` names it in the window title (empty: the
    // source alone).
    void listShown(const QString& title);
    // Rows went in and are laid out: what the view shows of them may change.
    void rowsShown();

private:
    ClickInputs _click_inputs(const QListWidgetItem& item) const;
    // A click that plays (or opens a watch-later item) asks the parental
    // check first; false when the channel stays locked.
    bool _may_play_planned(const ClickPlan& plan, const core::ChannelRef& channel);
    // The channel a clicked row lists, as the play takes it: its category
    // and logo come from the row, not from a search by its address.
    // The entry of the recent or favourite row shown for `url`, as kept.
    std::optional<core::ChannelRef> _remembered_channel(const QString& url) const;
    core::ChannelRef _row_channel(const QListWidgetItem& item, const ClickInputs& in, const ClickPlan& plan) const;
    TAVRIN_AREA_TESTS;

    // The open source, as announced; none before the first and after an
    // unloaded playlist.
    std::optional<window::SourceRef> open_source_;
    bool account_open() const { return open_source_ && open_source_->xtream(); }

    LogoQueue& _logos();
    QListWidgetItem* _logo_row_item(const LogoRow& row);

    // Navigation.
    std::optional<int> _playlist_category_scroll;
    std::optional<int> _xtream_category_scroll;
    bool _suppress_category_scroll_updates = false;
    bool showing_categories_ = true;
    std::optional<QString> current_category_;
    bool showing_favorites_ = false;
    bool showing_recent = false;
    bool showing_watch_later = false;
    std::optional<lists::EnteredFrom> previous_view_state;
    std::optional<QString> _search_before_category;
    QString search_scope_ = QStringLiteral("all");

    // Chunked fill.
    QList<m3u::Channel> _sidebar_fill_items;
    std::vector<int> _sidebar_fill_order;  // positions in _sidebar_fill_items; empty: in list order
    int _sidebar_fill_pos = 0;
    QTimer* _sidebar_fill_timer = nullptr;  // made on first use
    std::optional<QSize> _sidebar_row_hint;
    std::optional<sidebar::TextFits> _sidebar_row_fits;  // the list's font, kept while it stays
    sidebar::ChannelRowShareRef _sidebar_row_share;  // what the rows of the running fill share
    // Rows of the first chunk too long for one line and out of view, by row
    // number: the next chunks measure them, a few each.
    std::vector<int> _sidebar_unmeasured;
    // Rows of a search's results too long for one line and below the view,
    // by row number: they stand at _unmeasured_row_size() until a later
    // turn measures them.
    std::vector<int> _search_unmeasured;
    int _fill_chunk_budget_ms = SIDEBAR_FILL_CHUNK_BUDGET_MS;  // a test sets its own
    // Emptying a long list in turns: the list neither paints nor takes
    // clicks meanwhile, and what shows next waits for it.
    void _empty_in_turns(std::function<void()> then);
    // The category list's rows, into the emptied list.
    void _put_category_rows();
    void _empty_next_chunk();
    // Ends an emptying under way; the rows left go at once.
    void _end_emptying();
    bool _emptying = false;
    std::function<void()> _after_emptied;
    QTimer* _empty_timer = nullptr;  // made on first use
    QTimer* _row_slab_trim_timer = nullptr;          // made on first use
    int _sidebar_text_room = 0;
    std::optional<int> _pending_scroll_restore;
    bool _sidebar_order_pending = false;  // a category's order is being worked out elsewhere
    quint64 _list_generation = 0;  // counts the lists shown, for late restores

    // Search.
    void _start_pending_rows(std::vector<PendingSidebarRow> rows, const QString& title, PendingRowBuilder build,
                             RowIcon icon = RowIcon::default_icon);
    QString _pending_search_text;
    int _current_search_id = 0;
    int _search_chunk_size = 100;
    std::vector<PendingSidebarRow> _pending_search_items;  // rows the chunked renderer puts in
    PendingRowBuilder _pending_row_builder;                // makes the rows not built yet
    int _pending_search_index = 0;
    int _pending_search_id = 0;
    QString _pending_title_refresh;
    QTimer* _search_debounce_timer = nullptr;
    QTimer* _search_chunk_timer = nullptr;
    SearchIndexHolder* _search_index_holder = nullptr;  // a child of this area, made on first use
    std::optional<int> _search_waiting_id;             // a search that waits for the index

    // Channel logos: the decoded icons by URL, and the queue that fetches
    // the missing ones (made on first use). Rows are owned by the list.
    QString icon_cache_dir;  // empty when the cache folder could not be made
    QString default_icon_path;
    std::optional<QIcon> default_icon_;
    std::map<QString, QIcon> channel_icons;
    LogoQueue* _logo_queue = nullptr;
    QTimer* icon_queue_timer = nullptr;
};

}  // namespace sidebar
