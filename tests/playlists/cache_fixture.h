// Files with chosen ages in a temporary folder, for the cache prune tests.
#pragma once

#include "core/clock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtTest>

namespace fixture {

// Writes `size` bytes to dir/name and sets its modification time `age_secs`
// before the clock's now (negative: in the future).
inline QString make_file(const QString& dir, const QString& name, double age_secs, qint64 size = 10) {
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write(QByteArray(size, 'x'));
    f.close();
    // Set the time on a fresh handle: closing after a write would stamp "now".
    if (!f.open(QIODevice::ReadWrite)) qFatal("cannot reopen %s", qPrintable(path));
    const qint64 when = core::clock().now_ms() - static_cast<qint64>(age_secs * 1000.0);
    if (!f.setFileTime(QDateTime::fromMSecsSinceEpoch(when), QFileDevice::FileModificationTime))
        qFatal("cannot set time of %s", qPrintable(path));
    f.close();
    return path;
}

inline QStringList names(const QString& dir) {
    QStringList out = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    out.sort();
    return out;
}

}  // namespace fixture
