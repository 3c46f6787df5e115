// The global TV guide: a non-modal top-level window, child of the main
// window, showing one day of one saved playlist or Xtream account as a grid
// of channels against 48 half-hour slots. The grid is built lazily (the rows
// in view first, the rest a few per timer tick); guide indices come from the
// main window's guide area; the playlist and the live-stream list are fetched
// by workers behind the status overlay. Closing only hides the window.
// GUI thread.
#pragma once

#include "config/sources_fwd.h"
#include "core/http_client.h"
#include "epg/index.h"
#include "tvguide/guide_grid.h"
#include "xtream/stream_urls.h"
#include "area/area.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class NowMarkerOverlay;

namespace net {
class IconLoader;
}

class TestTvGuideWindow;
class TestParentalDoors;
class TestNetworkDoors;
struct TvGuideBench;

namespace tvguide {

// What lies at a grid cell: no channel (outside the list), a channel, or a
// channel with the programme airing in that slot.
struct GuideCellContext {
    std::optional<GuideChannelRow> channel;
    int row = -1;
    std::optional<epg::EpgProgramme> program;
    bool empty() const { return !channel.has_value(); }
};

class TVGuideWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int ROW_HEIGHT = 44;
    static constexpr int CHANNEL_COL_WIDTH = 180;
    static constexpr int SLOT_WIDTH = 90;
    static constexpr int FILL_CHUNK_ROWS = 12;
    static constexpr int FILL_INTERVAL_MS = 15;
    static constexpr int VISIBLE_BUFFER_ROWS = 4;
    static constexpr int MAX_ICON_LOADERS = 6;
    // Each logo fits this square in the channel column.
    static constexpr int ICON_BOX = 32;
    static constexpr qint64 FILL_SLICE_MS = 10;
    // The pause between a hand-over's fill of the grid and the grid's paint.
    static constexpr int PAINT_PAUSE_MS = 10;

    TVGuideWindow(window::WindowServices& services, QWidget* main_window);
    ~TVGuideWindow() override;

    void start_loading();
    void refresh_on_reopen();
    void _apply_theme();
    // The guide area installed an index for `key`.
    void _on_epg_data_updated(const QString& key);
    // The guide offset of the source `key` (an index key) was edited: a shown
    // grid of that source is drawn again with it, a hidden one when reopened.
    void _on_offset_changed(const QString& key);
    // The source key the selector shows; empty when none.
    std::optional<core::SourceKey> selected_key() const;
    bool initialised() const { return _initialized; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Coming back to the window, the grid is drawn again when the categories
    // the PIN keeps locked are no longer those it was listed under.
    void changeEvent(QEvent* event) override;

private:
    friend class ::TestTvGuideWindow;
    friend class ::TestParentalDoors;
    friend class ::TestNetworkDoors;
    friend struct ::TvGuideBench;

    // ---- window and theme ----
    void _setup_window();
    void _setup_ui();

    // ---- selector and status overlay ----
    void _load_playlist_selector();
    void _on_source_changed(int index);
    void _show_status(const QString& msg);
    void _hide_status();
    double _get_day_start() const;

    // ---- loading, waiting and refresh ----
    void _load_epg_data(const core::SourceKey& key);
    // Polls until the source's index is held (and renders it) or nothing
    // runs for it any more (and says why there is no guide).
    void _check_epg_loaded(const core::SourceKey& key, int retry);
    void _wait_for_epg_refresh(const core::SourceKey& key);
    bool _is_epg_update_in_progress(const core::SourceKey& key) const;
    // Starts the source's guide download; the reason when none could start.
    QString _start_download(const core::SourceKey& key);
    // Why a source shows no guide: its last download's failure, in full.
    QString _no_data_message(const core::SourceKey& key) const;
    void _clear_grid();
    void _on_refresh_epg();
    void _reset_refresh_button();
    std::shared_ptr<const epg::EpgIndex> _held_index(const core::SourceKey& key) const;
    void _schedule(int ms, std::function<void()> step);

    // ---- channels and programmes of the day ----
    void _render_epg_data(const core::SourceKey& key, std::shared_ptr<const epg::EpgIndex> epg_index);
    void _render_playlist_channels(quint64 generation, const core::SourceKey& key, const QList<m3u::Channel>& channels);
    void _render_xtream_epg_data(const core::SourceKey& key, std::shared_ptr<const epg::EpgIndex> epg_index);
    void _finish_xtream_render(quint64 generation, const core::SourceKey& key);
    void _load_playlist_channels(const QString& playlist_name, quint64 generation, const core::SourceKey& key);
    void _build_xtream_playback_mapping(const core::SourceKey& key, quint64 generation);
    // True when the answer was a usable list (one worth keeping).
    bool _apply_live_streams(const core::SourceKey& key, const GuideStreams& answer);
    // The source's guide offset in whole hours, by the main window's rule.
    int _offset_hours(const core::SourceKey& key);
    // The stored account or saved playlist a selector key names; none when gone.
    std::optional<config::AccountRecord> _account_for_key(const core::SourceKey& key) const;
    // The login of the account `key` names, when it has server, user name
    // and password; none otherwise.
    std::optional<xtream::ServerLogin> _login_for_key(const core::SourceKey& key) const;
    std::optional<config::PlaylistRecord> _playlist_for_key(const core::SourceKey& key) const;
    // The address or path of the saved playlist `key` names; empty when none.
    QString _playlist_source_for_key(const core::SourceKey& key) const;
    // Why the last guide download of a selector key's source failed, as
    // stored; "" when it did not fail or the source is gone.
    QString _guide_failure(const core::SourceKey& key) const;
    // The user agent and proxy of the source's requests, by the settings' one rule.
    config::RequestIdentity _source_identity(const core::SourceKey& key) const;
    // The guide area's key of a selector key (a nameless account's differs:
    // the selector offers it by its server), and the text its index is kept under.
    core::SourceKey _index_source(const core::SourceKey& key) const;
    QString _index_key(const core::SourceKey& key) const;
    void _hand_over(GuideDay day);
    // The second part of a hand-over: the grid filled with the new rows.
    void _fill_handed_over();
    void _on_paint_timer();

    // ---- lazy grid ----
    void _populate_tables();
    void _build_row(int row);
    // Takes out what a row holds from an earlier population: its cells and spans.
    void _clear_row(int row);
    std::pair<int, int> _visible_guide_rows() const;
    bool _build_visible_rows();
    void _fill_next_chunk();
    void _on_guide_scrolled(int value = 0);
    const epg::EpgProgramme* _program_at(int row, int col) const;
    GuideCellContext _cell_context(int row, int col) const;
    void _on_cell_hover(int row, int col);
    SlotGrid _pop_grid() const;

    // ---- now marker and days ----
    void _update_now_marker();
    void _scroll_to_now(bool delay = false, bool user_clicked = false);
    void _next_day();
    void _prev_day();
    void _step_day(int delta);
    void _update_date_label();

    // ---- search ----
    void _on_search();
    void _reveal_program(int row, const epg::EpgProgramme& prog);

    // ---- logos ----
    void _load_channel_icons();
    void _start_icon_loaders();
    void _on_loader_finished(net::IconLoader* loader);
    // `image` is the logo as its loader decoded it into the 32-pixel box.
    void _on_icon_ready(const QString& logo, int row, const QString& path, const QImage& image);
    void _show_row_icon(const QString& logo, int row, const QPixmap& icon);

    // ---- playback and details ----
    void _on_cell_clicked(int row, int col);
    void _on_cell_double_clicked(int row, int col);
    void _on_channel_double_clicked(int row, int col);
    void _focus_main_window();
    void _show_program_info(const GuideCellContext& info);
    // Plays in the main window after the parental check.
    void _play(const core::ChannelRef& channel, const QString& name);

    window::WindowServices& services_;
    QWidget* main_window;

    std::vector<GuideChannelRow> _channels;
    // Per row: the channel's whole list, and its programmes of the shown day
    // (shifted by the offset), made when the row is first built or searched;
    // the row's cells share the latter for their tooltips.
    std::vector<epg::ProgrammeListPtr> _program_sources;
    mutable std::vector<epg::ProgrammeListPtr> _programs;
    double _programs_day_start = 0;
    int _programs_offset = 0;
    const epg::ProgrammeList& _row_programs(int row) const;
    int _day_offset = 0;
    int _slot_minutes = 30;
    std::map<QString, QString> _colors;
    QHash<QString, QPixmap> _icon_cache;  // by logo address
    QList<QPointer<net::IconLoader>> _icon_loaders;
    struct GuideLogoJob {
        QString logo;
        int row = 0;
    };
    QList<GuideLogoJob> _icon_queue;
    std::optional<QString> _icon_cache_dir;
    // The shown source's own proxy for its logos (none: the global one), taken at each restart.
    core::RequestIdentity _icon_identity;
    bool _closing = false;
    bool _initialized = false;
    QSet<int> _built_rows;
    // A hand-over's grid fill waits for the next turn; a population of the
    // grid in between makes it void.
    bool _hand_over_waiting = false;
    int _fill_cursor = 0;
    std::optional<double> _built_day_start;
    QTimer* _fill_timer = nullptr;
    // Lets the grid paint again after a hand-over's fill, in two turns: the
    // texts of the cells in view are laid out, then the grid paints (see
    // _fill_handed_over).
    QTimer* _paint_timer = nullptr;
    bool _paint_texts_laid_out = false;
    QTimer* _now_timer = nullptr;

    std::optional<core::SourceKey> _current_key;  // the source shown; none before the first
    int _refresh_retries = 0;
    std::optional<double> _pop_day_start;
    double _pop_day_end = 0;
    int _pop_slot_seconds = 1800;
    int _pop_slots_per_day = 48;
    QString _last_search_query;
    std::pair<int, int> _last_search_pos{-1, -1};

    // Renders and the requests behind them: a newer one drops the older's result.
    quint64 _render_generation = 0;
    bool _reload_on_reopen = false;
    // The categories locked when the rows shown were listed.
    QSet<QString> _listed_under_locks;
    // Draws the grid again when the locks changed since it was listed.
    void _relist_if_locks_changed();
    // An Xtream render waiting for its live streams.
    std::optional<GuideDay> _pending_day;
    QList<QPointer<QObject>> _workers;
    // The live-stream lists fetched during this window's life, by account
    // key, with the account's live categories when they were asked for.
    QHash<core::SourceKey, std::shared_ptr<const GuideStreams>> _live_streams;

    QComboBox* source_combo = nullptr;
    QPushButton* refresh_btn = nullptr;
    QLineEdit* search_input = nullptr;
    QPushButton* prev_btn = nullptr;
    QLabel* date_label = nullptr;
    QPushButton* next_btn = nullptr;
    QTableWidget* channel_table = nullptr;
    QTableWidget* timeline_table = nullptr;
    NowMarkerOverlay* now_marker = nullptr;
    QLabel* status_label = nullptr;
    QLabel* footer_label = nullptr;
};

}  // namespace tvguide
