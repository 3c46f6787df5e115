#include "playlists/guide_cache.h"

#include "core/clock.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cmath>

namespace playlists {

QString epg_cache_dir(const QString& config_dir) { return QDir(config_dir).filePath(QStringLiteral("epg_cache")); }

QString epg_cached_path_for_url(const QString& config_dir, const QString& epg_url) {
    if (epg_url.isEmpty()) return {};
    const QString path = QDir(epg_cache_dir(config_dir)).filePath(cache_key(epg_url) + QStringLiteral(".xml"));
    return QFileInfo(path).isFile() ? path : QString();
}

QString epg_file_key(const QString& file_name) {
    const qsizetype dot = file_name.indexOf(QLatin1Char('.'));
    return dot < 0 ? file_name : file_name.left(dot);
}

namespace {

// Adds the keys of one source; false (with `error` set) when its epg_path is
// not a text.
bool record(const GuideSource& source, const QString& url, QSet<QString>& keys, QString& error) {
    if (!source.path_readable) {
        error = QStringLiteral("epg_path is not a text");
        return false;
    }
    if (!source.path.isEmpty()) keys.insert(epg_file_key(QFileInfo(source.path).fileName()));
    if (!url.isEmpty()) keys.insert(cache_key(url));
    return true;
}

}  // namespace

LiveKeys epg_live_keys(const std::vector<GuideSource>& sources, const Autodetect& autodetect) {
    LiveKeys out;
    for (const GuideSource& source : sources) {
        if (!source.record) continue;
        QString url = source.own_url;
        if (source.is_account()) {
            if (source.automatic || url.isEmpty()) url = autodetect(source.source, source.username, source.password);
        } else if (source.offset_readable) {
            // A stored offset that holds no number makes the entry's guide
            // settings unreadable; such an entry counts with its stored URL only.
            url = url.trimmed();
            if (source.automatic && url.isEmpty()) url = autodetect(source.source, QString(), QString());
        }
        if (!record(source, url, out.keys, out.error)) return out;
    }
    return out;
}

void prune_epg_cache(const QString& dir, const LiveKeys& live, double now_secs, const Log& log) {
    if (!QFileInfo(dir).isDir()) return;
    if (!live.error.isEmpty()) {
        log(QStringLiteral("[CACHE] Guide cache prune failed: ") + live.error);
        return;
    }
    const double orphan_age = EPG_CACHE_ORPHAN_MAX_AGE_DAYS * SECONDS_PER_DAY;
    const double max_age = EPG_CACHE_MAX_AGE_DAYS * SECONDS_PER_DAY;
    qint64 freed = 0;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (!info.isFile()) continue;
        const QDateTime mtime = info.fileTime(QFileDevice::FileModificationTime);
        if (!mtime.isValid()) continue;
        const double age = now_secs - static_cast<double>(mtime.toMSecsSinceEpoch()) / 1000.0;
        const qint64 size = info.size();
        const bool orphaned = !live.keys.contains(epg_file_key(info.fileName())) && age > orphan_age;
        const bool expired = age > max_age;
        if ((orphaned || expired) && delete_cache_file(info.filePath(), QStringLiteral("guide"), log)) freed += size;
    }
    if (freed > 0) log(QStringLiteral("[CACHE] Guide cache prune freed ") + human_size(freed));
}

namespace {

QString what_of(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace

void run_cache_prune(const CachePruneJob& job) {
    const Log log = job.log ? job.log : Log([](const QString&) {});
    try {
        prune_playlist_cache(playlist_cache_dir(job.config_dir), job.playlist_live_keys, core::clock().now_secs(), log);
        prune_epg_cache(epg_cache_dir(job.config_dir), job.epg_live_keys, core::clock().now_secs(), log);
    } catch (...) {
        log(QStringLiteral("[CACHE] Prune thread failed: ") + what_of(std::current_exception()));
    }
    if (!job.standalone || !job.rotate_stderr_logs) return;
    try {
        const int removed = job.rotate_stderr_logs();
        if (removed > 0)
            log(QStringLiteral("[LOGS] Removed %1 stderr log(s) older than %2 days").arg(removed).arg(STDERR_LOG_MAX_AGE_DAYS));
    } catch (...) {
        log(QStringLiteral("[LOGS] Rotation failed: ") + what_of(std::current_exception()));
    }
}

CachePruneThread::CachePruneThread(CachePruneJob job) : job_(std::move(job)) {
    setObjectName(QStringLiteral("cache-prune"));
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

QPointer<CachePruneThread> CachePruneThread::launch(CachePruneJob job) {
    auto* thread = new CachePruneThread(std::move(job));
    thread->start(QThread::LowPriority);
    return thread;
}

void CachePruneThread::run() { run_cache_prune(job_); }

}  // namespace playlists
