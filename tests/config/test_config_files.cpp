// The settings files against what happens to them outside a clean save: a
// player killed in the middle of one, a full disk, a damaged or linked
// settings file, a lock or temporary files left by a dead player.
#include "config_test_util.h"

#include "support/prompt_recorder.h"

#include "config/settings_file.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace testutil;
using config::ConfigStore;
using config::SaveOutcome;

namespace {

const QString PEER = QStringLiteral(CONFIG_PEER);

int mode_of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

Json parsed(const QByteArray& bytes) {
    auto value = config::parse_json_text(bytes);
    return value.value ? *value.value : Json();
}

void age(const QString& path, int seconds) {
    const struct timeval then[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    QVERIFY(::utimes(QFile::encodeName(path).constData(), then) == 0);
}

// A disk with `room` bytes left: a write stops there with ENOSPC, as a real
// one does, after putting down what fitted.
struct SmallDisk {
    std::shared_ptr<qint64> room = std::make_shared<qint64>(0);

    platform::DataWriteOp op() const {
        return [room = room](QFileDevice& out, QByteArrayView data) -> platform::OsResult {
            const qint64 n = std::min<qint64>(*room, data.size());
            out.write(data.constData(), n);
            *room -= n;
            if (n < data.size())
                return std::unexpected(platform::OsError{QStringLiteral("No space left on device: ") + out.fileName(), ENOSPC, 0});
            return {};
        };
    }
};

std::unique_ptr<ConfigStore> store_on(const QString& dir, const SmallDisk& disk, config::ConfigHost* host = nullptr) {
    config::StoreOptions options;
    options.secrets = std::make_shared<config::MemorySecretStore>();
    options.watch = false;
    options.host = host;
    options.write_data = disk.op();
    return std::make_unique<ConfigStore>(dir, options);
}

}  // namespace

class ConfigFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString dir_;

    QString in_dir(const QString& name) const { return QDir(dir_).filePath(name); }

private Q_SLOTS:
    void init() {
        tmp_ = std::make_unique<QTemporaryDir>();
        dir_ = tmp_->filePath(QStringLiteral("Tavrin"));
    }

    // ---- a player killed while it saves ----

    void killed_saves_leave_whole_files() {
        const QString json = in_dir(QStringLiteral("config.json"));
        const QString bak = in_dir(QStringLiteral("config.bak"));
        int with_backup = 0;
        for (int run = 0; run < 40; ++run) {
            QProcess peer;
            peer.start(PEER, {QStringLiteral("churn"), dir_, QStringLiteral("400000")});
            QVERIFY(peer.waitForStarted(10000));
            QVERIFY2(peer.waitForReadyRead(20000), "the player never saved");
            QThread::msleep(QRandomGenerator::global()->bounded(60));
            ::kill(pid_t(peer.processId()), SIGKILL);
            QVERIFY(peer.waitForFinished(10000));

            const Json now = file_json(dir_);
            QVERIFY2(now.is_object() && now.contains("n"), qPrintable(QStringLiteral("config.json after kill %1").arg(run)));
            if (QFile::exists(bak)) {
                ++with_backup;
                const Json backup = parsed(file_bytes(bak));
                QVERIFY2(backup.is_object() && backup.contains("blob"),
                         qPrintable(QStringLiteral("config.bak after kill %1: %2 bytes").arg(run).arg(QFileInfo(bak).size())));
            }
        }
        QVERIFY(with_backup > 0);

        // The next start clears what the killed saves left behind.
        LogCapture log;
        auto store = make_store(dir_, {}, nullptr, false);
        QVERIFY(files_matching(dir_, QStringLiteral("config.tmp.*")).isEmpty());
        QVERIFY(store->config.contains("blob"));
    }

    void temporary_file_of_a_running_save_stays_until_its_player_dies() {
        const QString ready = tmp_->filePath(QStringLiteral("ready"));
        QProcess peer;
        peer.start(PEER, {QStringLiteral("stall"), dir_, ready});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 20000);
        const QStringList in_use = files_matching(dir_, QStringLiteral("config.tmp.*"));
        QCOMPARE(in_use.size(), qsizetype(1));

        // Another player starting meanwhile leaves it alone.
        LogCapture log;
        make_store(dir_, {}, nullptr, false);
        QCOMPARE(files_matching(dir_, QStringLiteral("config.tmp.*")), in_use);

        ::kill(pid_t(peer.processId()), SIGKILL);
        QVERIFY(peer.waitForFinished(10000));
        make_store(dir_, {}, nullptr, false);
        QVERIFY(files_matching(dir_, QStringLiteral("config.tmp.*")).isEmpty());
        QVERIFY(log.has(QStringLiteral("[Config] Removed temporary files left by a player that stopped while saving: ") +
                        in_use.front()));
    }

    // ---- files that are no settings file ----

    // A link to an endless device was read until memory ran out, a FIFO
    // blocked the start for ever. Neither is read, neither is replaced, and
    // the user hears why.
    void special_and_huge_files_are_not_read_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to /dev/zero") << "zero" << "It is not a regular file";
        QTest::newRow("fifo") << "fifo" << "It is not a regular file";
        QTest::newRow("folder") << "folder" << "It is not a regular file";
        QTest::newRow("65 MiB file") << "huge" << "It is larger than 64 MiB";
        QTest::newRow("link to nothing") << "dangling" << "It is a link to /nonexistent/config.json, which does not exist";
    }
    void special_and_huge_files_are_not_read() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QVERIFY(QDir().mkpath(dir_));
        const QString json = in_dir(QStringLiteral("config.json"));
        const QByteArray native = QFile::encodeName(json);
        if (kind == u"zero") QVERIFY(::symlink("/dev/zero", native.constData()) == 0);
        if (kind == u"dangling") QVERIFY(::symlink("/nonexistent/config.json", native.constData()) == 0);
        if (kind == u"fifo") QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        if (kind == u"folder") QVERIFY(QDir().mkpath(json));
        if (kind == u"huge") {
            // Sparse: the size is there without the disk space. Valid JSON
            // up front, so only its size can refuse it.
            write_settings(dir_, QByteArray("{\"volume\": 5}"));
            QVERIFY(::truncate(native.constData(), config::MAX_SETTINGS_FILE_BYTES + 1) == 0);
        }
        struct stat before {};
        QVERIFY(::lstat(native.constData(), &before) == 0);

        LogCapture log;
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, nullptr, false);
        QVERIFY(!store->config.contains("volume"));
        QVERIFY(store->startup_notice());
        QVERIFY2(store->startup_notice()->text.contains(reason), qPrintable(store->startup_notice()->text));
        QVERIFY2(store->startup_notice()->text.contains(QStringLiteral("stays in place and is not overwritten")),
                 qPrintable(store->startup_notice()->text));

        // A save does not put a file in its place, and the user hears of the
        // file once: the box at start, no second box for the same cause.
        store->show_startup_notice();
        QCOMPARE(prompts.count(QStringLiteral("warning")), 1);
        store->_update_config_value("volume", 40);
        QCOMPARE(store->save_config(), SaveOutcome::Failed);
        QCOMPARE(prompts.count(QStringLiteral("warning")), 1);
        struct stat after {};
        QVERIFY(::lstat(native.constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QVERIFY(files_matching(dir_, QStringLiteral("config.json.broken-*")).isEmpty());
        QVERIFY(store->_config_dirty_keys.contains("volume"));
    }

    // ---- a full disk ----

    void full_disk_keeps_both_files_whole_data() {
        QTest::addColumn<int>("room");  // bytes the disk takes; -1: the size of the backup
        QTest::newRow("no room at all") << 0;
        QTest::newRow("room for half the backup") << -2;
        QTest::newRow("room for the backup only") << -1;
    }
    void full_disk_keeps_both_files_whole() {
        QFETCH(int, room);
        SmallDisk disk;
        *disk.room = 1 << 20;
        auto store = store_on(dir_, disk);
        store->_update_config_value("blob", std::string(5000, 'x'));
        store->_update_config_value("n", 1);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        store->_update_config_value("n", 2);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        const QByteArray json_before = file_bytes(in_dir(QStringLiteral("config.json")));
        const QByteArray bak_before = file_bytes(in_dir(QStringLiteral("config.bak")));
        QCOMPARE(parsed(bak_before)["n"], Json(1));

        *disk.room = room == -1 ? json_before.size() : room == -2 ? json_before.size() / 2 : room;
        support::PromptRecorder prompts;
        LogCapture log;
        store->_update_config_value("n", 3);
        QCOMPARE(store->save_config(), SaveOutcome::Failed);
        QCOMPARE(file_bytes(in_dir(QStringLiteral("config.json"))), json_before);
        // The backup is the one before or the file as it is now, never a piece.
        const QByteArray bak_after = file_bytes(in_dir(QStringLiteral("config.bak")));
        QVERIFY2(bak_after == bak_before || bak_after == json_before, qPrintable(QString::number(bak_after.size())));
        QCOMPARE(bak_after == json_before, room == -1);
        QCOMPARE(mode_of(in_dir(QStringLiteral("config.bak"))), 0600);
        QCOMPARE(files_matching(dir_, QStringLiteral("config.*")),
                 (QStringList{QStringLiteral("config.bak"), QStringLiteral("config.json")}));
        QVERIFY(store->_config_dirty_keys.contains("n"));
        QVERIFY(log.has(QStringLiteral("Failed to save config: No space left on device")));

        *disk.room = 1 << 20;
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QCOMPARE(file_json(dir_)["n"], Json(3));
    }

    // A real full disk: a tiny tmpfs (mounting one needs root; elsewhere the
    // test is skipped). The box names the system's error, whether the lock
    // or the new file ran out of room.
    void full_disk_is_named_data() {
        QTest::addColumn<bool>("room_for_the_lock");
        QTest::newRow("no room for the lock") << false;
        QTest::newRow("room for the lock only") << true;
    }
    void full_disk_is_named() {
        QFETCH(bool, room_for_the_lock);
        QVERIFY(QDir().mkpath(dir_));
        const QByteArray mount_point = QFile::encodeName(dir_);
        if (::mount("tmpfs", mount_point.constData(), "tmpfs", 0, "size=256k,mode=0700") != 0)
            QSKIP("mounting a tmpfs needs root");
        struct Unmount {
            QByteArray at;
            ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
        } unmount{mount_point};

        auto store = make_store(dir_, {}, nullptr, false);
        store->_update_config_value("blob", std::string(40000, 'x'));
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        const QByteArray before = file_bytes(in_dir(QStringLiteral("config.json")));

        // Fill the disk to the last byte, then give back one page if asked.
        const QByteArray filler = QFile::encodeName(tmp_->filePath(QStringLiteral("Tavrin/filler")));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        const QByteArray page(4096, 'f');
        qint64 written = 0;
        for (ssize_t n; (n = ::write(fd, page.constData(), size_t(page.size()))) > 0;) written += n;
        QCOMPARE(errno, ENOSPC);
        if (room_for_the_lock) QVERIFY(::ftruncate(fd, written - 4096) == 0);
        ::close(fd);

        support::PromptRecorder prompts;
        store->_update_config_value("n", 1);
        QCOMPARE(store->save_config(), SaveOutcome::Failed);
        QString box;
        for (const auto& call : prompts.calls)
            if (call.kind == u"warning") box = call.text;
        QVERIFY2(box.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(box));
        QVERIFY2(!box.contains(QStringLiteral("Unknown error")), qPrintable(box));
        QCOMPARE(file_bytes(in_dir(QStringLiteral("config.json"))), before);
        QVERIFY(store->_config_dirty_keys.contains("n"));
    }

    void full_disk_never_piles_up_copies_of_a_damaged_file() {
        const QByteArray damaged = "{\"favorites\": [1, 2], \"theme\": \"da";
        write_settings(dir_, damaged);
        SmallDisk disk;  // full from the start
        support::PromptRecorder prompts;
        LogCapture log;
        auto store = store_on(dir_, disk);
        QVERIFY(store->startup_notice());
        QVERIFY2(store->startup_notice()->text.contains(QStringLiteral("could not be copied aside")),
                 qPrintable(store->startup_notice()->text));
        for (int attempt = 0; attempt < 3; ++attempt) {
            store->_update_config_value("volume", attempt);
            QCOMPARE(store->save_config(), SaveOutcome::Failed);
        }
        // Nothing replaced, nothing half-written left behind.
        QCOMPARE(file_bytes(in_dir(QStringLiteral("config.json"))), damaged);
        QCOMPARE(files_matching(dir_, QStringLiteral("config.*")), QStringList{QStringLiteral("config.json")});

        *disk.room = 1 << 20;
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        const QStringList aside = files_matching(dir_, QStringLiteral("config.json.broken-*"));
        QCOMPARE(aside.size(), qsizetype(1));
        QCOMPARE(file_bytes(in_dir(aside.front())), damaged);
        QCOMPARE(file_json(dir_), J(R"({"favorites": [1, 2], "volume": 2})"));
    }

    // ---- a damaged settings file ----

    void damaged_file_is_kept_aside_and_told_once_at_start_data() {
        QTest::addColumn<QByteArray>("content");  // "<none>": no file
        QTest::addColumn<bool>("told");
        QTest::addColumn<bool>("kept");
        QTest::newRow("truncated") << QByteArray("{\"theme\": \"dark\", \"favorites\": [{\"url\": \"h") << true << true;
        QTest::newRow("not settings") << QByteArray("[\"theme\", \"dark\"]") << true << true;
        QTest::newRow("not utf-8") << QByteArray("{\"name\": \"\xC3\x28\"}") << true << true;
        QTest::newRow("empty") << QByteArray("") << true << false;
        QTest::newRow("healthy") << QByteArray("{\"theme\": \"dark\"}") << false << false;
        QTest::newRow("no file") << QByteArray("<none>") << false << false;
    }
    void damaged_file_is_kept_aside_and_told_once_at_start() {
        QFETCH(QByteArray, content);
        QFETCH(bool, told);
        QFETCH(bool, kept);
        if (content != "<none>") write_settings(dir_, content);
        FakeHost host;
        support::PromptRecorder prompts;
        LogCapture log;
        auto store = make_store(dir_, {}, &host, false);

        // Kept aside before anything could overwrite it.
        const QStringList aside = files_matching(dir_, QStringLiteral("config.json.broken-*"));
        QCOMPARE(aside.size(), qsizetype(kept ? 1 : 0));
        if (kept) {
            QCOMPARE(file_bytes(in_dir(aside.front())), content);
            QCOMPARE(mode_of(in_dir(aside.front())), 0600);
        }
        QCOMPARE(bool(store->startup_notice()), told);
        QVERIFY(prompts.calls.isEmpty());  // not while the window is being built

        store->schedule_startup_action();
        if (!told) {
            QTest::qWait(ConfigStore::STARTUP_ACTION_DELAY_MS + 100);
            QCOMPARE(prompts.count(QStringLiteral("warning")), 0);
            return;
        }
        QTRY_COMPARE(prompts.count(QStringLiteral("warning")), 1);
        const support::PromptCall shown = prompts.calls.front();
        QCOMPARE(shown.title, QStringLiteral("Settings Could Not Be Read"));
        QVERIFY2(shown.text.startsWith(QStringLiteral("The settings file could not be read:\n") +
                                       in_dir(QStringLiteral("config.json")) + QStringLiteral("\n\nReason: ")),
                 qPrintable(shown.text));
        QCOMPARE(shown.text.contains(QStringLiteral("The damaged file was kept as:\n") + in_dir(aside.value(0))), kept);
        QVERIFY(shown.text.endsWith(
            QStringLiteral("The player started with the settings it could recover and default values for the rest.")));
        store->show_startup_notice();
        QCOMPARE(prompts.count(QStringLiteral("warning")), 1);

        // Another player starting on the same file keeps no second copy, and
        // neither does the save that finally replaces it.
        auto other = make_store(dir_, {}, nullptr, false);
        other->_update_config_value("volume", 5);
        QCOMPARE(other->save_config(), SaveOutcome::Saved);
        QCOMPARE(files_matching(dir_, QStringLiteral("config.json.broken-*")), aside);
    }

    void damaged_file_does_not_replace_the_last_good_backup() {
        auto store = make_store(dir_, {}, nullptr, false);
        store->_update_config_value("theme", "dark", true);
        store->_update_config_value("volume", 40, true);
        const QByteArray good = file_bytes(in_dir(QStringLiteral("config.bak")));
        QCOMPARE(parsed(good), J(R"({"theme": "dark"})"));

        write_settings(dir_, QByteArray("{\"theme\": \"da"));
        store->_update_config_value("volume", 41, true);
        QCOMPARE(file_bytes(in_dir(QStringLiteral("config.bak"))), good);
        QCOMPARE(files_matching(dir_, QStringLiteral("config.json.broken-*")).size(), qsizetype(1));
    }

    // ---- a settings file that is a link ----

    void linked_settings_file_stays_a_link() {
        const QString dotfiles = tmp_->filePath(QStringLiteral("dotfiles"));
        QDir().mkpath(dotfiles);
        QDir().mkpath(dir_);
        const QString target = QDir(dotfiles).filePath(QStringLiteral("tavrin.json"));
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"a\": 1}");
        }
        const QString link = in_dir(QStringLiteral("config.json"));
        QVERIFY(::symlink("../dotfiles/tavrin.json", QFile::encodeName(link).constData()) == 0);

        auto store = make_store(dir_);
        QCOMPARE(store->config, J(R"({"a": 1})"));
        store->_update_config_value("b", 2);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(parsed(file_bytes(target)), J(R"({"a": 1, "b": 2})"));
        QCOMPARE(mode_of(target), 0600);
        QVERIFY(!QFileInfo(in_dir(QStringLiteral("config.bak"))).isSymLink());
        QCOMPARE(parsed(file_bytes(in_dir(QStringLiteral("config.bak")))), J(R"({"a": 1})"));
        QVERIFY(files_matching(dir_, QStringLiteral("config.tmp.*")).isEmpty());
        QCOMPARE(QDir(dotfiles).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tavrin.json")});

        // Another player's save through the link still reaches this one.
        auto other = make_store(dir_, {}, nullptr, false);
        other->_update_config_value("c", 3, true);
        QTRY_COMPARE_WITH_TIMEOUT(store->config.value("c", Json()), Json(3), 5000);
    }

    // ---- a lock left by a dead player ----

    void lock_without_an_owner_is_taken_at_once_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("held");  // a living player holds it (between making and naming it)
        QTest::addColumn<int>("outcome");
        QTest::newRow("empty, its maker killed") << QByteArray() << false << int(SaveOutcome::Saved);
        QTest::newRow("unreadable, its maker killed") << QByteArray("\x01\x02garbage") << false << int(SaveOutcome::Saved);
        QTest::newRow("empty, its maker alive") << QByteArray() << true << int(SaveOutcome::LockBusy);
    }
    void lock_without_an_owner_is_taken_at_once() {
        QFETCH(QByteArray, content);
        QFETCH(bool, held);
        QFETCH(int, outcome);
        QDir().mkpath(dir_);
        const QString lock_path = in_dir(QStringLiteral("config.lock"));
        {
            QFile f(lock_path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        age(lock_path, 5);  // far younger than the 15 s after which any lock counts as stale
        const int fd = ::open(QFile::encodeName(lock_path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        if (held) QVERIFY(::flock(fd, LOCK_EX | LOCK_NB) == 0);

        auto store = make_store(dir_, {}, nullptr, false);
        store->_update_config_value("k", 1);
        QCOMPARE(int(store->save_config()), outcome);
        ::close(fd);
        if (outcome == int(SaveOutcome::Saved)) {
            QCOMPARE(file_json(dir_), J(R"({"k": 1})"));
            QVERIFY(!QFile::exists(lock_path));
        } else {
            QVERIFY(store->_config_dirty_keys.contains("k"));
            QVERIFY(QFile::exists(lock_path));
        }
    }
};

QTEST_MAIN(ConfigFilesTest)
#include "test_config_files.moc"
