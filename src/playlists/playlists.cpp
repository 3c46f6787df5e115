// Playlists members of playlist opening and refresh, the hand-over of a
// channel list into the window and the saved-entry readers. GUI thread.
#include "playlists/playlists.h"


#include "config/sources.h"
#include "core/worker.h"
#include "lists/lists.h"
#include "playback/playback.h"
#include "preferences/preferences.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "xtream/xtream.h"
#include <QDir>

#include "core/diagnostics.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "net/playlist_fetch.h"
#include "platform/fsutil.h"
#include "playlists/cache_folder.h"
#include "playlists/entries.h"
#include "playlists/refresh_rules.h"

#include <QDateTime>
#include <QFileInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>

namespace playlists {

Playlists::Playlists(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    playlists_dir_ = QDir(settings().config_dir).filePath(QStringLiteral("playlists"));
}

const QList<m3u::Channel>& Playlists::channels_in(const QString& category) const {
    static const QList<m3u::Channel> none;
    const auto it = groups_.index.constFind(category);
    return it == groups_.index.cend() ? none : groups_.by_category.at(*it).channels;
}

void Playlists::_set_channels(QList<m3u::Channel> channels, const m3u::ChannelGroups* grouped) {
    channels_ = std::move(channels);
    groups_ = grouped ? *grouped : m3u::group_by_category(channels_);
    only_default_category_ = groups_.categories.isEmpty();
}

void Playlists::cancel_workers(int wait_ms) { core::cancel_set_and_wait(_playlist_workers, wait_ms); }

void Playlists::add_rate_worker(QObject* worker, std::function<void(qint64)> set_rate) {
    _epg_rate_workers[worker] = std::move(set_rate);
}

void Playlists::remove_rate_worker(QObject* worker) { _epg_rate_workers.erase(worker); }

namespace {

QString label_of(const QString& name, const QString& url) { return name.isEmpty() ? url : name; }

const char* const OPEN_GENERATION = "tavrin_open_generation";

// The saved playlist `name` of `saved` where it can take a cache status: a
// record (a plain address entry has none).
config::PlaylistRecord* saved_record(std::vector<config::PlaylistRecord>& saved, const QString& name) {
    for (config::PlaylistRecord& entry : saved)
        if (entry.name == name) return entry.rest.is_object() ? &entry : nullptr;
    return nullptr;
}

}  // namespace

void Playlists::unload_playlist() {
    _set_channels({});
    // Nothing open is the start state: Back leads to its lists, not to a
    // flat list of no channels.
    only_default_category_ = false;
    current_playlist_key_.reset();
    current_playlist_source_.clear();
    if (account_open()) return;
    current_playlist_name_.clear();
    open_source_.reset();
    Q_EMIT sourceClosed();
    _refresh_playlist_header();
}

void Playlists::on_source_opened(const window::SourceRef& source) {
    open_source_ = source;
    if (!source.xtream()) return;
    current_playlist_name_ = source.name;
    _refresh_playlist_header();
}

void Playlists::on_source_renamed(const core::SourceKey& was, const core::SourceKey& now) {
    if (was.is_xtream() || now.is_xtream()) return;
    if (_opening && _opening->name == was.name) _opening->name = now.name;
    if (account_open() || !open_source_ || current_playlist_key_ != was.name) return;
    current_playlist_key_ = now.name;
    // The label of a saved playlist is its name.
    if (current_playlist_name_ == was.name) current_playlist_name_ = now.name;
    open_source_->key = now;
    open_source_->name = current_playlist_name_;
    // Its own agent and proxy, as edited, are taken when it is opened next.
    Q_EMIT openSourceRenamed(*open_source_);
    _refresh_playlist_header();
}

void Playlists::drop_opening_of(const QString& name, const QString& source) {
    if (!_opening) return;
    const bool same = (!name.isEmpty() && _opening->name == name) || (!source.isEmpty() && _opening->url == source);
    if (!same) return;
    core::debug_print(QStringLiteral("[PLAYLIST] opening of '") + label_of(_opening->name, _opening->url) +
                      QStringLiteral("' dropped"));
    // A generation no worker holds: the dropped opening's answer is kept out.
    _open_generations.begin();
    _opening.reset();
    Q_EMIT loadingFinished();
}

// ---- saved entries -----------------------------------------------------------

QString Playlists::_playlist_entry_source(const config::PlaylistRecord& entry) { return entry.source; }

bool Playlists::_playlist_saved_as(const QString& name) const {
    return config::find_playlist(*settings().sources(), name) != nullptr;
}

playlists::EpgSettings Playlists::_playlist_entry_epg_settings(const config::PlaylistRecord& entry) {
    return playlists::epg_settings_of(entry);
}

// ---- opening -----------------------------------------------------------------

void Playlists::load_playlist_from_url(const QString& url, const QString& name) {
    core::debug_print(QStringLiteral("[PLAYLIST] load_playlist_from_url called with url='") + url +
                     QStringLiteral("' name='") + name + QStringLiteral("'"));
    // A file's path (a saved or remembered file whose file is gone) is no
    // address to download: the file loader tells what became of it.
    if (platform::is_local_path(url)) {
        load_playlist_from_file(url, name);
        return;
    }
    const QString cache_path = _playlist_cache_path(url);
    const bool copy_exists = !cache_path.isEmpty() && QFileInfo(cache_path).isFile();
    const bool fresh = copy_exists && _playlist_cache_is_fresh(url);
    const playlists::UrlOpenPlan plan = playlists::plan_url_open(copy_exists, fresh);
    const QString overlay = tr("Loading playlist...");
    if (plan.download) {
        _start_playlist_worker(url, name, {.cache_path = cache_path, .overlay = overlay});
        return;
    }
    core::debug_print(QStringLiteral("[PLAYLIST] cache hit for '") + label_of(name, url) + QStringLiteral("' fresh=") +
                     (fresh ? QStringLiteral("True") : QStringLiteral("False")));
    _start_playlist_worker(url, name, {.local_path = cache_path, .overlay = overlay});
    if (plan.background_refresh) _start_playlist_refresh(url, name, /*silent=*/true);
}

void Playlists::load_playlist_from_file(const QString& path, const QString& name) {
    if (services().preferences()._local_file_needs_reopening(path)) {
        services().preferences()._tell_to_open_file_again();
        return;
    }
    if (!QFileInfo::exists(path)) {
        core::prompts().warning(window_widget(), tr("Error"),
                                _playlist_error_summary(net::missing_playlist_file_error(path)) +
                                    QStringLiteral(".\n") + path);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        core::prompts().warning(window_widget(), tr("Error"), tr("Failed to read playlist file:") + QLatin1Char('\n') + path);
        return;
    }
    _start_playlist_worker(path, playlists::file_display_name(path, name),
                           {.local_path = path, .overlay = tr("Loading playlist...")});
}

void Playlists::reload_current_playlist() {
    const QString url = current_playlist_source_;
    if (account_open() || url.isEmpty() || platform::is_local_file(url)) return;
    QString name = current_playlist_key_.value_or(QString());
    if (config::find_playlist(*settings().sources(), name) == nullptr) name.clear();
    _start_playlist_refresh(url, name, /*silent=*/false, /*user_initiated=*/true);
}

void Playlists::_on_reload_button_clicked() {
    if (_playlist_refresh_running())
        cancel_playlist_refresh();
    else
        reload_current_playlist();
}

QList<playlists::WorkerView> Playlists::_playlist_worker_views(QList<QPointer<net::PlaylistFetchThread>>* out) {
    QList<playlists::WorkerView> views;
    for (QObject* object : QSet<QObject*>(_playlist_workers)) {
        auto* w = qobject_cast<net::PlaylistFetchThread*>(object);
        if (w == nullptr) continue;
        views.append({w->background, w->url, w->is_cancelled(), w->isRunning()});
        if (out) out->append(w);
    }
    return views;
}

net::PlaylistFetchThread* Playlists::_start_playlist_refresh(const QString& url, const QString& name, bool silent,
                                                              bool user_initiated) {
    const QString cache_path = _playlist_cache_path(url);
    if (cache_path.isEmpty()) return nullptr;
    if (playlists::refresh_already_running(_playlist_worker_views(), url)) {
        core::debug_print(QStringLiteral("[PLAYLIST] refresh already running for '") + label_of(name, url) +
                         QStringLiteral("'"));
        return nullptr;
    }
    auto* worker = _start_playlist_worker(
        url, name, {.cache_path = cache_path, .background = true, .throttled = !user_initiated});
    if (!silent) _set_playlist_header_busy(true);
    return worker;
}

net::PlaylistFetchThread* Playlists::_start_playlist_worker(const QString& url, const QString& name,
                                                             const PlaylistWorkerOptions& options) {
    // The saved playlist's own agent and proxy; a playlist opened without
    // saving it has the defaults.
    net::PlaylistFetchOptions o;
    o.name = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    o.identity = name.isEmpty() ? settings().request_identity({}) : settings().identity_of(core::SourceKey::playlist(name));
    o.local_path = options.local_path;
    o.cache_path = options.cache_path;
    o.background = options.background;
    o.first_byte_timeout = playlist_first_byte_timeout_;
    auto* worker = new net::PlaylistFetchThread(url, std::move(o));

    worker->throttled = options.background && options.throttled;
    if (worker->throttled) {
        worker->rate_limit_bps.store(_playlist_refresh_rate_limit());
        _ensure_refresh_rate_timer();
    }
    // Only the newest foreground opening reaches the window.
    const quint64 generation = options.background ? 0 : _open_generations.begin();
    if (!options.background) {
        worker->setProperty(OPEN_GENERATION, QVariant::fromValue(generation));
        _opening = Opening{generation, url, name};
    }
    if (!options.overlay.isEmpty()) Q_EMIT loadingStarted(options.overlay);

    QPointer<net::PlaylistFetchThread> guard(worker);
    connect(worker, &net::PlaylistFetchThread::resultReady, this,
            [this, guard](const net::PlaylistFetchResult& result) {
                const quint64 gen = guard ? guard->property(OPEN_GENERATION).toULongLong() : 0;
                _on_playlist_ready(result, gen);
            });
    connect(worker, &net::PlaylistFetchThread::error, this, [this, guard](const core::Error& error) {
        _on_playlist_error(error, guard);
    });
    connect(worker, &QThread::finished, this, [this, worker, generation] {
        _playlist_workers.remove(worker);
        // Cancelled at closing: it answered nothing.
        if (_opening && generation != 0 && _opening->generation == generation) _opening.reset();
        _refresh_playlist_header();
    });
    core::delete_when_finished(worker);
    _playlist_workers.insert(worker);
    worker->start();
    return worker;
}

// ---- results -----------------------------------------------------------------

void Playlists::_on_playlist_ready(const net::PlaylistFetchResult& result, quint64 generation) {
    const QString name = result.name.value_or(QString());
    const QString& url = result.url;
    if (!result.background) {
        if (!_open_generations.is_current(generation)) {
            // A newer opening was asked for meanwhile: keep only the status.
            core::debug_print(QStringLiteral("[PLAYLIST] superseded opening of '") + label_of(name, url) +
                             QStringLiteral("' not shown"));
            _record_playlist_cache_meta(name, url, &result.channels);
            return;
        }
        _opening.reset();
        Q_EMIT loadingFinished();
        _load_playlist_data(QString(), url, name, &result.channels, &result.groups);
        _record_playlist_cache_meta(name, url, &result.channels);
        return;
    }
    _set_playlist_header_busy(false);
    _record_playlist_cache_meta(name, url, &result.channels);
    if (playlists::refresh_is_current(url, current_playlist_source_, account_open())) {
        core::debug_print(QStringLiteral("[PLAYLIST] background refresh applied for '") + label_of(name, url) +
                         QStringLiteral("'"));
        _apply_refresh_keeping_place(QString(), url, name, result.channels, &result.groups);
    } else {
        core::debug_print(QStringLiteral("[PLAYLIST] refresh cached only; '") + label_of(name, url) +
                         QStringLiteral("' is no longer open"));
        _refresh_playlist_header();
    }
}

void Playlists::_on_playlist_error(const core::Error& error, const QPointer<net::PlaylistFetchThread>& worker) {
    const bool background = worker && worker->background;
    const QString name = worker ? worker->name.value_or(QString()) : QString();
    // Error texts may carry a URL with its account: shown and stored masked.
    const QString text = core::redact(error.message);
    if (background) {
        core::debug_print(QStringLiteral("[PLAYLIST] background refresh failed for '") + name + QStringLiteral("': ") + text);
        _set_playlist_header_busy(false);
        _note_playlist_cache_error(name, text);
        _show_playlist_header_message(_playlist_error_summary(text), 8000, text);
        return;
    }
    _note_playlist_cache_error(name, text);
    const quint64 gen = worker ? worker->property(OPEN_GENERATION).toULongLong() : 0;
    if (worker && !_open_generations.is_current(gen)) {
        core::debug_print(QStringLiteral("[PLAYLIST] superseded opening failed: ") + text);
        return;
    }
    _opening.reset();
    Q_EMIT loadingFinished();
    // The cause in plain words first ("The server did not respond"), then
    // the client's own text; the playlist open before stays open.
    QString shown = tr("Failed to download playlist:") + QLatin1Char('\n');
    const QString summary = _playlist_error_summary(text);
    if (summary != _playlist_error_summary(QString())) shown += summary + QStringLiteral(".\n");
    core::prompts().warning(window_widget(), tr("Error"), shown + text);
}

void Playlists::_apply_refresh_keeping_place(const QString& data, const QString& url, const QString& name,
                                              const QList<m3u::Channel>& new_channels, const m3u::ChannelGroups* groups) {
    const bool was_in_category = services().sidebar().showing_channel_list();
    const QString prev_category = was_in_category ? services().sidebar().current_category().value_or(QString()) : QString();
    const int prev_scroll = ui().sidebar ? ui().sidebar->verticalScrollBar()->value() : 0;
    _load_playlist_data(data, url, name, &new_channels, groups);
    const auto restore = playlists::category_to_restore(was_in_category, prev_category, groups_.categories);
    if (!restore) return;
    services().sidebar().show_channels_for(*restore);
    services().sidebar()._queue_scroll_restore(prev_scroll);
}

// ---- cache status in the saved entry -----------------------------------------

void Playlists::_record_playlist_cache_meta(const QString& name, const QString& url,
                                             const QList<m3u::Channel>* new_channels) {
    if (name.isEmpty()) return;
    std::vector<config::PlaylistRecord> saved = settings().sources()->playlists;
    config::PlaylistRecord* entry = saved_record(saved, name);
    if (entry == nullptr) return;
    const QString cache_path = _playlist_cache_path(url);
    const QFileInfo info(cache_path);
    if (cache_path.isEmpty() || !info.isFile()) return;
    playlists::record_cache_success(*entry, info.size(), new_channels ? new_channels->size() : 0,
                                    playlists::status_time_text(core::clock().now().toLocalTime()));
    _update_config_value("savedPlaylists", config::write_playlists(saved));
    Q_EMIT cacheStatusChanged();
}

void Playlists::_note_playlist_cache_error(const QString& name, const QString& error_text) {
    if (name.isEmpty()) return;
    std::vector<config::PlaylistRecord> saved = settings().sources()->playlists;
    config::PlaylistRecord* entry = saved_record(saved, name);
    if (entry == nullptr) return;
    playlists::record_cache_error(*entry, core::redact(error_text));
    _update_config_value("savedPlaylists", config::write_playlists(saved));
    Q_EMIT cacheStatusChanged();
}

// ---- hand-over ---------------------------------------------------------------

void Playlists::_load_playlist_data(const QString& data, const QString& source, const QString& name,
                                     const QList<m3u::Channel>* given, const m3u::ChannelGroups* groups) {
    services().xtream().leave_for_playlist();
    services().sidebar().reset_for_new_list();
    if (ui().rightStack) ui().rightStack->setCurrentIndex(0);

    // Groups are only those of the channels given with them.
    _set_channels(given ? *given : m3u::parse_m3u(data), given ? groups : nullptr);
    current_playlist_key_ = name.isEmpty() ? source : name;
    current_playlist_name_ = services().lists()._friendly_source_label(source, name);
    current_playlist_source_ = source;
    // A playlist opened by its address alone has no choice of its own.
    // Opened by neither name nor address, it is known by the label it shows.
    open_source_ = window::SourceRef{.key = core::SourceKey::playlist(current_playlist_key_->isEmpty()
                                                                          ? current_playlist_name_
                                                                          : *current_playlist_key_),
                                     .name = current_playlist_name_,
                                     .network = name.isEmpty() ? config::NetworkIdentity{}
                                                               : config::network_identity_of(
                                                                     *settings().sources(), core::SourceKey::playlist(name))};
    Q_EMIT sourceOpened(*open_source_);
    _refresh_playlist_header();
    _update_config_value("lastPlaylistType", Json("playlist"));

    services().lists().add_to_history(source, name);
    _update_config_value("lastPlaylistURL", core::js(source));
    services().lists()._set_search_state(true, tr("Search streams..."), QString(), true);
    if (only_default_category_)
        services().sidebar().show_all_channels_flat();
    else
        services().sidebar().show_categories();
    services().playback().clear_status();
    Q_EMIT playlistShown();
    _refresh_playlist_header();
}

}  // namespace playlists
