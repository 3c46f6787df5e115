// The window itself: construction, theme, close and reopen, the source
// selector with its status overlay, and the loading flow that brings a
// source's guide index in (from memory, the index cache or a download).
#include "tvguide/tv_guide_window.h"

#include "config/sources.h"
#include "core/clock.h"
#include "core/diagnostics.h"
#include "config/keys.h"
#include "core/json.h"
#include "epg/guide.h"
#include "epg/workers.h"
#include "fit/fitter.h"
#include "lists/lists.h"
#include "net/icon_loader.h"
#include "playlists/playlists.h"
#include "sidebar/now_marker_overlay.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "tvguide/guide_cells.h"
#include "tvguide/guide_sources.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tvguide {

namespace {

using core::SourceKey;

// The channel column shows no scroll bar, while the grid beside it has a
// horizontal one: without a margin of that bar's height under its rows, the
// column's viewport is taller, it cannot scroll as far, and at the bottom its
// rows stand beside the wrong programmes.
class ChannelColumn : public GuideTable {
public:
    using GuideTable::GuideTable;
    void set_bottom_margin(int px) {
        if (viewportMargins().bottom() != px) setViewportMargins(0, 0, 0, px);
    }
};

// Keeps the column's margin equal to the grid's horizontal bar while it shows.
class BarWatcher : public QObject {
public:
    BarWatcher(QScrollBar* bar, ChannelColumn* column) : QObject(column), bar_(bar), column_(column) {
        bar->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (watched == bar_ && (t == QEvent::Show || t == QEvent::Hide || t == QEvent::Resize))
            column_->set_bottom_margin(bar_->isVisible() ? bar_->height() : 0);
        return false;
    }

private:
    QScrollBar* bar_;
    ChannelColumn* column_;
};

}  // namespace

TVGuideWindow::TVGuideWindow(window::WindowServices& services, QWidget* main_window_)
    : QDialog(main_window_), services_(services), main_window(main_window_) {
    _fill_timer = new QTimer(this);
    _fill_timer->setInterval(FILL_INTERVAL_MS);
    connect(_fill_timer, &QTimer::timeout, this, &TVGuideWindow::_fill_next_chunk);
    _paint_timer = new QTimer(this);
    _paint_timer->setSingleShot(true);
    _paint_timer->setInterval(PAINT_PAUSE_MS);
    connect(_paint_timer, &QTimer::timeout, this, &TVGuideWindow::_on_paint_timer);
    _setup_window();
    _setup_ui();
    _apply_theme();
    fit::fit_window(this);
    _show_status(tr("Loading TV Guide..."));
    _now_timer = new QTimer(this);
    connect(_now_timer, &QTimer::timeout, this, &TVGuideWindow::_update_now_marker);
    _now_timer->start(30000);
}

TVGuideWindow::~TVGuideWindow() {
    // Workers end on their own and delete themselves; they only need telling.
    for (const QPointer<net::IconLoader>& loader : std::as_const(_icon_loaders))
        if (loader) loader->cancel();
    for (const QPointer<QObject>& worker : std::as_const(_workers))
        if (auto* t = qobject_cast<core::WorkerThread*>(worker.data())) t->cancel();
}

void TVGuideWindow::_setup_window() {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(false);
    setWindowModality(Qt::NonModal);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Global TV Guide"));
    if (main_window != nullptr) {
        resize(main_window->size());
        move(main_window->pos());
    }
}

void TVGuideWindow::_setup_ui() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto* header = new QHBoxLayout();
    header->addWidget(new QLabel(tr("Source:"), this));
    source_combo = new QComboBox(this);
    source_combo->setMinimumWidth(200);
    // The sources are listed after the window is first shown: a width fixed
    // at that moment cut the longer names.
    source_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    header->addWidget(source_combo);
    refresh_btn = new QPushButton(tr("Refresh EPG"), this);
    refresh_btn->setToolTip(tr("Re-download and refresh EPG data for this source"));
    header->addWidget(refresh_btn);
    header->addStretch();
    header->addWidget(new QLabel(tr("Search:"), this));
    search_input = new QLineEdit(this);
    search_input->setPlaceholderText(tr("Program title..."));
    search_input->setMaximumWidth(200);
    header->addWidget(search_input);
    auto* find_btn = new QPushButton(tr("Find"), this);
    header->addWidget(find_btn);
    layout->addLayout(header);

    auto* nav = new QHBoxLayout();
    prev_btn = new QPushButton(tr("< Prev Day"), this);
    nav->addWidget(prev_btn);
    date_label = new QLabel(this);
    date_label->setAlignment(Qt::AlignCenter);
    nav->addWidget(date_label, 1);
    next_btn = new QPushButton(tr("Next Day >"), this);
    nav->addWidget(next_btn);
    nav->addSpacing(20);
    auto* now_btn = new QPushButton(tr("Now"), this);
    nav->addWidget(now_btn);
    layout->addLayout(nav);

    for (QPushButton* b : {refresh_btn, find_btn, prev_btn, next_btn, now_btn}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* tables_container = new QWidget(this);
    auto* tables_layout = new QHBoxLayout(tables_container);
    tables_layout->setContentsMargins(0, 0, 0, 0);
    tables_layout->setSpacing(0);

    auto* column = new ChannelColumn(tables_container);
    channel_table = column;
    channel_table->setColumnCount(1);
    channel_table->setHorizontalHeaderLabels({tr("Channel")});
    channel_table->setFixedWidth(CHANNEL_COL_WIDTH + 2);
    channel_table->setColumnWidth(0, CHANNEL_COL_WIDTH);
    channel_table->setSelectionMode(QAbstractItemView::SingleSelection);
    channel_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    channel_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    channel_table->verticalHeader()->setVisible(false);
    channel_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    channel_table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    channel_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    channel_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    channel_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tables_layout->addWidget(channel_table);

    timeline_table = new GuideTable(tables_container);
    timeline_table->setSelectionMode(QAbstractItemView::SingleSelection);
    timeline_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    timeline_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    timeline_table->horizontalHeader()->setStretchLastSection(false);
    timeline_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    timeline_table->verticalHeader()->setVisible(false);
    timeline_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    timeline_table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    timeline_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    timeline_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    timeline_table->setMouseTracking(true);
    timeline_table->setItemDelegate(new GridCellDelegate(timeline_table));
    tables_layout->addWidget(timeline_table, 1);

    now_marker = new NowMarkerOverlay(timeline_table->viewport());
    now_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    now_marker->setAttribute(Qt::WA_TranslucentBackground);
    now_marker->hide();
    layout->addWidget(tables_container, 1);

    connect(source_combo, &QComboBox::currentIndexChanged, this, &TVGuideWindow::_on_source_changed);
    connect(refresh_btn, &QPushButton::clicked, this, &TVGuideWindow::_on_refresh_epg);
    connect(search_input, &QLineEdit::returnPressed, this, &TVGuideWindow::_on_search);
    connect(find_btn, &QPushButton::clicked, this, &TVGuideWindow::_on_search);
    connect(prev_btn, &QPushButton::clicked, this, &TVGuideWindow::_prev_day);
    connect(next_btn, &QPushButton::clicked, this, &TVGuideWindow::_next_day);
    connect(now_btn, &QPushButton::clicked, this, [this] { _scroll_to_now(false, true); });
    connect(channel_table, &QTableWidget::cellDoubleClicked, this, &TVGuideWindow::_on_channel_double_clicked);
    connect(timeline_table, &QTableWidget::cellClicked, this, &TVGuideWindow::_on_cell_clicked);
    connect(timeline_table, &QTableWidget::cellDoubleClicked, this, &TVGuideWindow::_on_cell_double_clicked);
    connect(timeline_table, &QTableWidget::cellEntered, this, &TVGuideWindow::_on_cell_hover);
    new BarWatcher(timeline_table->horizontalScrollBar(), column);
    QScrollBar* tv = timeline_table->verticalScrollBar();
    QScrollBar* cv = channel_table->verticalScrollBar();
    connect(tv, &QScrollBar::valueChanged, cv, &QScrollBar::setValue);
    connect(cv, &QScrollBar::valueChanged, tv, &QScrollBar::setValue);
    // The channel column learns its new length after the grid does (rows are
    // added in steps): a position it could not take yet is taken then.
    connect(cv, &QScrollBar::rangeChanged, this, [tv, cv] { cv->setValue(tv->value()); });
    connect(tv, &QScrollBar::valueChanged, this, [this](int v) { _on_guide_scrolled(v); });
    connect(timeline_table->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TVGuideWindow::_update_now_marker);
    connect(tv, &QScrollBar::valueChanged, this, &TVGuideWindow::_update_now_marker);

    status_label = new QLabel(tr("Loading..."), this);
    status_label->setAlignment(Qt::AlignCenter);
    // Failure texts come from servers: shown as they are, never as markup.
    status_label->setTextFormat(Qt::PlainText);
    status_label->hide();

    footer_label = new QLabel(tr("Select a program to see details"), this);
    footer_label->setWordWrap(true);
    footer_label->setTextFormat(Qt::RichText);
    layout->addWidget(footer_label);

    _update_date_label();
}

void TVGuideWindow::_apply_theme() {
    std::map<QString, QString> colors = services_.theme()._get_epg_theme_colors();
    // Shown again after a close, the window takes a theme changed meanwhile;
    // with the same theme it keeps its built grid.
    if (!styleSheet().isEmpty() && colors == _colors) return;
    _colors = std::move(colors);
    const auto c = [&](const char* key) { return _colors[QString::fromLatin1(key)]; };
    // The palette's white on the light theme's pale selection could hardly
    // be read; the selected cell's text reads on it in both themes. The
    // table lays a selected cell's ground under the cell it then paints:
    // given as the opaque colour shown, it shows once however often it is
    // laid.
    const theme::SelectedCell selected = theme::guide_selected_cell(_colors);
    const QString hovered = theme::sheet_colour(theme::theme_colour(c("selected_bg")));
    setStyleSheet(QStringLiteral("TVGuideWindow { background: %1; color: %2; }\n"
                                 "QLabel { color: %2; }\n"
                                 "QComboBox, QLineEdit { background: %3; color: %2; border: 1px solid %4; "
                                 "padding: 4px; border-radius: 3px; }\n"
                                 "QPushButton { background: %5; color: %2; border: 1px solid %6; "
                                 "padding: 5px 10px; border-radius: 3px; }\n"
                                 "QPushButton:hover { background: %7; }\n"
                                 "QTableWidget { background: %3; color: %2; gridline-color: %4; "
                                 "border: 1px solid %8; }\n"
                                 "QTableWidget::item { padding: 2px; }\n"
                                 "QTableWidget::item:selected { background: %10; color: %9; }\n"
                                 "QHeaderView::section { background: %5; color: %2; border: 1px solid %6; "
                                 "padding: 4px; }\n")
                      .arg(c("panel_bg"), c("text"), c("list_bg"), c("list_border"), c("title_bg"),
                           c("title_border"), hovered, c("panel_border"), selected.text.name())
                      .arg(selected.fill.name()));
    for (QTableWidget* table : {channel_table, timeline_table})
        if (auto* t = dynamic_cast<GuideTable*>(table)) t->set_background(QColor(c("list_bg")));
    if (auto* cells = dynamic_cast<GridCellDelegate*>(timeline_table->itemDelegate()))
        cells->set_selection(selected.fill, selected.text);
    if (now_marker != nullptr) {
        const auto it = _colors.find(QStringLiteral("current_border"));
        now_marker->set_color(QColor(it != _colors.end() ? it->second : QStringLiteral("#ff4444")));
    }
    if (!_channels.empty()) {
        // Built again in the new colours, the grid keeps the place the user
        // was looking at.
        const int across = timeline_table->horizontalScrollBar()->value();
        const int down = timeline_table->verticalScrollBar()->value();
        _populate_tables();
        timeline_table->horizontalScrollBar()->setValue(across);
        timeline_table->verticalScrollBar()->setValue(down);
    }
}

void TVGuideWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (now_marker != nullptr && timeline_table != nullptr) _update_now_marker();
}

void TVGuideWindow::start_loading() {
    if (_initialized) return;
    _initialized = true;
    _schedule(50, [this] { _load_playlist_selector(); });
}

void TVGuideWindow::closeEvent(QCloseEvent* event) {
    _closing = true;
    _now_timer->stop();
    _fill_timer->stop();
    _icon_queue.clear();
    // Told to stop, not waited for: each ends on its own thread and deletes
    // itself, and nothing it still reports reaches a closed window.
    for (const QPointer<net::IconLoader>& loader : std::as_const(_icon_loaders))
        if (loader) loader->cancel();
    _icon_loaders.clear();
    bool render_pending = false;
    for (const QPointer<QObject>& worker : std::as_const(_workers)) {
        if (auto* t = qobject_cast<core::WorkerThread*>(worker.data()); t != nullptr && t->isRunning()) {
            t->cancel();
            render_pending = true;
        }
    }
    _workers.clear();
    if (render_pending) {
        // The render that waited on them is dropped; a reopen starts it again.
        ++_render_generation;
        _reload_on_reopen = true;
    }
    QDialog::closeEvent(event);
}

void TVGuideWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) _relist_if_locks_changed();
}

void TVGuideWindow::_relist_if_locks_changed() {
    // A grid listed while a category was open (or before one was protected)
    // must not keep showing its channels once it is locked.
    if (!_initialized || _closing || !_current_key || _pending_day) return;
    if (lists::locked_categories(services_.lists().parental_state()) == _listed_under_locks) return;
    _load_epg_data(*_current_key);
}

void TVGuideWindow::refresh_on_reopen() {
    if (!_initialized) return;
    _closing = false;
    if (!_now_timer->isActive()) _now_timer->start(30000);
    const std::optional<SourceKey> key = selected_key();
    if (_reload_on_reopen && key) {
        _reload_on_reopen = false;
        _load_epg_data(*key);
        return;
    }
    if (_day_offset == 0 && _built_day_start && std::abs(_get_day_start() - *_built_day_start) > 1.0 &&
        key) {
        core::debug_print(QStringLiteral("[TVGuide] Day changed while closed - reloading"));
        _load_epg_data(*key);
        return;
    }
    if (lists::locked_categories(services_.lists().parental_state()) != _listed_under_locks && key) {
        _load_epg_data(*key);
        return;
    }
    _update_now_marker();
    if (!_channels.empty() && _fill_cursor < int(_channels.size())) _fill_timer->start();
}

std::optional<SourceKey> TVGuideWindow::selected_key() const {
    if (source_combo == nullptr) return std::nullopt;
    return SourceKey::parse(source_combo->currentData().toString());
}

void TVGuideWindow::_schedule(int ms, std::function<void()> step) { QTimer::singleShot(ms, this, std::move(step)); }

// ---- selector and status overlay ----------------------------------------------------

void TVGuideWindow::_load_playlist_selector() {
    const std::shared_ptr<const config::Sources> sources = services_.settings().sources();
    {
        const QSignalBlocker block(source_combo);
        source_combo->clear();
        QStringList names;
        for (const config::PlaylistRecord& playlist : sources->playlists) names << playlist.name;
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return QStringView(a).toUcs4() < QStringView(b).toUcs4(); });
        for (const QString& name : std::as_const(names))
            source_combo->addItem(tr("Playlist: {name}").replace(QStringLiteral("{name}"), name),
                                  SourceKey::playlist(name).text());
        for (const config::AccountRecord& account : sources->accounts) {
            if (!account.can_log_in()) continue;
            const SourceKey key = config::source_key(account);
            source_combo->addItem(tr("Xtream API: {name}").replace(QStringLiteral("{name}"), key.name), key.text());
        }
    }
    if (source_combo->count() == 0) {
        _show_status(tr("No playlists available.\n\nPlease add a playlist or Xtream API account first,\n"
                        "then open the TV Guide again."));
        return;
    }
    int chosen = -1;
    const QString open_key = services_.guide()._current_epg_key();
    if (!open_key.isEmpty()) chosen = source_combo->findData(open_key);
    if (chosen < 0) {
        const config::LastSource last = services_.settings().last_source();
        if (last.xtream()) {
            if (const SourceKey key = config::source_key(last.account); !key.name.isEmpty())
                chosen = source_combo->findData(key.text());
        } else if (!last.playlist_url.isEmpty()) {
            for (const config::PlaylistRecord& playlist : sources->playlists) {
                if (playlist.source == last.playlist_url) {
                    chosen = source_combo->findData(SourceKey::playlist(playlist.name).text());
                    break;
                }
            }
        }
    }
    if (chosen < 0) chosen = 0;
    {
        const QSignalBlocker block(source_combo);
        source_combo->setCurrentIndex(chosen);
    }
    _on_source_changed(chosen);
}

void TVGuideWindow::_on_source_changed(int index) {
    const std::optional<SourceKey> key = SourceKey::parse(source_combo->itemData(index).toString());
    if (!key) return;
    // The programme shown below the grid belongs to the source left.
    if (key != _current_key) footer_label->setText(tr("Select a program to see details"));
    setCursor(Qt::WaitCursor);
    _show_status(tr("Loading EPG data..."));
    QCoreApplication::processEvents();
    _load_epg_data(*key);
}

void TVGuideWindow::_show_status(const QString& msg) {
    status_label->setText(msg);
    status_label->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0.7); color: white; "
                                               "font-size: 14px; padding: 20px; border-radius: 8px;"));
    status_label->resize(status_label->sizeHint());
    const auto half = [](int a, int b) { return int(std::floor((a - b) / 2.0)); };
    if (timeline_table != nullptr && timeline_table->width() > 100 && timeline_table->height() > 100) {
        status_label->setParent(timeline_table);
        status_label->move(half(timeline_table->width(), status_label->width()),
                           half(timeline_table->height(), status_label->height()));
    } else {
        status_label->setParent(this);
        status_label->move(std::max(50, half(width(), status_label->width())),
                           std::max(100, half(height(), status_label->height())));
    }
    status_label->setVisible(true);
    status_label->raise();
}

void TVGuideWindow::_hide_status() { status_label->setVisible(false); }

double TVGuideWindow::_get_day_start() const { return day_start_for(core::clock().now_secs(), _day_offset); }

// ---- loading, waiting and refresh --------------------------------------------------

std::shared_ptr<const epg::EpgIndex> TVGuideWindow::_held_index(const SourceKey& key) const {
    auto index = services_.guide().state()._epg_indices.value(_index_key(key));
    return (index && !index->empty()) ? index : nullptr;
}

void TVGuideWindow::_load_epg_data(const SourceKey& key) {
    _current_key = key;
    // What memory or the guide file on disk holds is shown at once; an update
    // running meanwhile reaches the grid when its index is installed.
    if (auto index = _held_index(key)) {
        _render_epg_data(key, index);
        return;
    }
    _show_status(tr("Loading EPG data..."));
    services_.guide()._ensure_epg_index_loaded(_index_key(key));
    QCoreApplication::processEvents();
    if (_current_key != key) return;  // another source was chosen meanwhile
    if (auto index = _held_index(key)) {
        _render_epg_data(key, index);
        return;
    }
    if (services_.guide().state().index_build_pending(_index_key(key))) {
        // The source's guide file is being read: nothing to download. A
        // render before the check (the index arrived) makes it moot: drawing
        // again would drop the rows built and the search shown since.
        _schedule(500, [this, key, gen = _render_generation] {
            if (gen == _render_generation) _check_epg_loaded(key, 0);
        });
        return;
    }
    if (_is_epg_update_in_progress(key)) {
        _show_status(tr("Please wait while we update the EPG..."));
        _clear_grid();
        _schedule(500, [this, key, gen = _render_generation] {
            if (gen == _render_generation) _check_epg_loaded(key, 0);
        });
        return;
    }
    _show_status(tr("Downloading EPG data..."));
    if (const QString refused = _start_download(key); !refused.isEmpty()) {
        _clear_grid();
        unsetCursor();
        _show_status(refused);
        return;
    }
    _schedule(500, [this, key, gen = _render_generation] {
        if (gen == _render_generation) _check_epg_loaded(key, 0);
    });
}

QString TVGuideWindow::_start_download(const SourceKey& key) {
    epg::GuideState& state = services_.guide().state();
    const bool playlist = !key.is_xtream();
    const epg::GuideState::Handover handover = playlist ? state.update_playlist(key.name, false)
                                                        : state.update_xtream(key.name, false);  // found as it is offered
    switch (handover) {
    case epg::GuideState::Handover::Started: return {};
    case epg::GuideState::Handover::NoUrl:
        return playlist ? tr("No TV guide URL configured for this playlist.")
                        : tr("No TV guide URL configured for this account.");
    case epg::GuideState::Handover::NotFound: break;
    }
    return playlist ? tr("Playlist not found.") : tr("Account not found.");
}

QString TVGuideWindow::_no_data_message(const SourceKey& key) const {
    // A download that failed left its reason in the source's entry; one that
    // succeeded cleared it.
    const QString failure = _guide_failure(key);
    if (!failure.isEmpty()) return tr("The TV guide could not be downloaded:") + u'\n' + core::redact(failure);
    return tr("No EPG data available.") + u'\n' + tr("The EPG source may be unavailable.");
}

void TVGuideWindow::_clear_grid() {
    ++_render_generation;
    _pending_day.reset();
    _channels.clear();
    _program_sources.clear();
    _programs.clear();
    _populate_tables();
}

bool TVGuideWindow::_is_epg_update_in_progress(const SourceKey& key) const {
    const SourceKey source = _index_source(key);
    const epg::GuideState& state = services_.guide().state();
    // A download, or an index build running or queued: a queued build of the
    // guide file on disk is as much on its way as a running one.
    return state._epg_inflight.contains(source) || state.index_build_pending(source.text());
}

void TVGuideWindow::_check_epg_loaded(const SourceKey& key, int retry) {
    if (_current_key != key || _closing) return;
    if (auto index = _held_index(key)) {
        _render_epg_data(key, index);
        return;
    }
    if (_is_epg_update_in_progress(key)) {
        if (retry > 180) {
            unsetCursor();
            _show_status(tr("EPG update timed out.") + u'\n' + tr("Please try again later."));
            return;
        }
        const bool downloading = !services_.guide().state().index_build_pending(_index_key(key));
        _show_status(downloading ? tr("Please wait while we update the EPG...") : tr("Loading EPG data..."));
        _schedule(500, [this, key, retry, gen = _render_generation] {
            if (gen == _render_generation) _check_epg_loaded(key, retry + 1);
        });
        return;
    }
    // Nothing runs any more and nothing came: say so now, with the reason.
    _clear_grid();
    unsetCursor();
    _show_status(_no_data_message(key));
}

void TVGuideWindow::_on_epg_data_updated(const QString& key) {
    // `key` names the index; a nameless account's entry is keyed by its server here.
    if (!_current_key || _index_key(*_current_key) != key) return;
    if (auto index = _held_index(*_current_key)) _render_epg_data(*_current_key, index);
}

void TVGuideWindow::_on_offset_changed(const QString& key) {
    if (!_current_key || _index_key(*_current_key) != key) return;
    // The programme shown below the grid was read with the old offset.
    footer_label->setText(tr("Select a program to see details"));
    if (!isVisible()) {
        _reload_on_reopen = true;
        return;
    }
    if (auto index = _held_index(*_current_key)) _render_epg_data(*_current_key, index);
}

std::optional<config::AccountRecord> TVGuideWindow::_account_for_key(const SourceKey& key) const {
    if (!key.is_xtream()) return std::nullopt;
    const config::AccountRecord* account =
        config::find_account(services_.settings().sources()->accounts, key.name, config::AccountMatch::Offered);
    return account ? std::optional(*account) : std::nullopt;
}

std::optional<xtream::ServerLogin> TVGuideWindow::_login_for_key(const SourceKey& key) const {
    const std::optional<config::AccountRecord> account = _account_for_key(key);
    if (!account || account->server.isEmpty() || account->username.isEmpty() || account->password.isEmpty())
        return std::nullopt;
    return xtream::login_of(*account);
}

std::optional<config::PlaylistRecord> TVGuideWindow::_playlist_for_key(const SourceKey& key) const {
    if (key.is_xtream()) return std::nullopt;
    return saved_playlist(*services_.settings().sources(), key.name);
}

QString TVGuideWindow::_playlist_source_for_key(const SourceKey& key) const {
    const std::optional<config::PlaylistRecord> playlist = _playlist_for_key(key);
    return playlist ? playlist->source : QString();
}

QString TVGuideWindow::_guide_failure(const SourceKey& key) const {
    if (const std::optional<config::PlaylistRecord> playlist = _playlist_for_key(key))
        return playlist->guide.last_error.value_or(QString());
    if (const std::optional<config::AccountRecord> account = _account_for_key(key))
        return account->guide.last_error.value_or(QString());
    return {};
}

config::RequestIdentity TVGuideWindow::_source_identity(const SourceKey& key) const {
    return services_.settings().identity_of(key);
}

SourceKey TVGuideWindow::_index_source(const SourceKey& key) const {
    if (!key.is_xtream()) return key;
    const std::optional<config::AccountRecord> account = _account_for_key(key);
    return account ? config::source_key(*account) : key;
}

QString TVGuideWindow::_index_key(const SourceKey& key) const { return _index_source(key).text(); }

void TVGuideWindow::_on_refresh_epg() {
    const std::optional<SourceKey> selected = selected_key();
    if (!selected) return;
    const SourceKey& key = *selected;
    setCursor(Qt::WaitCursor);
    refresh_btn->setEnabled(false);
    refresh_btn->setText(tr("Refreshing..."));
    _show_status(tr("Downloading EPG data..."));
    QCoreApplication::processEvents();
    // The account's live streams are asked for again too.
    _live_streams.remove(key);
    if (const QString refused = _start_download(key); !refused.isEmpty()) {
        // Nothing will replace the index held: it stays.
        _reset_refresh_button();
        _show_status(refused);
        return;
    }
    services_.guide().state().drop_index(_index_key(key));
    _current_key = key;
    _refresh_retries = 0;
    _schedule(500, [this, key] { _wait_for_epg_refresh(key); });
}

void TVGuideWindow::_wait_for_epg_refresh(const SourceKey& key) {
    if (_current_key != key || _closing) {
        _reset_refresh_button();
        return;
    }
    ++_refresh_retries;
    if (_refresh_retries > 120) {
        _reset_refresh_button();
        _show_status(tr("EPG refresh timed out.\nPlease try again later."));
        return;
    }
    if (_is_epg_update_in_progress(key)) {
        _show_status(tr("Downloading EPG data..."));
        _schedule(500, [this, key] { _wait_for_epg_refresh(key); });
        return;
    }
    _reset_refresh_button();
    if (auto index = _held_index(key))
        _render_epg_data(key, index);
    else
        _show_status(_no_data_message(key));
}

void TVGuideWindow::_reset_refresh_button() {
    refresh_btn->setEnabled(true);
    refresh_btn->setText(tr("Refresh EPG"));
    unsetCursor();
}

}  // namespace tvguide
