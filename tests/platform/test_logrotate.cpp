// Pruning of old standard-error logs: the name pattern, the age limit at its
// exact edge, the running process's own log, links and folders.
#include "platform/logrotate.h"

#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

using namespace platform;

namespace {

constexpr double kNow = 1800000000.0;
constexpr double kCutoff = kNow - 7 * 86400.0;
constexpr qint64 kOwnPid = 4242;

void touch(const QString& path, double mtime) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("log line\n");
    f.close();
    utimbuf times{static_cast<time_t>(mtime), static_cast<time_t>(mtime)};
    QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
}

RotateOptions at_now(const QString& folder) {
    RotateOptions options;
    options.folder = folder;
    options.now = kNow;
    options.own_pid = kOwnPid;
    return options;
}

}  // namespace

class LogrotateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void one_entry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");  // "file", "link" (to an old file), "folder"
        QTest::addColumn<double>("offset");  // modification time relative to the cut-off
        QTest::addColumn<bool>("deleted");
        const double old = -365 * 86400.0;
        QTest::newRow("one second too old") << "QuarvoPlayer-stderr-101.log" << "file" << -1.0 << true;
        QTest::newRow("at the cut-off") << "QuarvoPlayer-stderr-100.log" << "file" << 0.0 << false;
        QTest::newRow("recent") << "QuarvoPlayer-stderr-99.log" << "file" << 3600.0 << false;
        QTest::newRow("own log a year old") << "QuarvoPlayer-stderr-4242.log" << "file" << old << false;
        QTest::newRow("own log leading zeros") << "QuarvoPlayer-stderr-0004242.log" << "file" << old << false;
        QTest::newRow("other id leading zeros") << "QuarvoPlayer-stderr-0042.log" << "file" << old << true;
        QTest::newRow("other case") << "quarvoplayer-stderr-102.log" << "file" << old << false;
        QTest::newRow("other case suffix") << "QuarvoPlayer-stderr-102.LOG" << "file" << old << false;
        QTest::newRow("no id") << "QuarvoPlayer-stderr-.log" << "file" << old << false;
        QTest::newRow("not decimal") << "QuarvoPlayer-stderr-12a.log" << "file" << old << false;
        QTest::newRow("other digits") << QStringLiteral("QuarvoPlayer-stderr-\u0661\u0662.log") << "file" << old << false;
        QTest::newRow("extra suffix") << "QuarvoPlayer-stderr-103.log.1" << "file" << old << false;
        QTest::newRow("prefix") << "xQuarvoPlayer-stderr-104.log" << "file" << old << false;
        QTest::newRow("link to old file") << "QuarvoPlayer-stderr-105.log" << "link" << old << false;
        QTest::newRow("folder") << "QuarvoPlayer-stderr-106.log" << "folder" << old << false;
    }
    void one_entry() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(double, offset);
        QFETCH(bool, deleted);
        QTemporaryDir dir;
        const QString logs = dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(logs));
        const QString path = logs + QLatin1Char('/') + name;
        const QString target = dir.filePath(QStringLiteral("target.log"));
        if (kind == QLatin1String("file")) {
            touch(path, kCutoff + offset);
        } else if (kind == QLatin1String("link")) {
            touch(target, kCutoff + offset);
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(QDir().mkpath(path));
            utimbuf times{static_cast<time_t>(kCutoff + offset), static_cast<time_t>(kCutoff + offset)};
            QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
        }

        QCOMPARE(rotate_stderr_logs(at_now(logs)), deleted ? 1 : 0);
        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !deleted);
        if (kind == QLatin1String("link")) QVERIFY(QFileInfo::exists(target));
    }

    void several_and_zero_age() {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("QuarvoPlayer-stderr-1.log")), kNow - 10);
        touch(dir.filePath(QStringLiteral("QuarvoPlayer-stderr-2.log")), kNow - 86400);
        touch(dir.filePath(QStringLiteral("QuarvoPlayer-stderr-3.log")), kNow);  // not before now
        touch(dir.filePath(QStringLiteral("QuarvoPlayer-stderr-4242.log")), kNow - 10);
        touch(dir.filePath(QStringLiteral("notes.txt")), kNow - 86400 * 30);
        RotateOptions options = at_now(dir.path());
        QCOMPARE(rotate_stderr_logs(options), 0);  // a week: all too young
        options.max_age_days = 0;
        QCOMPARE(rotate_stderr_logs(options), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"QuarvoPlayer-stderr-3.log", "QuarvoPlayer-stderr-4242.log", "notes.txt"}));
    }

    void missing_folder() {
        QTemporaryDir dir;
        QCOMPARE(rotate_stderr_logs(at_now(dir.filePath(QStringLiteral("gone")))), 0);
    }

    void defaults_use_the_temporary_folder() {
        QCOMPARE(stderr_log_folder(), QDir::tempPath());
        // The running process's own log survives a default run whatever its age.
        const QString own = QDir::temp().filePath(
            QStringLiteral("QuarvoPlayer-stderr-%1.log").arg(QCoreApplication::applicationPid()));
        touch(own, 1000.0);
        rotate_stderr_logs();
        QVERIFY(QFileInfo::exists(own));
        QFile::remove(own);
    }
};

QTEST_GUILESS_MAIN(LogrotateTest)
#include "test_logrotate.moc"
