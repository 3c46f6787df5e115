// The guide cache folder (one XMLTV file per guide URL with its index cache
// and temporary files), the keys that still belong to a configured source,
// its prune pass, and the once-per-start "cache-prune" run that prunes both
// cache folders and old standard-error logs off the GUI thread.
#pragma once

#include "playlists/cache_folder.h"
#include "playlists/guide_sources.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QThread>

#include <functional>
#include <vector>

namespace playlists {

inline constexpr int EPG_CACHE_ORPHAN_MAX_AGE_DAYS = app::EPG_CACHE_ORPHAN_MAX_AGE_DAYS;
inline constexpr int EPG_CACHE_MAX_AGE_DAYS = app::EPG_CACHE_MAX_AGE_DAYS;
inline constexpr int CACHE_PRUNE_START_DELAY_MS = 8000;
inline constexpr int STDERR_LOG_MAX_AGE_DAYS = 7;

QString epg_cache_dir(const QString& config_dir);
// The cached XMLTV file of a guide URL when it exists; empty otherwise.
QString epg_cached_path_for_url(const QString& config_dir, const QString& epg_url);
// The key of a guide cache file: its name up to the first "." (all of it without one).
QString epg_file_key(const QString& file_name);

// The keys a source still holds, and the error that made the set unusable
// (an epg_path that is not a text, say); with an error the prune removes nothing.
struct LiveKeys {
    QSet<QString> keys;
    QString error;
};

// Guide URL detection from a source (playlist URL, or server, user, password).
using Autodetect = std::function<QString(const QString& source, const QString& username, const QString& password)>;

// Live keys of the sources: per source the key of the guide URL a download
// would use now, and the key of the file its epg_path names.
LiveKeys epg_live_keys(const std::vector<GuideSource>& sources, const Autodetect& autodetect);

// One prune pass: files of no live key older than 7 days and any file older
// than 30 days go; logs the freed total when something was freed.
void prune_epg_cache(const QString& dir, const LiveKeys& live, double now_secs, const Log& log);

// Everything the background run needs, taken on the GUI thread before it starts.
struct CachePruneJob {
    QString config_dir;
    QSet<QString> playlist_live_keys;
    LiveKeys epg_live_keys;
    bool standalone = false;
    std::function<int()> rotate_stderr_logs;  // may be empty
    Log log;
};

// The run itself: playlist prune, guide prune, then (packaged builds) log rotation.
void run_cache_prune(const CachePruneJob& job);

// The "cache-prune" thread. It holds a copy of its job and no pointer into
// the window. Parentless; it deletes itself once finished.
class CachePruneThread final : public QThread {
    Q_OBJECT
public:
    explicit CachePruneThread(CachePruneJob job);

    // Starts a thread for `job` and returns it (guarded: it deletes itself).
    static QPointer<CachePruneThread> launch(CachePruneJob job);

protected:
    void run() override;

private:
    CachePruneJob job_;
};

}  // namespace playlists
