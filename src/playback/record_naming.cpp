#include "playback/record_naming.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace playback {

namespace {

bool is_safe_char(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.' ||
           u == u'_' || u == u'-';
}

constexpr qsizetype MAX_SAFE_NAME = 80;

}  // namespace

QString sanitize_filename(const QString& name) {
    QString out;
    out.reserve(name.size());
    bool in_run = false;
    for (const QChar c : name) {
        if (is_safe_char(c)) {
            out.append(c);
            in_run = false;
        } else if (!in_run) {
            out.append(QLatin1Char('_'));
            in_run = true;
        }
        // A surrogate pair is two non-safe units and so stays one run.
    }
    qsizetype start = 0;
    qsizetype end = out.size();
    while (start < end && out.at(start) == QLatin1Char('_')) ++start;
    while (end > start && out.at(end - 1) == QLatin1Char('_')) --end;
    out = out.mid(start, end - start);
    if (out.isEmpty()) out = QStringLiteral("channel");
    return out.left(MAX_SAFE_NAME);
}

QString record_timestamp(const QDateTime& local_time, int microseconds) {
    return local_time.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QLatin1Char('_') +
           QStringLiteral("%1").arg(microseconds, 6, 10, QLatin1Char('0'));
}

QString record_file_name(const QString& channel_name, std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const qint64 us = duration_cast<microseconds>(when.time_since_epoch()).count();
    qint64 secs = us / 1000000;
    qint64 micros = us % 1000000;
    if (micros < 0) {
        micros += 1000000;
        --secs;
    }
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secs).toLocalTime();
    return sanitize_filename(channel_name) + QLatin1Char('_') + record_timestamp(local, static_cast<int>(micros)) +
           QStringLiteral(".ts");
}

QString next_record_path(const QString& folder, const QString& channel_name) {
    using namespace std::chrono;
    // Two recordings started within one microsecond, or a file left by an
    // earlier run with the same stamp, must not share a file: the stamp moves
    // on by a microsecond until it names nothing.
    static std::mutex mutex;
    static system_clock::time_point last_used{};
    const std::scoped_lock lock(mutex);
    system_clock::time_point when = system_clock::now();
    if (when <= last_used) when = last_used + microseconds(1);
    QString path;
    for (;;) {
        path = QDir(folder).filePath(record_file_name(channel_name, when));
        if (!QFileInfo::exists(path)) break;
        when += microseconds(1);
    }
    last_used = when;
    return path;
}

}  // namespace playback
