// The playlist cache folder: one downloaded copy per playlist URL, named by
// the URL's key, aged by its modification time and judged fresh by the reload
// policy's interval; its size, clearing, and the prune pass that keeps it
// within an age limit and a size cap. Plain functions: the prune pass runs on
// the "cache-prune" thread and takes everything it needs as arguments.
#pragma once

#include "app_base/constants.h"
#include "config/sources_fwd.h"
#include "core/json.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace playlists {

using Log = std::function<void(const QString&)>;

inline constexpr int PLAYLIST_CACHE_MAX_AGE_DAYS = app::PLAYLIST_CACHE_MAX_AGE_DAYS;
inline constexpr qint64 PLAYLIST_CACHE_MAX_TOTAL_BYTES = app::PLAYLIST_CACHE_MAX_TOTAL_BYTES;  // 2 GiB
// Temporary download files younger than this are left alone.
inline constexpr double CACHE_TMP_MAX_AGE_SECS = 3600.0;
inline constexpr double SECONDS_PER_DAY = 86400.0;

// First 16 lower-case hex digits of the SHA-1 of the UTF-8 text: the name of
// a URL's cached playlist (".m3u") and of a guide's files (".xml", ...).
QString cache_key(const QString& url);

QString playlist_cache_dir(const QString& config_dir);
// <folder>/<key>.m3u; empty for an empty URL or a local file.
QString playlist_cache_path(const QString& config_dir, const QString& url, bool is_local_file);

// Seconds since the file was last modified, never below 0; nullopt when the
// path is empty or its status cannot be read.
std::optional<double> file_age_secs(const QString& path, double now_secs);

// Fresh: an age below the interval; no interval ("manual") is always fresh;
// no age (no copy) is never fresh.
bool is_fresh(std::optional<double> age_secs, std::optional<int> interval_secs);

// Sum of the sizes of the regular files directly in `dir`; 0 when it is missing.
qint64 folder_file_size(const QString& dir);

// Removes `dir` with its contents and recreates it empty, readable by the user
// only (cached playlists carry credentials in their URLs). Failures are logged
// with `failure_prefix` ("Failed to clear playlist cache: ") and leave the
// folder as the removal left it.
void clear_folder(const QString& dir, const QString& failure_prefix, const Log& log);

// Deletes one cache file; logs "[CACHE] Removed <kind> cache <name> (<size>)"
// or "[CACHE] Could not remove <path>: <why>". True only when it was deleted.
bool delete_cache_file(const QString& path, const QString& kind, const Log& log);

// Short byte count for log lines (B, KB, MB, GB, TB; steps of 1024).
QString human_size(qint64 bytes);

// Cache keys of the playlist URLs whose caches must survive a prune: the
// sources of the saved playlists and the last opened playlist (the
// lastPlaylistURL setting), which may be open in another running player
// without being saved. Empty sources and local files have no cache. `saved`:
// the saved playlists as read from the settings.
QSet<QString> playlist_live_keys(const std::vector<config::PlaylistRecord>& saved, const QString& last_playlist_url,
                                 const std::function<bool(const QString&)>& is_local_file);

// One prune pass over `dir`: expired (> 7 days) and orphaned cache files go,
// stale temporary files (> 1 hour) go, and the survivors are cut down to the
// size cap, oldest first. Logs through `log`; never throws.
void prune_playlist_cache(const QString& dir, const QSet<QString>& live_keys, double now_secs, const Log& log,
                          qint64 max_total_bytes = PLAYLIST_CACHE_MAX_TOTAL_BYTES);

}  // namespace playlists
