// What the window shows: the channels and programmes of the day, the lazy
// grid, the now line and day steps, the search, the channel logos, and
// playback and details from the grid.
#include "tvguide/tv_guide_window.h"

#include "app_base/constants.h"
#include "core/clock.h"
#include "config/keys.h"
#include "core/diagnostics.h"
#include "core/next_turn.h"
#include "core/prompt.h"
#include "core/worker.h"
#include "epg/guide.h"
#include "lists/lists.h"
#include "net/icon_loader.h"
#include "net/image_decode.h"
#include "net/playlist_fetch.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "preferences/preferences.h"
#include "sidebar/now_marker_overlay.h"
#include "sidebar/sidebar.h"
#include "tvguide/guide_cells.h"
#include "tvguide/guide_fetch.h"
#include "xtream/stream_urls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tvguide {

using core::SourceKey;

namespace {

QString text_of(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Holds off the repaints a widget is asked for while it lives, without the
// repaint that switching updates back on makes. For changes that show
// nothing: a span set on a row out of view repaints the whole grid.
class NoRepaint {
public:
    explicit NoRepaint(QWidget* widget) : widget_(widget), was_(widget->testAttribute(Qt::WA_UpdatesDisabled)) {
        widget_->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    ~NoRepaint() { widget_->setAttribute(Qt::WA_UpdatesDisabled, was_); }
    NoRepaint(const NoRepaint&) = delete;
    NoRepaint& operator=(const NoRepaint&) = delete;

private:
    QWidget* widget_;
    bool was_;
};

}  // namespace

// ---- channels and programmes of the day ---------------------------------------------

void TVGuideWindow::_render_epg_data(const SourceKey& key, std::shared_ptr<const epg::EpgIndex> epg_index) {
    const quint64 generation = ++_render_generation;
    _pending_day.reset();
    if (key.is_xtream()) {
        _render_xtream_epg_data(key, std::move(epg_index));
        return;
    }
    const QString& name = key.name;
    const playlists::Playlists& open = services_.playlists();
    if (open.current_playlist_name() == name && !open.channels().isEmpty()) {
        _render_playlist_channels(generation, key, open.channels());
        return;
    }
    _load_playlist_channels(name, generation, key);
}

void TVGuideWindow::_render_playlist_channels(quint64 generation, const SourceKey& key,
                                              const QList<m3u::Channel>& channels) {
    if (generation != _render_generation) return;
    if (channels.isEmpty()) {
        _show_status(tr("Could not load playlist channels."));
        unsetCursor();
        return;
    }
    const auto index = _held_index(key);
    if (!index) {
        unsetCursor();
        return;
    }
    GuideDay day = playlist_day(channels, *index, _get_day_start(), _offset_hours(key), key);
    const int matched = day.matched;
    const int kept = int(day.rows.size());
    core::debug_print(QStringLiteral("[TVGuide] Loaded ") + QString::number(kept) +
                      QStringLiteral(" playlist channels with EPG data for this day"));
    _hand_over(std::move(day));
    if (matched == 0)
        _show_status(tr("No channels with EPG data found."));
    else if (kept == 0)
        _show_status(tr("No programs for this day."));
    else
        _hide_status();
    unsetCursor();
}

void TVGuideWindow::_load_playlist_channels(const QString& playlist_name, quint64 generation, const SourceKey& key) {
    const QString source = _playlist_source_for_key(key);
    if (source.isEmpty()) {
        _show_status(tr("Could not load playlist channels."));
        unsetCursor();
        return;
    }
    net::PlaylistFetchOptions options;
    options.name = playlist_name;
    const bool remote = source.startsWith(QStringLiteral("http://")) || source.startsWith(QStringLiteral("https://"));
    if (remote) {
        // The playlist's own user agent and proxy, as when it is opened.
        options.identity = _source_identity(key);
        // The worker downloads through a file; this one is the guide's own and
        // goes once the list is parsed, so the player's playlist cache is untouched.
        options.cache_path = QDir(services_.settings().config_dir)
                                 .filePath(QStringLiteral("tvguide-playlist-%1.m3u").arg(generation));
    } else {
        options.local_path = source;
    }
    const QString scratch = options.cache_path;
    auto* worker = new net::PlaylistFetchThread(source, options);
    if (!scratch.isEmpty()) connect(worker, &QThread::finished, this, [scratch] { QFile::remove(scratch); });
    core::delete_when_finished(worker);
    _workers.removeIf([](const QPointer<QObject>& p) { return p.isNull(); });
    _workers.append(worker);
    const QPointer<TVGuideWindow> self(this);
    connect(worker, &net::PlaylistFetchThread::resultReady, this,
            [self, generation, key](const net::PlaylistFetchResult& result) {
                if (self) self->_render_playlist_channels(generation, key, result.channels);
            });
    connect(worker, &net::PlaylistFetchThread::error, this, [self, generation, remote](const core::Error& failure) {
        if (!self || generation != self->_render_generation) return;
        core::debug_print((remote ? QStringLiteral("[TVGuide] Failed to fetch playlist: ")
                                  : QStringLiteral("[TVGuide] Failed to read playlist file: ")) +
                          failure.message);
        self->_show_status(tr("Could not load playlist channels."));
        self->unsetCursor();
    });
    worker->start();
}

int TVGuideWindow::_offset_hours(const SourceKey& key) {
    // The one offset rule of the guide views, so the grid shows what the
    // channel list and the side panel show as on air.
    return services_.guide()._source_offset_hours(_index_key(key));
}

void TVGuideWindow::_render_xtream_epg_data(const SourceKey& key, std::shared_ptr<const epg::EpgIndex> epg_index) {
    const epg::GuideState& state = services_.guide().state();
    const QString index_key = _index_key(key);
    const epg::ChannelTextMap names = state._epg_channel_names.value(index_key);
    const epg::ChannelTextMap logos = state._epg_channel_logos.value(index_key);
    _pending_day = xtream_day(*epg_index, names, logos, _get_day_start(), _offset_hours(key));
    _build_xtream_playback_mapping(key, _render_generation);
}

void TVGuideWindow::_build_xtream_playback_mapping(const SourceKey& key, quint64 generation) {
    const std::optional<xtream::ServerLogin> login = _login_for_key(key);
    if (!login) {
        _finish_xtream_render(generation, key);
        return;
    }
    // A good live-stream list is kept for the window's life (day steps reuse
    // it, "Refresh EPG" forgets it); a failed or unusable answer is not, so
    // the next render asks again.
    // While a category is locked the streams' categories are needed to keep
    // its channels out of the grid; a list kept from before without them is
    // asked for again.
    const bool with_categories = !lists::locked_categories(services_.lists().parental_state()).isEmpty();
    if (const auto it = _live_streams.constFind(key);
        it != _live_streams.constEnd() && (!with_categories || (*it)->categories)) {
        _apply_live_streams(key, **it);
        _finish_xtream_render(generation, key);
        return;
    }
    // The account's own agent and proxy, as its requests in the main window have them.
    auto* worker = new LiveStreamsFetch(*login, _source_identity(key), with_categories);
    core::delete_when_finished(worker);
    _workers.removeIf([](const QPointer<QObject>& p) { return p.isNull(); });
    _workers.append(worker);
    const QPointer<TVGuideWindow> self(this);
    connect(worker, &LiveStreamsFetch::resultReady, this, [self, key, generation](const GuideStreams& read) {
        if (!self) return;
        const auto answer = std::make_shared<const GuideStreams>(read);
        const bool current = generation == self->_render_generation;
        if (current ? self->_apply_live_streams(key, *answer) : usable_live_streams(answer->live))
            self->_live_streams.insert(key, answer);
        if (current) self->_finish_xtream_render(generation, key);
    });
    connect(worker, &LiveStreamsFetch::error, this, [self, key, generation](const core::Error& failure) {
        if (!self || generation != self->_render_generation) return;
        core::debug_print(QStringLiteral("[TVGuide] Failed to build Xtream mapping: ") + core::redact(failure.message));
        self->_finish_xtream_render(generation, key);
    });
    worker->start();
}

bool TVGuideWindow::_apply_live_streams(const SourceKey& key, const GuideStreams& answer) {
    const std::optional<xtream::ServerLogin> login = _login_for_key(key);
    if (!login || !_pending_day) return false;
    auto done = apply_live_streams(answer.live, *login,
                                   services_.settings().general().xtream_live_extension, _pending_day->rows,
                                   answer.categories ? &*answer.categories : nullptr, key);
    if (!done) core::debug_print(QStringLiteral("[TVGuide] Failed to build Xtream mapping: ") + done.error().message);
    return done.has_value() && usable_live_streams(answer.live);
}

void TVGuideWindow::_finish_xtream_render(quint64 generation, const SourceKey& key) {
    if (generation != _render_generation || !_pending_day) return;
    GuideDay day = std::move(*_pending_day);
    _pending_day.reset();
    const bool any = !day.rows.empty();
    _hand_over(std::move(day));
    if (any) {
        _hide_status();
    } else {
        const auto index = _held_index(key);
        _show_status(index && !index->empty() ? tr("No programs for this day.") : tr("No channels in EPG."));
    }
    unsetCursor();
}

void TVGuideWindow::_hand_over(GuideDay day) {
    // Channels of a category the parental PIN keeps locked are not listed.
    const lists::ParentalState parental = services_.lists().parental_state();
    _listed_under_locks = lists::locked_categories(parental);
    _channels.clear();
    _program_sources.clear();
    // A guide-only row names no stream, so nothing tells its category: while
    // one is locked, the row may be a channel of it (listed by the account
    // under that category alone, or in a stream list that could not be
    // read), and its programmes would tell what the category holds. Only an
    // account whose categories are known to hold none of the locked ones
    // keeps them.
    bool guide_only_hidden = !_listed_under_locks.isEmpty();
    if (const auto known = _current_key ? _live_streams.constFind(*_current_key) : _live_streams.constEnd();
        guide_only_hidden && known != _live_streams.constEnd() && (*known)->categories) {
        guide_only_hidden = false;
        for (const QString& name : *(*known)->categories) guide_only_hidden |= _listed_under_locks.contains(name);
    }
    for (size_t i = 0; i < day.rows.size(); ++i) {
        const std::optional<core::ChannelRef>& channel = day.rows[i].channel;
        if (channel && lists::channel_access(parental, channel->category) == lists::ChannelAccess::Locked) continue;
        if (!channel && guide_only_hidden) continue;
        _channels.push_back(std::move(day.rows[i]));
        _program_sources.push_back(std::move(day.sources[i]));
    }
    _programs.assign(_channels.size(), nullptr);
    _programs_day_start = day.day_start;
    _programs_offset = day.offset_hours;
    // A pause before the grid paints, left from the hand-over before, would
    // show the spans taken off below.
    _paint_timer->stop();
    timeline_table->setUpdatesEnabled(false);
    if (!_built_rows.isEmpty()) {
        // The grid of the day shown before holds tens of thousands of spans:
        // taking them off (7 ms) and filling the grid anew, with the paint
        // after it, held one turn too long. The spans go in this turn, the
        // fill comes in the next; the grid does not paint in between. Nothing
        // builds a row meanwhile: the rows built stand for the old day.
        _fill_timer->stop();
        timeline_table->clearSpans();
        // A second hand-over before the fill waits on the same flag: the
        // first continuation to come fills with the newest day.
        _hand_over_waiting = true;
        core::next_turn(this, [this] {
            if (std::exchange(_hand_over_waiting, false)) _fill_handed_over();
        });
        return;
    }
    _fill_handed_over();
}

void TVGuideWindow::_fill_handed_over() {
    _populate_tables();
    _load_channel_icons();
    _scroll_to_now();
    _update_now_marker();
    // The grid paints after a short pause, not in this turn: the fill, the
    // window's layout after it and the paint of a screenful of cells held
    // the event loop for one long stretch (60-70 ms). The rest of the window
    // paints in this turn; the grid keeps what it showed until then.
    _paint_texts_laid_out = false;
    _paint_timer->start(PAINT_PAUSE_MS);
}

void TVGuideWindow::_on_paint_timer() {
    // Laying out the texts of a screenful of new cells took as long as
    // drawing them: done in a turn before the paint, each turn stays short.
    if (!std::exchange(_paint_texts_laid_out, true)) {
        static_cast<const GuideTable*>(timeline_table)->lay_out_cells_in_view();
        _paint_timer->start(0);
        return;
    }
    timeline_table->setUpdatesEnabled(true);
}

// ---- lazy grid ----------------------------------------------------------------------

const epg::ProgrammeList& TVGuideWindow::_row_programs(int row) const {
    static const epg::ProgrammeList none;
    if (row < 0 || size_t(row) >= _programs.size() || size_t(row) >= _program_sources.size()) return none;
    epg::ProgrammeListPtr& made = _programs[size_t(row)];
    if (!made) {
        const epg::ProgrammeListPtr& source = _program_sources[size_t(row)];
        made = std::make_shared<const epg::ProgrammeList>(
            source ? day_programmes(*source, _programs_day_start, _programs_offset) : epg::ProgrammeList());
    }
    return *made;
}

SlotGrid TVGuideWindow::_pop_grid() const {
    return SlotGrid{_pop_day_start.value_or(0), _pop_slot_seconds, _pop_slots_per_day};
}

void TVGuideWindow::_populate_tables() {
    // Populated now: a hand-over's fill still waiting would only repeat it,
    // and the grid paints again.
    if (std::exchange(_hand_over_waiting, false)) timeline_table->setUpdatesEnabled(true);
    _fill_timer->stop();
    _built_rows.clear();
    _fill_cursor = 0;
    if (_channels.empty()) {
        channel_table->setRowCount(0);
        timeline_table->clearSpans();
        timeline_table->clear();
        timeline_table->setRowCount(0);
        timeline_table->setColumnCount(0);
        return;
    }
    // The cells of the grid shown before are not deleted here: each row
    // takes out its own when it is built for this population (_build_row), so
    // a day step does not delete tens of thousands of cells in one go. Rows
    // not built yet are out of view (the rows in view are built below and on
    // every scroll), so nothing of the old grid shows. The spans go at once:
    // one by one they cost a search of all of them each.
    timeline_table->clearSpans();
    // As an emptied grid would: nothing selected, the view at the start.
    channel_table->selectionModel()->clear();
    timeline_table->selectionModel()->clear();
    const double day_start = _get_day_start();
    const int slot_seconds = _slot_minutes * 60;
    const int slot_total = 1440 / _slot_minutes;
    QStringList labels;
    for (int i = 0; i < slot_total; ++i) labels << clock_text(day_start + double(i) * slot_seconds);
    timeline_table->setColumnCount(slot_total);
    timeline_table->setHorizontalHeaderLabels(labels);
    for (int i = 0; i < slot_total; ++i) timeline_table->setColumnWidth(i, SLOT_WIDTH);
    _built_day_start = day_start;
    _pop_day_start = day_start;
    _pop_day_end = day_start + DAY_SECONDS;
    _pop_slot_seconds = slot_seconds;
    _pop_slots_per_day = slot_total;
    channel_table->setRowCount(int(_channels.size()));
    timeline_table->setRowCount(int(_channels.size()));
    timeline_table->verticalScrollBar()->setValue(0);
    timeline_table->horizontalScrollBar()->setValue(0);
    _build_visible_rows();
    _fill_timer->start();
}

void TVGuideWindow::_clear_row(int row) {
    for (int col = 0; col < timeline_table->columnCount(); ++col) {
        if (timeline_table->columnSpan(row, col) > 1) timeline_table->setSpan(row, col, 1, 1);
        delete timeline_table->takeItem(row, col);
    }
}

void TVGuideWindow::_build_row(int row) {
    if (_built_rows.contains(row) || row < 0 || row >= int(_channels.size())) return;
    _built_rows.insert(row);
    _clear_row(row);
    const SlotGrid grid = _pop_grid();
    const double now = core::clock().now_secs();
    const GuideChannelRow& channel = _channels[size_t(row)];
    auto* channel_item = new QTableWidgetItem(channel.name);
    // A row shows its own logo: the cache is keyed by the logo's address,
    // as another source may list the same channel id with another logo.
    if (const auto it = channel.logo.isEmpty() ? _icon_cache.constEnd() : _icon_cache.constFind(channel.logo);
        it != _icon_cache.constEnd())
        channel_item->setIcon(QIcon(*it));
    else if (const auto& fallback = services_.sidebar().default_icon())
        channel_item->setIcon(*fallback);
    channel_table->setItem(row, 0, channel_item);

    const epg::ProgrammeList& list = _row_programs(row);
    const epg::ProgrammeListPtr& shared = _programs[size_t(row)];
    const auto colour = [&](const char* key, const char* fallback) {
        const auto it = _colors.find(QString::fromLatin1(key));
        return QColor(it != _colors.end() ? it->second : QString::fromLatin1(fallback));
    };
    for (const CellPlacement& cell : layout_row(list, grid)) {
        const epg::EpgProgramme& p = list[size_t(cell.program)];
        auto* item = new ProgrammeCell(cell_text(text_of(p.title), cell.span), shared, size_t(cell.program));
        if (p.start <= now && now < p.stop) {
            item->setBackground(colour("current_bg", "#2d4a6d"));
            item->setForeground(colour("current_text", "#ffffff"));
        }
        timeline_table->setItem(row, cell.column, item);
        if (cell.span > 1) timeline_table->setSpan(row, cell.column, 1, cell.span);
    }
}

std::pair<int, int> TVGuideWindow::_visible_guide_rows() const {
    int h = timeline_table->verticalHeader()->defaultSectionSize();
    if (h == 0) h = ROW_HEIGHT;
    return visible_rows(timeline_table->rowCount(), h, timeline_table->verticalScrollBar()->value(),
                        timeline_table->viewport()->height(), VISIBLE_BUFFER_ROWS);
}

bool TVGuideWindow::_build_visible_rows() {
    const auto [first, last] = _visible_guide_rows();
    bool built = false;
    for (int row = first; row <= last; ++row) {
        if (_built_rows.contains(row)) continue;
        _build_row(row);
        built = true;
    }
    return built;
}

void TVGuideWindow::_fill_next_chunk() {
    if (_closing || _channels.empty()) {
        _fill_timer->stop();
        return;
    }
    if (_build_visible_rows()) return;
    const int total = int(_channels.size());
    int count = 0;
    // At most a chunk of rows, and no more than a share of the event loop's
    // time: on a slow or busy machine a chunk of long rows takes longer.
    QElapsedTimer spent;
    spent.start();
    // The rows built here are out of view: the rows in view were built above.
    const NoRepaint out_of_view(timeline_table->viewport());
    while (_fill_cursor < total && count < FILL_CHUNK_ROWS && spent.elapsed() < FILL_SLICE_MS) {
        const int row = _fill_cursor++;
        if (_built_rows.contains(row)) continue;
        _build_row(row);
        ++count;
    }
    if (_fill_cursor >= total) {
        _fill_timer->stop();
        core::debug_print(QStringLiteral("[TVGuide] All ") + QString::number(total) +
                          QStringLiteral(" rows built and cached"));
    }
}

void TVGuideWindow::_on_guide_scrolled(int) {
    if (_closing || _channels.empty()) return;
    if (_build_visible_rows() && _fill_cursor < int(_channels.size()) && !_fill_timer->isActive())
        _fill_timer->start();
}

const epg::EpgProgramme* TVGuideWindow::_program_at(int row, int col) const {
    if (row < 0 || row >= int(_channels.size()) || !_pop_day_start) return nullptr;
    const epg::ProgrammeList& list = _row_programs(row);
    const int i = program_at(list, _pop_grid(), col);
    return i < 0 ? nullptr : &list[size_t(i)];
}

GuideCellContext TVGuideWindow::_cell_context(int row, int col) const {
    GuideCellContext context;
    if (row < 0 || row >= int(_channels.size())) return context;
    context.channel = _channels[size_t(row)];
    context.row = row;
    if (const epg::EpgProgramme* p = _program_at(row, col)) context.program = *p;
    return context;
}

void TVGuideWindow::_on_cell_hover(int row, int col) {
    const GuideCellContext context = _cell_context(row, col);
    if (!context.empty()) _show_program_info(context);
}

// ---- now marker and days ------------------------------------------------------------

void TVGuideWindow::_update_now_marker() {
    if (now_marker == nullptr || timeline_table == nullptr) return;
    const auto hide = [this] {
        now_marker->set_position(-1);
        now_marker->hide();
    };
    if (_day_offset != 0) return hide();
    const double elapsed = (core::clock().now_secs() - _get_day_start()) / 60.0;
    if (elapsed < 0 || elapsed >= 1440) return hide();
    const int x = int(elapsed / _slot_minutes * SLOT_WIDTH) - timeline_table->horizontalScrollBar()->value();
    // The overlay covers only the band the line draws in. Spread over the
    // whole grid, this translucent widget made Qt paint every cell in view
    // twice in each paint of the grid (20-30 ms more on the first).
    const int reach = NowMarkerOverlay::REACH;
    now_marker->setGeometry(x - reach, 0, 2 * reach + 1, timeline_table->viewport()->height());
    now_marker->set_position(reach);
    now_marker->show();
    now_marker->raise();
}

void TVGuideWindow::_scroll_to_now(bool delay, bool user_clicked) {
    if (delay) {
        _schedule(150, [this, user_clicked] { _scroll_to_now(false, user_clicked); });
        return;
    }
    if (_day_offset != 0) {
        if (!user_clicked) return;
        _step_day(-_day_offset);  // back to today, reloading like the day buttons
        return;
    }
    const double minutes = (core::clock().now_secs() - _get_day_start()) / 60.0;
    int width = SLOT_WIDTH;
    if (timeline_table->columnCount() > 0 && timeline_table->columnWidth(0) != 0)
        width = timeline_table->columnWidth(0);
    const int x = int(minutes / _slot_minutes * width);
    timeline_table->horizontalScrollBar()->setValue(std::max(0, x - timeline_table->viewport()->width() / 2));
    _update_now_marker();
}

void TVGuideWindow::_next_day() { _step_day(1); }
void TVGuideWindow::_prev_day() { _step_day(-1); }

void TVGuideWindow::_step_day(int delta) {
    _day_offset += delta;
    _update_date_label();
    _show_status(tr("Loading..."));
    setCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    if (const std::optional<SourceKey> key = selected_key()) _load_epg_data(*key);
}

void TVGuideWindow::_update_date_label() {
    const QDate day = core::clock().now().date().addDays(_day_offset);
    date_label->setText(QLocale::c().toString(day, QStringLiteral("dddd, MMM dd, yyyy")));
}

// ---- search -------------------------------------------------------------------------

void TVGuideWindow::_on_search() {
    const QString query = search_input->text().trimmed().toLower();
    if (query.isEmpty() || _channels.empty()) return;
    if (query != _last_search_query) {
        _last_search_query = query;
        _last_search_pos = {-1, -1};
        core::debug_print(QStringLiteral("[Search] New query: '") + query + QStringLiteral("', resetting position"));
    }
    const auto hit = next_match(
        int(_channels.size()), [this](int r) -> const epg::ProgrammeList& { return _row_programs(r); }, query,
        _last_search_pos);
    if (!hit) {
        core::debug_print(QStringLiteral("[Search] No matches found for '") + query + QStringLiteral("'"));
        return;
    }
    const auto [row, index] = *hit;
    core::debug_print(QStringLiteral("[Search] Match at row=") + QString::number(row) + QStringLiteral(", prog=") +
                      QString::number(index));
    _last_search_pos = *hit;
    _reveal_program(row, _row_programs(row)[size_t(index)]);
}

void TVGuideWindow::_reveal_program(int row, const epg::EpgProgramme& prog) {
    _build_row(row);
    const int col = start_column(prog.start, _pop_grid());
    if (QTableWidgetItem* item = timeline_table->item(row, col)) {
        timeline_table->scrollToItem(item, QAbstractItemView::PositionAtCenter);
        timeline_table->setCurrentItem(item);
    } else {
        timeline_table->scrollTo(timeline_table->model()->index(row, col), QAbstractItemView::PositionAtCenter);
    }
    GuideCellContext context;
    context.channel = _channels[size_t(row)];
    context.row = row;
    context.program = prog;
    _show_program_info(context);
}

// ---- logos --------------------------------------------------------------------------

void TVGuideWindow::_load_channel_icons() {
    if (_closing) return;
    for (const QPointer<net::IconLoader>& loader : std::as_const(_icon_loaders))
        if (loader) loader->cancel();
    _icon_loaders.clear();
    const QString dir = QDir(services_.settings().config_dir).filePath(QStringLiteral("icon_cache"));
    if (!QDir().mkpath(dir)) return;
    _icon_cache_dir = dir;
    // Logos go out through the source's own proxy, as the sidebar's do.
    _icon_identity = net::IconLoader::identity_for_logos(
        _current_key ? _source_identity(*_current_key) : services_.settings().request_identity({}));
    _icon_queue.clear();
    for (size_t row = 0; row < _channels.size(); ++row) {
        const GuideChannelRow& channel = _channels[row];
        if (channel.logo.isEmpty() || _icon_cache.contains(channel.logo)) continue;
        _icon_queue.append(GuideLogoJob{channel.logo, int(row)});
    }
    _start_icon_loaders();
}

void TVGuideWindow::_start_icon_loaders() {
    if (_closing || !_icon_cache_dir) return;
    while (!_icon_queue.isEmpty() && _icon_loaders.size() < MAX_ICON_LOADERS) {
        const GuideLogoJob job = _icon_queue.takeFirst();
        // Rows sharing a logo: the first row's load serves the others.
        if (const auto it = _icon_cache.constFind(job.logo); it != _icon_cache.constEnd()) {
            _show_row_icon(job.logo, job.row, *it);
            continue;
        }
        // The loader decodes and scales the logo on its own thread.
        auto* loader = new net::IconLoader(job.logo, *_icon_cache_dir, _icon_identity, QSize(ICON_BOX, ICON_BOX));
        core::delete_when_finished(loader);
        connect(loader, &net::IconLoader::iconReady, this,
                [this, row = job.row](const QString& logo, const QString& path, const QImage& image) {
                    _on_icon_ready(logo, row, path, image);
                });
        connect(loader, &QThread::finished, this, [this, loader] { _on_loader_finished(loader); });
        _icon_loaders.append(loader);
        loader->start();
    }
}

void TVGuideWindow::_on_loader_finished(net::IconLoader* loader) {
    // Compared by address only: the loader may be gone by now.
    _icon_loaders.removeIf([loader](const QPointer<net::IconLoader>& p) { return p.isNull() || p.data() == loader; });
    if (!_closing) _start_icon_loaders();
}

void TVGuideWindow::_on_icon_ready(const QString& logo, int row, const QString& path, const QImage& image) {
    if (_closing || path.isEmpty() || image.isNull()) return;
    const QPixmap scaled = QPixmap::fromImage(net::fit_image(image, QSize(ICON_BOX, ICON_BOX)));
    _icon_cache.insert(logo, scaled);
    _show_row_icon(logo, row, scaled);
}

void TVGuideWindow::_show_row_icon(const QString& logo, int row, const QPixmap& icon) {
    // A result from before a rebuild applies only where its logo still is.
    if (row < 0 || row >= int(_channels.size()) || _channels[size_t(row)].logo != logo) return;
    if (row < channel_table->rowCount())
        if (QTableWidgetItem* item = channel_table->item(row, 0)) item->setIcon(QIcon(icon));
}

// ---- playback and details -----------------------------------------------------------

void TVGuideWindow::_show_program_info(const GuideCellContext& info) {
    const QString name = info.channel ? info.channel->name : QString();
    if (info.program) {
        const QString title = info.program->title.empty() ? tr("No title") : text_of(info.program->title);
        footer_label->setText(footer_html(name, title, *info.program));
    } else {
        footer_label->setText(tr("Channel: {name}").replace(QStringLiteral("{name}"), name.toHtmlEscaped()));
    }
}

void TVGuideWindow::_on_cell_clicked(int row, int col) {
    const GuideCellContext context = _cell_context(row, col);
    if (!context.empty()) _show_program_info(context);
}

void TVGuideWindow::_play(const core::ChannelRef& channel, const QString& name) {
    if (!services_.lists().may_play(channel)) return;
    core::debug_print(QStringLiteral("[TVGuide] Playing: ") + name);
    services_.playback()._play_channel(channel.url, name, nullptr, &channel);
    _focus_main_window();
}

namespace {

// A playlist row's channel is the row itself; an Xtream row plays a stream
// of the server, which may name it otherwise.
bool own_channel(const core::ChannelRef& channel) { return channel.kind.isEmpty(); }

}  // namespace

void TVGuideWindow::_on_cell_double_clicked(int row, int col) {
    const GuideCellContext context = _cell_context(row, col);
    if (context.empty()) return;
    const GuideChannelRow& channel = *context.channel;
    if (channel.channel && !channel.channel->url.isEmpty()) {
        const core::ChannelRef& target = *channel.channel;
        if (own_channel(target)) return _play(target, channel.name);
        return _play(target, !target.name.isEmpty() ? target.name : !channel.name.isEmpty() ? channel.name : tr("Channel"));
    }
    core::debug_print(QStringLiteral("[TVGuide] No URL for channel: ") + channel.name);
    if (!context.program) return;
    const epg::EpgProgramme& p = *context.program;
    const QString title = p.title.empty() ? tr("No title") : text_of(p.title);
    const QString channel_line = tr("Channel: {name}").replace(QStringLiteral("{name}"), channel.name);
    const QString time_line = tr("Time: {start} - {end}")
                                  .replace(QStringLiteral("{start}"), clock_text(p.start))
                                  .replace(QStringLiteral("{end}"), clock_text(p.stop));
    core::prompts().information_rich(this, tr("Program Details"), details_html(title, p, channel_line, time_line));
}

void TVGuideWindow::_on_channel_double_clicked(int row, int) {
    if (row < 0 || row >= int(_channels.size())) return;
    const GuideChannelRow& channel = _channels[size_t(row)];
    const QString name = channel.name.isEmpty() ? tr("Channel") : channel.name;
    if (!channel.channel) {
        core::debug_print(QStringLiteral("[TVGuide] No URL for channel: ") + name);
        return;
    }
    const core::ChannelRef& target = *channel.channel;
    if (target.url.isEmpty()) return;
    _play(target, own_channel(target) || target.name.isEmpty() ? name : target.name);
}

void TVGuideWindow::_focus_main_window() {
    if (main_window == nullptr) return;
    main_window->raise();
    main_window->activateWindow();
}

}  // namespace tvguide
