// Programme guides: download, index and cache per source, automatic
// reloads, the now-playing lines of the channel list and the guide side
// panel for the current channel. A child of the main window; GUI thread.
// Downloads, indices, queues and reloads live in the window-free GuideState;
// this object answers it from the window's settings and areas, and shows
// the guide: the now-playing lines of the visible sidebar rows, the side
// panel of the live guide context, and the GUI-thread stall watchdog.
#pragma once

#include "config/sources_fwd.h"
#include "core/json.h"
#include "epg/display_rules.h"
#include "epg/guide_state.h"
#include "playback/now_playing.h"
#include "area/area.h"
#include "area/source_ref.h"
#include "xtream/records.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSize>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QTimer;
class QWidget;

namespace epg {

class SidebarEpgWidget;

// The programme on air for a channel row.
struct EpgNowInfo {
    QString title;
    QString desc;
    double start = 0;  // shown (shifted) times
    double end = 0;
    double percent = 0;
};

// The stall watchdog's read-out.
struct StallReport {
    qint64 worst_ms = 0;
    int over_100ms = 0;
    long long sizehint_calls = 0;
};

// Named parameters of Guide::_configure_epg_auto_reload.
struct EpgAutoReloadOptions {
    bool reset_startup = false;
};

class Guide : public QObject, public window::Area, private GuideHost {
    Q_OBJECT

public:
    explicit Guide(window::WindowServices& services, QObject* parent);

    // ---- guide downloads and indices ----
    const ProgrammeList* _match_epg_programmes(const QString& channel_name, const QString& tvg_id,
                                               const QString& tvg_name);
    void trigger_playlist_epg_update(const QString& playlist_name);
    void trigger_xtream_epg_update(const QString& account_name);
    void _trigger_playlist_epg_background(const QString& playlist_name);
    void _trigger_xtream_epg_background(const QString& account_name);
    void _auto_update_due_epg(const QString& reason);
    // The index store, queues and in-flight marks, as the guide views read them.
    GuideState& state() { return *_state; }

    void _on_epg_auto_timer();

    // ---- now-playing lines of the sidebar ----
    void _on_visible_epg_refresh_timer();
    void _on_sidebar_scroll_epg(int value = 0);
    // The list's width changed: every line was made for the old width.
    void _on_sidebar_resized();
    void _refresh_visible_epg();
    void _refresh_visible_epg_rows(int first, int last, int offset);
    std::pair<int, int> _visible_row_range(int buffer = 8);
    std::optional<EpgNowInfo> _epg_now_info(const QString& channel_name, const QString& tvg_id = {},
                                            const QString& tvg_name = {}, int offset_hours = 0);
    SidebarEpgWidget* _make_sidebar_epg_widget();
    void _style_sidebar_epg_widget(SidebarEpgWidget* w);
    // A plain row's icon: its channel's logo (loaded, or queued), else the default.
    void _restore_sidebar_item_icon(QListWidgetItem* item, const QString& logo = {});
    // The guide offset of a source key: its account's or its saved playlist's.
    int _source_offset_hours(const QString& key);
    // The stored guide offset of the source `key` was edited: the guide's
    // own views take it (the live context, the rows, the side panel), and
    // the others are told.
    void reread_offset(const QString& key);
    // Follows a failed main player: the channel that failed has no live
    // guide context any more.
    void on_playback_failed() { _set_current_live_epg({}); }
    // Follows the main player's stream ending by itself: no live guide context.
    void on_playback_ended() { _set_current_live_epg({}); }
    // Follows a stream handed to the main player: its live guide context
    // becomes the live one (a start that says nothing of it keeps the one there is).
    void on_channel_starting(const playback::NowPlaying& now);

    // ---- stall watchdog ----
    void _start_stall_watchdog();
    void _on_stall_tick();
    StallReport stall_report() const;
    void reset_stall_report();

    // ---- side panel and live guide context ----
    bool _show_epg_from_index(const LiveContext& ctx);
    void _update_epg_header_logo(const LiveContext& ctx = {});
    void _hide_epg_panel();
    void _relayout_epg_items();
    // Rows of the panel built but not yet on their items.
    std::vector<QWidget*> panel_rows_off_list() const;
    // Follows the theme: the rows built but not yet on the list take the new
    // colours as the theme gave them to the rows on it.
    void on_palette_changed();
    // Sets the live guide context of what the main player plays, found from
    // the listed channels, unless there is one.
    void _ensure_current_live_epg();
    // The live guide context of what the main player plays, completed, as
    // the listed channels give it: a live stream of the open account's
    // current list, a playlist channel its guide has programmes for; not
    // present when none.
    LiveContext playing_live_context();
    // `ctx` completed as setting it would complete it (the offset of its
    // account or of the open source, the guide name).
    LiveContext completed_live_context(const LiveContext& ctx);
    // Fills the panel from the index, else, for a live Xtream channel, from
    // its server's short guide once that has come; the box when neither has
    // programmes.
    void _open_epg_for_current();
    // A row's "TV Guide": the channel the guide context names becomes the
    // live one, and the panel opens for it.
    void open_epg_for(const LiveContext& ctx) {
        _set_current_live_epg(ctx);
        _open_epg_for_current();
    }
    void _set_current_live_epg(const LiveContext& ctx);
    QString _current_epg_key();
    void _ensure_epg_index_loaded(const QString& key);
    void _maybe_run_startup_epg_reload();
    QString _compute_autodetect_epg_url(const QString& source_url, const QString& username = {},
                                        const QString& password = {});
    void _set_sidebar_epg_icon(QWidget* widget, const std::optional<QIcon>& icon,
                               const std::optional<QPixmap>& pixmap);
    void _configure_epg_auto_reload(EpgAutoReloadOptions options = {});
    // Cancels the guide's workers at shutdown.
    // Follows the open source: an account's rows keep their own icons, and
    // the guide already downloaded for it is read (its index built in the
    // background) so its rows find their programmes.
    void on_source_opened(const window::SourceRef& source);
    void on_source_closed() { open_source_.reset(); }
    // Follows the manager: the saved source `was` is `now` from here on; what
    // the guide holds for it is its under the new key, and nothing is fetched.
    void on_source_renamed(const core::SourceKey& was, const core::SourceKey& now);
    // Follows the open source, renamed: its rows find their programmes under
    // its new key.
    void on_open_source_renamed(const window::SourceRef& source);
    // Follows the sidebar: guide lines are drawn only while it lists channels.
    void on_sidebar_page_changed(bool categories) { sidebar_categories_ = categories; }
    void cancel_workers(int wait_ms);

    // The live guide context, completed; its account is a reference by
    // name, so the context can be stored with a recent channel without the
    // password.
    const LiveContext& live_context() const { return _live; }
    // The one-time start-up guide sweep is still owed.
    bool epg_startup_reload_pending() const { return _epg_startup_reload_pending; }

Q_SIGNALS:
    // The live guide context of the playing channel was set or cleared.
    void liveContextChanged(const epg::LiveContext& context);
    // A source's guide index was installed (loaded from its file or freshly
    // downloaded); `source_key` is the index's key ("playlist::…", "xtream::…").
    void guideReady(const QString& source_key);
    // A source's guide offset was edited: times of that source are shown
    // shifted by the new offset from now on.
    void offsetChanged(const QString& source_key);
    // A guide download started, finished or failed. `stored`: the guide
    // members of the sources were written (their lists may read otherwise).
    void guideStatusChanged(bool stored);

private:
    TAVRIN_AREA_TESTS;

    // The open source, as announced; none before the first and after an
    // unloaded playlist.
    std::optional<window::SourceRef> open_source_;
    bool account_open() const { return open_source_ && open_source_->xtream(); }
    bool sidebar_categories_ = true;  // as the sidebar announced its page
    LiveContext _playlist_live_context(const QString& url);

    // GuideHost
    std::vector<playlists::GuideSource> guide_sources() override;
    void store_guide_status(const core::SourceKey& source, const playlists::GuideStatus& status) override;
    std::optional<QString> current_epg_key() override;
    OpenSource open_source() override;
    QString guide_file_for_url(const QString& url) override;
    QString reload_policy() override;
    qint64 rate_limit() override;
    void add_rate_worker(QObject* worker, std::function<void(qint64)> set_rate) override;
    void remove_rate_worker(QObject* worker) override;
    core::RequestIdentity identity_for(const core::SourceKey& source) override;
    void index_installed(const QString& key) override;
    void statuses_changed(bool reload_lists) override;
    void manual_update_failed(const core::SourceKey& source, const QString& error) override;

    LiveContext _live;  // not present: none
    bool _epg_startup_reload_pending = false;
    GuideState* _state = nullptr;
    QTimer* _epg_auto_timer = nullptr;
    QTimer* _visible_epg_refresh_timer = nullptr;

    // The row passes of the now-playing lines: a newer refresh drops the
    // rest of an older one that was left for the next turn.
    quint64 _epg_rows_generation = 0;
    static constexpr qint64 EPG_ROWS_SLICE_MS = 8;
    // Where a pass left off, and the timer that goes on with it on a later
    // turn: a timer, not a posted call, so that input, painting and the
    // other timers get their turn between two slices of the pass (posted
    // calls posted meanwhile all run in one go).
    struct EpgRowsNext {
        quint64 generation = 0;
        int row = 0, last = -1, offset = 0;
    };
    EpgRowsNext _epg_rows_next;
    QTimer* _epg_rows_timer = nullptr;
    void _go_on_with_epg_rows();

    // What a pass changes on a row's widget or height, kept until the pass
    // ends and then done in one go: the rows below the changed ones move
    // once, and no line shows before the pass has built them all.
    struct PendingGuideRow {
        QPersistentModelIndex index;
        QPointer<SidebarEpgWidget> widget;  // null for a row that turns plain
        bool fresh = false;                  // the widget is new to the row
        bool clear_icon = false;             // the line draws the row's logo
        QSize hint;
        QString name;
    };
    std::vector<PendingGuideRow> _epg_rows_pending;
    // Rows that carry a line. Those far from the rows a pass refreshed turn
    // plain again at its end, so the lines a long scroll leaves behind do not
    // pile up (each a widget of its own the list moves at every layout).
    std::vector<QPersistentModelIndex> _epg_rows_lined;
    std::pair<int, int> _epg_rows_range{0, -1};
    // Lines taken off their rows, kept for the next rows that get one:
    // building a line and styling it costs a few milliseconds, the most of
    // what a pass spends on a row.
    std::vector<QPointer<SidebarEpgWidget>> _spare_epg_widgets;
    static constexpr std::size_t SPARE_EPG_WIDGETS_MAX = 64;
    bool _keep_spare_epg_widget(QWidget* widget);
    // A line never put on a row: kept, or deleted.
    void _let_go_of_epg_widget(SidebarEpgWidget* widget);
    void _apply_pending_epg_rows();
    // Puts a pass's changes on the rows, and takes the lines far from it off.
    void _put_epg_rows(std::vector<PendingGuideRow>& pending);
    // Takes the lines far from the rows of the latest pass off their rows.
    void _take_far_epg_lines_off();
    void _drop_pending_epg_rows();
    void _make_sidebar_row_plain(QListWidgetItem* item, const QString& name);

    // The side panel's rows: what each shows; their widgets are built lazily.
    struct PanelRow {
        double shown_start = 0;
        double shown_stop = 0;
        QString title;
        QString desc;
        bool current = false;
    };
    std::vector<PanelRow> _panel_rows;
    // One row from a programme's stored times and raw texts.
    static PanelRow _panel_row(double start, double stop, const QString& title, const QString& desc, int offset,
                               double now);
    // Shows `rows` in the panel with `status`, the programme on air at the top.
    void _fill_epg_panel(const LiveContext& ctx, std::vector<PanelRow> rows, const QString& status,
                         const QElapsedTimer& opened);
    void _say_no_cached_guide();

    // The short guide of a live Xtream channel: asked for when the index has
    // nothing for it; an answer is shown only while its generation is the
    // last one asked for (a newer ask, or closing the panel, moves it on)
    // and the context still names its channel.
    quint64 _short_epg_generation = 0;
    QSet<QObject*> _short_epg_workers;  // running; they delete themselves
    // The guide settings of the open account (an open account is always a
    // whole record, made when it was loaded); none when none is open.
    std::optional<playlists::GuideSource> _open_account_guide() const;
    // The stored account a context names (with its password), if any.
    std::optional<config::AccountRecord> _live_context_account(const LiveContext& ctx);
    // Starts the request; false when the context is no live Xtream channel
    // of a known account.
    bool _fetch_short_epg(const LiveContext& ctx, quint64 generation);
    void _show_short_epg(quint64 generation, const LiveContext& ctx, const xtream::ShortEpgListings& listings);
    quint64 _panel_pass = 0;  // a newer fill or re-wrap drops an older pass's rest
    // While a fill places and shows the panel: the widths change on the way,
    // and the rows are laid out once, at the width the panel is shown with.
    bool _panel_placing = false;
    static constexpr int PANEL_ROW_GUESS = 64;  // height of a row not built yet
    // What the list's last layout after a slice of rows took.
    qint64 _panel_layout_ns = 0;
    // Rows of an earlier fill, off their items and out of sight, deleted a
    // slice per turn.
    std::vector<QPointer<QWidget>> _retired_panel_rows;
    void _clear_panel_rows(QListWidget* list);
    void _delete_retired_panel_rows();
    QWidget* _build_panel_row(int index, QWidget* parent);
    // Rows out of view built by the slices of a pass, shown beside the
    // viewport and put on their items a batch at a time: every row put on
    // the list makes its next layout visit all its rows again.
    struct BuiltPanelRow {
        int index = 0;
        QPointer<QWidget> widget;
        QSize hint;
    };
    std::vector<BuiltPanelRow> _panel_built;
    qint64 _panel_built_ns = 0;  // what building them took
    // The build time after which the built rows go on the list.
    static constexpr qint64 PANEL_BATCH_NS = 250'000'000;
    // Takes the built rows of an older pass away with the retired ones.
    void _retire_built_panel_rows();
    // Builds or re-wraps one row for `widths`; true when a row on the list
    // changed. A new row goes on its item at once when `attach`, else to the
    // built rows.
    bool _lay_out_panel_row(QListWidget* list, int index, const PanelWidths& widths, bool attach);
    // The rows from `first` that fill the view now, the others a slice per
    // turn. Given the clock of the opening, the view is covered in the rest
    // of the opening's share of the turn and then in the next turn.
    void _lay_out_panel_rows(int first, const QElapsedTimer* opened = nullptr);
    void _cover_panel_view(quint64 pass, int first, int row, int covered, const QElapsedTimer* opened);
    static constexpr qint64 PANEL_OPEN_MS = 22;
    void _continue_panel_rows(quint64 pass, int below, int above);
    void _attach_panel_rows(quint64 pass, int below, int above);

    // Stall watchdog, made when it starts.
    std::optional<QElapsedTimer> _stall_clock;
    qint64 _stall_last = 0;
    StallFigures _stall;
    QTimer* _stall_timer = nullptr;
};

}  // namespace epg
