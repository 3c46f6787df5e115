#include "platform/logrotate.h"

#include "core/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {

QString stderr_log_folder() { return QDir::tempPath(); }

int rotate_stderr_logs(const RotateOptions& options) {
    const QString folder = options.folder.isEmpty() ? stderr_log_folder() : options.folder;
    const double now = options.now ? *options.now : core::clock().now_secs();
    const qint64 own_pid = options.own_pid ? *options.own_pid : QCoreApplication::applicationPid();
    const double max_age_days = options.max_age_days ? *options.max_age_days : STDERR_LOG_MAX_AGE_DAYS;
    const double cutoff = now - max_age_days * 86400.0;

    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) return 0;
    // The whole listing first, so deleting never disturbs it.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Unsorted);
    static const QRegularExpression pattern{QString(STDERR_LOG_RE)};
    int removed = 0;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch()) continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        if (ok && pid == own_pid) continue;  // leading zeros compare by value

        QFileInfo info(dir.filePath(name));
        info.setCaching(false);
        if (info.isSymLink() || !info.isFile()) continue;
        const QDateTime modified = info.fileTime(QFileDevice::FileModificationTime);
        if (!modified.isValid()) continue;
        if (static_cast<double>(modified.toMSecsSinceEpoch()) / 1000.0 >= cutoff) continue;
        if (QFile::remove(info.filePath())) ++removed;
    }
    return removed;
}

}  // namespace platform
