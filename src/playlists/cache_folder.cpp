#include "playlists/cache_folder.h"

#include "config/sources.h"
#include "net/playlist_cache.h"
#include "playlists/entries.h"
#include "platform/fsutil.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <tuple>
#include <vector>

namespace playlists {

// One key for both caches: the playlist worker names its cache file by it.
QString cache_key(const QString& url) { return net::playlist_cache_key(url); }

QString playlist_cache_dir(const QString& config_dir) {
    return QDir(config_dir).filePath(QStringLiteral("playlist_cache"));
}

QString playlist_cache_path(const QString& config_dir, const QString& url, bool is_local_file) {
    if (url.isEmpty() || is_local_file) return {};
    return QDir(playlist_cache_dir(config_dir)).filePath(cache_key(url) + QStringLiteral(".m3u"));
}

namespace {

// Modification time in seconds since the epoch, nullopt when unreadable.
std::optional<double> mtime_secs(const QFileInfo& info) {
    const QDateTime t = info.fileTime(QFileDevice::FileModificationTime);
    if (!t.isValid()) return std::nullopt;
    return static_cast<double>(t.toMSecsSinceEpoch()) / 1000.0;
}

}  // namespace

std::optional<double> file_age_secs(const QString& path, double now_secs) {
    if (path.isEmpty()) return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    const auto mtime = mtime_secs(info);
    if (!mtime) return std::nullopt;
    return std::max(0.0, now_secs - *mtime);
}

bool is_fresh(std::optional<double> age_secs, std::optional<int> interval_secs) {
    if (!age_secs) return false;
    if (!interval_secs) return true;
    return *age_secs < static_cast<double>(*interval_secs);
}

qint64 folder_file_size(const QString& dir) {
    if (!QFileInfo(dir).isDir()) return 0;
    qint64 total = 0;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (info.isFile()) total += info.size();
    }
    return total;
}

void clear_folder(const QString& dir, const QString& failure_prefix, const Log& log) {
    if (!QFileInfo(dir).isDir()) return;
    QDir d(dir);
    if (!d.removeRecursively()) {
        log(failure_prefix + QStringLiteral("could not remove every file in ") + dir);
        return;
    }
    if (!platform::make_private_dir(dir)) log(failure_prefix + QStringLiteral("could not create ") + dir);
}

QString human_size(qint64 bytes) {
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes);
    int unit = 0;
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    if (unit == 0) return QStringLiteral("%1 B").arg(bytes);
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

bool delete_cache_file(const QString& path, const QString& kind, const Log& log) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        log(QStringLiteral("[CACHE] Could not remove ") + path + QStringLiteral(": No such file or directory"));
        return false;
    }
    const qint64 size = info.size();
    QFile file(path);
    if (!file.remove()) {
        log(QStringLiteral("[CACHE] Could not remove ") + path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    log(QStringLiteral("[CACHE] Removed ") + kind + QStringLiteral(" cache ") + info.fileName() + QStringLiteral(" (") +
        human_size(size) + QStringLiteral(")"));
    return true;
}

QSet<QString> playlist_live_keys(const std::vector<config::PlaylistRecord>& saved, const QString& last_playlist_url,
                                 const std::function<bool(const QString&)>& is_local_file) {
    QSet<QString> keys;
    const auto keep = [&](const QString& source) {
        if (!source.isEmpty() && !is_local_file(source)) keys.insert(cache_key(source));
    };
    keep(last_playlist_url);
    for (const config::PlaylistRecord& entry : saved) keep(entry.source);
    return keys;
}

void prune_playlist_cache(const QString& dir, const QSet<QString>& live_keys, double now_secs, const Log& log,
                          qint64 max_total_bytes) {
    if (!QFileInfo(dir).isDir()) return;
    const double max_age = PLAYLIST_CACHE_MAX_AGE_DAYS * SECONDS_PER_DAY;
    // (modification time, size, file name, path): the sort order of the size cap.
    using Survivor = std::tuple<double, qint64, QString, QString>;
    std::vector<Survivor> survivors;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (!info.isFile()) continue;
        const auto mtime = mtime_secs(info);
        if (!mtime) continue;
        const QString path = info.filePath();
        const double age = now_secs - *mtime;
        const QString name = info.fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString stem = dot > 0 ? name.left(dot) : name;
        const QString ext = dot > 0 ? name.mid(dot) : QString();
        if (ext == QLatin1String(".tmp")) {
            if (age > CACHE_TMP_MAX_AGE_SECS) delete_cache_file(path, QStringLiteral("playlist"), log);
            continue;
        }
        if (age > max_age || !live_keys.contains(stem)) {
            delete_cache_file(path, QStringLiteral("playlist"), log);
            continue;
        }
        survivors.emplace_back(*mtime, info.size(), name, path);
    }
    qint64 total = 0;
    for (const auto& s : survivors) total += std::get<1>(s);
    if (total <= max_total_bytes) return;
    std::sort(survivors.begin(), survivors.end());
    for (const auto& s : survivors) {
        if (total <= max_total_bytes) break;
        if (delete_cache_file(std::get<3>(s), QStringLiteral("playlist"), log)) total -= std::get<1>(s);
    }
}

}  // namespace playlists
