// Playlists members of the playlist and guide cache folders and of the
// once-per-start "cache-prune" run. The run gets a snapshot of the saved
// playlists and accounts taken here on the GUI thread and never sees the
// window. GUI thread, except the prune passes, which run on that thread.
#include "playlists/playlists.h"
#include "area/ui.h"

#include "config/keys.h"
#include "config/sources.h"
#include "core/diagnostics.h"
#include "core/clock.h"
#include "platform/fsutil.h"
#include "platform/logrotate.h"
#include "platform/runtime.h"
#include "playlists/cache_folder.h"
#include "playlists/guide_cache.h"
#include "playlists/reload_policy.h"
#include "xtream/guide_url.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace playlists {

namespace {

playlists::Log debug_log() {
    return [](const QString& line) { core::debug_print(line); };
}

}  // namespace

// ---- playlist cache ----------------------------------------------------------

QString Playlists::_playlist_cache_dir() { return playlists::playlist_cache_dir(settings().config_dir); }

QString Playlists::_playlist_cache_path(const QString& url) {
    if (url.isEmpty()) return {};
    return playlists::playlist_cache_path(settings().config_dir, url, platform::is_local_file(url));
}

std::optional<double> Playlists::_playlist_cache_age(const QString& url) {
    return playlists::file_age_secs(_playlist_cache_path(url), core::clock().now_secs());
}

bool Playlists::_playlist_cache_is_fresh(const QString& url) {
    const auto age = _playlist_cache_age(url);
    if (!age) return false;
    return playlists::is_fresh(age,
                               playlists::reload_policy_interval_seconds(settings()._get_playlist_reload_policy()));
}

qint64 Playlists::_playlist_cache_size() { return playlists::folder_file_size(_playlist_cache_dir()); }

void Playlists::clear_playlist_cache() {
    const QString dir = _playlist_cache_dir();
    if (!QFileInfo(dir).isDir()) return;
    const auto removed = platform::remove_tree(dir);
    if (!removed) {
        core::debug_print(QStringLiteral("Failed to clear playlist cache: ") + removed.error().message);
        return;
    }
    if (!removed->isEmpty())
        core::debug_print(QStringLiteral("Playlist cache: %1 item(s) in use, left in place").arg(removed->size()));
    if (!QDir().mkpath(dir)) core::debug_print(QStringLiteral("Failed to clear playlist cache: cannot create ") + dir);
}

bool Playlists::_delete_cache_file(const QString& path, const QString& kind) {
    return playlists::delete_cache_file(path, kind, debug_log());
}

QSet<QString> Playlists::_playlist_live_keys() {
    return playlists::playlist_live_keys(
        settings().sources()->playlists, settings().last_source().playlist_url,
        [this](const QString& source) { return platform::is_local_file(source); });
}

void Playlists::_prune_playlist_cache() {
    playlists::prune_playlist_cache(_playlist_cache_dir(), _playlist_live_keys(), core::clock().now_secs(), debug_log());
}

// ---- guide cache -------------------------------------------------------------

QString Playlists::_epg_cache_dir() { return playlists::epg_cache_dir(settings().config_dir); }

std::optional<QString> Playlists::_epg_cached_path_for_url(const QString& epg_url) {
    const QString path = playlists::epg_cached_path_for_url(settings().config_dir, epg_url);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

qint64 Playlists::_epg_cache_size() { return playlists::folder_file_size(_epg_cache_dir()); }

playlists::LiveKeys Playlists::_epg_cache_live_keys() {
    return playlists::epg_live_keys(
        playlists::guide_sources(*settings().sources()),
        [this](const QString& source, const QString& user, const QString& pass) {
            return xtream::compute_autodetect_epg_url(source, user, pass);
        });
}

void Playlists::_prune_epg_cache() {
    playlists::prune_epg_cache(_epg_cache_dir(), _epg_cache_live_keys(), core::clock().now_secs(), debug_log());
}

// ---- start-up pruning --------------------------------------------------------

void Playlists::_prune_caches_background() {
    if (_cache_prune_started) return;  // once per process
    _cache_prune_started = true;
    playlists::CachePruneJob job;
    job.config_dir = settings().config_dir;
    // Both key sets are worked out here, from the settings as they are now.
    job.playlist_live_keys = _playlist_live_keys();
    job.epg_live_keys = _epg_cache_live_keys();
    job.standalone = platform::is_standalone();
    job.rotate_stderr_logs = [] { return platform::rotate_stderr_logs(); };
    job.log = debug_log();
    _cache_prune_thread = playlists::CachePruneThread::launch(std::move(job));
    // Quitting waits a little for the run, so it does not die halfway
    // through a deletion; it holds nothing of the window.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { _wait_for_cache_prune(1000); });
}

void Playlists::_wait_for_cache_prune(int msecs) {
    if (_cache_prune_thread && _cache_prune_thread->isRunning()) _cache_prune_thread->wait(msecs);
}

}  // namespace playlists
