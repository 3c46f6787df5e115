// save_config: lock, re-read, merge the dirty keys, write beside, back up,
// replace, adopt. See config_store.h for the threading rules.
#include "config/config_host.h"
#include "config/diag.h"
#include "config/json_text.h"
#include "config/keys.h"
#include "config/list_merge.h"
#include "config/secrets.h"
#include "config/sources.h"
#include "config/stream_addresses.h"
#include "config/store_internal.h"
#include "core/clock.h"
#include "core/pool.h"
#include "core/prompt.h"
#include "platform/fsutil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace config {


namespace {
// The user hears once per process that secrets cannot be kept, however many
// stores or saves run into it.
std::atomic<bool> secret_notice_shown{false};
}  // namespace

void _reset_secret_notice_for_tests() { secret_notice_shown = false; }

// ---- the lock file ------------------------------------------------------------

namespace {

// A lock file that names no owner (a player was killed between creating it
// and writing its identity into it) and that no living player holds: Qt would
// take it for a live lock until it is 15 s old, and every save meanwhile waits
// and gives up. Qt's lock file holds an flock on the file from the moment it is
// created, so a lock nobody holds has no owner left. A file named by its owner
// is left to Qt, which asks whether that process still runs.
bool remove_ownerless_lock([[maybe_unused]] const QString& path, [[maybe_unused]] int grace_ms) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat held {};
    bool ownerless = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode);
    if (ownerless) {
        char head[64];
        ssize_t n;
        do n = ::read(fd, head, sizeof head - 1);
        while (n < 0 && errno == EINTR);
        // The owner's process id on the first line: Qt's own business then.
        bool named = false;
        if (n > 0) {
            head[n] = '\0';
            char* end = nullptr;
            named = std::strtol(head, &end, 10) > 0 && end != head && (*end == '\n' || *end == '\0');
        }
        struct timespec clock_now {};
        ::clock_gettime(CLOCK_REALTIME, &clock_now);
        const qint64 age_ms = (qint64(clock_now.tv_sec) - qint64(held.st_mtim.tv_sec)) * 1000 +
                              (qint64(clock_now.tv_nsec) - qint64(held.st_mtim.tv_nsec)) / 1000000;
        ownerless = !named && age_ms >= grace_ms && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    struct stat now {};
    const bool removed = ownerless && ::lstat(native.constData(), &now) == 0 && now.st_dev == held.st_dev &&
                         now.st_ino == held.st_ino && ::unlink(native.constData()) == 0;
    ::close(fd);
    return removed;
#else
    return false;
#endif
}

// QLockFile tells only that it could not make its file. What the user can act
// on is the system's reason (a full disk, a read-only folder, no permission),
// so the same creation is tried by hand, written and flushed to disk as the
// lock's owner line would be.
QString lock_failure_reason([[maybe_unused]] const QString& lock_path) {
#ifdef Q_OS_UNIX
    const QByteArray probe = QFile::encodeName(lock_path + QStringLiteral(".probe.%1").arg(::getpid()));
    int err = 0;
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        err = errno;
    } else {
        const char line[] = "0\nprobe\n";
        if (::write(fd, line, sizeof line - 1) < 0 || ::fsync(fd) != 0) err = errno;
        ::close(fd);
        ::unlink(probe.constData());
    }
    if (err == 0) {
        // The probe fit where the lock did not: a disk filling up right now.
        struct statvfs room {};
        if (::statvfs(QFile::encodeName(QFileInfo(lock_path).absolutePath()).constData(), &room) == 0 &&
            room.f_bavail == 0)
            err = ENOSPC;
    }
    if (err != 0) return QString::fromLocal8Bit(std::strerror(err));
#endif
    return {};
}

}  // namespace

// ---- the save ----------------------------------------------------------------

SaveOutcome ConfigStore::save_config(bool full_replace) {
    return save_with(full_replace, CONFIG_LOCK_WAIT_MS, true);
}

SaveOutcome ConfigStore::_flush_config_for_exit() {
    if (_config_save_timer && _config_save_timer->thread() == QThread::currentThread()) _config_save_timer->stop();
    // A live holder keeps the lock for milliseconds; one that hangs is taken
    // over once its lock goes stale, so waiting that long always ends.
    QDeadlineTimer deadline(CONFIG_LOCK_STALE_MS + CONFIG_LOCK_WAIT_MS);
    for (;;) {
        const SaveOutcome outcome = save_with(false, CONFIG_LOCK_WAIT_MS, false);
        if (outcome != SaveOutcome::LockBusy) return outcome;
        if (deadline.hasExpired()) {
            log(QStringLiteral("[Config] Final save gave up: the settings file stayed locked by another player"));
            return outcome;
        }
    }
}

SaveOutcome ConfigStore::save_with(bool full_replace, int lock_wait_ms, bool retry_when_busy) {
    Q_ASSERT_X(!QCoreApplication::instance() || on_gui_thread(), "ConfigStore", "settings are saved on the GUI thread only");
    // A save asked for now comes after the one already writing.
    finish_background_save();
    // A credential-store wait inside a save may run a nested event loop in
    // which the debounce fires: that save waits for this one to end.
    if (_config_saving) {
        if (retry_when_busy) schedule_lock_retry();
        return SaveOutcome::LockBusy;
    }
    if (!full_replace) {
        if (_config_dirty_keys.empty()) return SaveOutcome::NothingToDo;
    }
    const SaveJob job = make_save_job(full_replace, lock_wait_ms);
    _config_saving = true;
    SaveDone done = perform_save(job);
    return apply_save(job, done, retry_when_busy);
}

void ConfigStore::_save_in_background() {
    Q_ASSERT_X(!QCoreApplication::instance() || on_gui_thread(), "ConfigStore", "settings are saved on the GUI thread only");
    if (_config_save_timer && _config_save_timer->thread() == QThread::currentThread()) _config_save_timer->stop();
    if (_config_saving) {
        // The save under way holds the keys as they were; the newer ones
        // follow it.
        schedule_lock_retry();
        return;
    }
    if (!QCoreApplication::instance()) {
        save_config();
        return;
    }
    if (_config_dirty_keys.empty()) return;
    auto state = std::make_shared<BackgroundSave>();
    state->job = make_save_job(false, CONFIG_LOCK_WAIT_MS);
    _config_saving = true;
    _background = state;
    // Made here, so the pool thread only moves the guard and never copies it.
    auto take_in = [guard = QPointer<ConfigStore>(this), state] {
        if (guard && guard->_background == state) guard->finish_background_save(true);
    };
    core::job_pool().start([state, take_in = std::move(take_in)]() mutable {
        SaveDone done = perform_save(state->job);
        {
            std::lock_guard lock(state->mutex);
            state->done = std::move(done);
        }
        state->ended.notify_all();
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(take_in), Qt::QueuedConnection);
    });
}

void ConfigStore::finish_background_save(bool arrived) {
    if (!_background) return;
    const std::shared_ptr<BackgroundSave> state = std::exchange(_background, nullptr);
    // A save that came back on its own frees its lock where it was written:
    // removing a file waits for the disk (tens of milliseconds where the
    // disk discards freed blocks at once), and the window would stand still
    // for it. One waited for here frees it at once, as a save made here does.
    apply_save(state->job, state->wait(), true, arrived);
}

void ConfigStore::schedule_lock_retry() {
    // A pending debounce saves these keys too; otherwise try again soon, the
    // other player holds the lock for a moment only.
    if (_config_save_timer && _config_save_timer->thread() == QThread::currentThread()) {
        if (!_config_save_timer->isActive()) _config_save_timer->start(CONFIG_LOCK_RETRY_MS);
        return;
    }
    _schedule_config_save();
}

platform::AtomicWriteOptions ConfigStore::private_write(const QString& config_path,
                                                        const platform::DataWriteOp& write_data) {
    platform::AtomicWriteOptions options;
    options.private_file = true;
    // Every temporary file of the store has this name, so a start-up can
    // recognise the ones a killed player left.
    options.temp_prefix = QFileInfo(config_path).dir().filePath(QStringLiteral("config.tmp."));
    options.write_data = write_data;
    return options;
}

platform::AtomicWriteOptions ConfigStore::private_write() const { return private_write(config_path, _write_data); }

ConfigStore::SaveJob ConfigStore::make_save_job(bool full_replace, int lock_wait_ms) {
    SaveJob job;
    job.full_replace = full_replace;
    job.lock_wait_ms = lock_wait_ms;
    job.config_dir = config_dir;
    job.config_path = config_path;
    job.lock_path = _config_lock_path;
    job.memory = config.is_object() ? config : Json::object();
    job.dirty = _config_dirty_keys;
    job.seq = _write_seq;
    if (!full_replace)
        for (const auto& key : job.dirty)
            if (shared_list(key)) job.list_base[key] = _list_base[key];
    job.session = session_secrets();
    job.keep_secrets = _secrets;
    job.secrets = _remembered;
    job.remembered_for = _remembered_for;
    job.write_options = private_write();
    return job;
}

ConfigStore::SaveDone ConfigStore::perform_save(const SaveJob& job) {
    SaveDone done;
    done.remembered_for = job.remembered_for;
    auto fail = [&](const QString& reason) {
        done.failure = reason;
        log(QStringLiteral("Failed to save config: ") + reason);
        done.outcome = SaveOutcome::Failed;
        return std::move(done);
    };

    if (!QDir().mkpath(job.config_dir))
        return fail(QStringLiteral("Could not create the folder '%1'").arg(job.config_dir));

    if (remove_ownerless_lock(job.lock_path, CONFIG_LOCK_CREATE_GRACE_MS))
        log(QStringLiteral("[Config] Removed a lock file left by a player that died while making it"));
    done.lock = std::make_unique<QLockFile>(job.lock_path);
    QLockFile& lock_file = *done.lock;
    lock_file.setStaleLockTime(CONFIG_LOCK_STALE_MS);
    if (!lock_file.tryLock(job.lock_wait_ms)) {
        const bool busy = lock_file.error() == QLockFile::LockFailedError;
        done.lock.reset();
        if (busy) {
            // Merging without the lock could drop another player's keys; keep
            // ours dirty and come back later.
            log(QStringLiteral("[Config] Could not acquire lock in time; keeping changes and retrying"));
            done.outcome = SaveOutcome::LockBusy;
            return done;
        }
        log(QStringLiteral("[Config] Lock unavailable (cannot create '%1'); not saving").arg(job.lock_path));
        const QString reason = lock_failure_reason(job.lock_path);
        return fail(QStringLiteral("Could not create the lock file '%1'").arg(job.lock_path) +
                    (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    }

    const QFileInfo info(job.config_path);
    const QString backup_path = info.dir().filePath(info.completeBaseName() + QStringLiteral(".bak"));

    // Base: the file as other players left it.
    const QDateTime disk_modified = info.exists() ? QFileInfo(job.config_path).lastModified() : QDateTime();
    FileRead disk = read_file(job.config_path, *job.secrets, done.remembered_for, &job.session);
    if (disk.status == FileStatus::Unreadable)
        log(QStringLiteral("Failed to read config file, using defaults: ") + disk.error);
    if (disk.secrets.store_error) {
        log(QStringLiteral("[Config] Credential store unavailable: ") + *disk.secrets.store_error);
        if (disk.secrets.secrets_missing) done.store_problem = *disk.secrets.store_error;
    }
    const bool broken = disk.status == FileStatus::Unreadable || disk.status == FileStatus::NotObject;

    const Json& memory = job.memory;
    const std::set<std::string>& dirty = job.dirty;
    Json result;
    if (job.full_replace) {
        result = memory;
    } else {
        // An unreadable file gives no base: this player's settings are written whole.
        result = disk.status == FileStatus::Ok ? disk.object : broken ? memory : Json::object();
        // New keys join the file in the order this player holds them. A shared
        // list takes only this player's changes onto the file's list, so those
        // another player saved meanwhile stay.
        for (auto it = memory.begin(); it != memory.end(); ++it) {
            if (!dirty.contains(it.key())) continue;
            const SharedList* list = disk.status == FileStatus::Ok ? shared_list(it.key()) : nullptr;
            const auto base = job.list_base.find(it.key());
            result[it.key()] = list ? merge_shared_list(*list, base != job.list_base.end() ? base->second : Json(),
                                                        it.value(), core::member(disk.object, it.key()))
                                    : it.value();
        }
        for (const auto& key : dirty)
            if (!memory.contains(key)) result.erase(key);
    }

    // Whatever the file holds now is kept aside before it is replaced; a file
    // that cannot even be read is not replaced at all.
    if (broken && !disk.read_ok) {
        done.unreadable = disk.error;
        return fail(QStringLiteral("The settings file cannot be read, so it is not replaced: ") + disk.error);
    }
    if (broken && !disk.raw.isEmpty()) {
        if (auto kept = keep_aside(job.config_path, disk.raw, job.write_options); !kept) return fail(kept.error());
    }

    StoreSecretsOptions secret_options;
    if (disk.status == FileStatus::Ok && !disk.secrets.store_error) secret_options.known = &disk.secrets.store_state;
    if (disk.status == FileStatus::Ok) secret_options.plain_in_file = &disk.secrets.plain;
    StoreSecretsOutcome stored = store_secrets(result, *job.secrets, secret_options);
    if (stored.store_error) {
        log(QStringLiteral("[Config] Credential store unavailable: ") + *stored.store_error);
        if (stored.secrets_unsaved) done.store_problem = *stored.store_error;
    }
    const std::string text =
        write_json_text(stream_addresses_for_file(stored.file_object, read_account_list(result)));

    // Backup: the file as it was, written whole beside it like the file itself.
    // A damaged file is not copied over the last good backup (it was kept aside
    // above), and passwords that just moved into the credential store do not
    // stay behind in the backup in clear.
    if (disk.status == FileStatus::Ok) {
        QByteArray backup = disk.raw;
        const bool plain_secrets = !disk.secrets.plain.isEmpty() && !stored.store_error;
        // A PIN in clear leaves the backup too, store or not: the file keeps
        // only its one-way form from now on.
        const bool plain_pin = has_plain_pin(disk.secrets.plain);
        if (plain_secrets || plain_pin || !disk.keys_with_passwords.empty()) {
            if (auto as_written = parse_json_text(disk.raw); as_written.value) {
                Json cleaned = plain_secrets ? without_secrets(*as_written.value)
                                             : without_plain_pin(*as_written.value, disk.object);
                cleaned = stream_addresses_for_file(cleaned, read_account_list(disk.object));
                backup = QByteArray::fromStdString(write_json_text(cleaned));
            }
        }
        platform::AtomicWriteOptions backup_options = job.write_options;
        if (disk_modified.isValid()) backup_options.modified = disk_modified;
        if (auto copied = platform::write_file_atomic(backup_path, backup, backup_options); !copied)
            log(QStringLiteral("Failed to create config backup: ") + copied.error().message);
    }

    platform::AtomicWriteOptions write_options = job.write_options;
    // A settings file that is a link (into a folder of dotfiles, say) stays one.
    write_options.follow_link = true;
    if (auto written = platform::write_file_atomic(job.config_path, QByteArray::fromStdString(text), write_options);
        !written)
        return fail(written.error().message);
    // The store now holds what this player told it; the file is its own.
    done.written = platform::file_stamp(job.config_path);
    done.remembered_for = done.written;

    if (disk.status == FileStatus::Ok && !stored.store_error) remove_orphaned_secrets(disk.object, result, *job.secrets);
    // Older shared items are dropped only once every record's own item is written.
    if (!stored.store_error && !disk.secrets.store_error) remove_legacy_secrets(disk.secrets.legacy_read, *job.secrets);

    done.result = std::move(result);
    done.outcome = SaveOutcome::Saved;
    return done;
}

SaveOutcome ConfigStore::apply_save(const SaveJob& job, SaveDone& done, bool retry_when_busy, bool lock_freed_on_pool) {
    _remembered_for = done.remembered_for;
    if (done.outcome == SaveOutcome::Saved) {
        // Adopt the merged object. A key written meanwhile keeps its newer
        // value and stays dirty for the next save.
        Json adopted = done.result;
        std::set<std::string> still_dirty;
        for (const auto& key : _config_dirty_keys) {
            auto written_at = _dirty_write_seq.find(key);
            const bool newer =
                !job.dirty.contains(key) || (written_at != _dirty_write_seq.end() && written_at->second > job.seq);
            if (!newer) continue;
            still_dirty.insert(key);
            auto it = config.find(key);
            if (it != config.end()) adopted[key] = *it;
            else adopted.erase(key);
        }
        for (auto it = _dirty_write_seq.begin(); it != _dirty_write_seq.end();)
            it = still_dirty.contains(it->first) ? std::next(it) : _dirty_write_seq.erase(it);
        config = std::move(adopted);
        settings_changed();
        // A list written again meanwhile keeps its base: its new changes are
        // still told against it at the next save.
        remember_list_bases(done.result, still_dirty);
        _config_dirty_keys = std::move(still_dirty);
    }
    _config_saving = false;
    if (done.lock) {
        rearm_watch();  // while the lock still keeps other players from replacing the file
        if (lock_freed_on_pool) core::destroy_on_pool(std::move(done.lock));
        else done.lock.reset();
    }
    // A change seen while the save ran that is not the file this save wrote
    // came from another player: read it now that the file is free.
    if (std::exchange(_reload_after_save, false) && QCoreApplication::instance() &&
        (done.outcome != SaveOutcome::Saved || platform::file_stamp(config_path) != done.written))
        QTimer::singleShot(CONFIG_RELOAD_DELAY_MS, this, &ConfigStore::_reload_config_from_disk);
    if (done.outcome == SaveOutcome::Saved) Q_EMIT configSaved();
    // Boxes only once the save is over: the debounce timer keeps running
    // inside a modal box and may start another save.
    if (!done.store_problem.isEmpty()) tell_about_secret_store(done.store_problem);
    // A file the user was told at start cannot be read is the one cause of
    // both: its box says the file stays as it is, so no second box follows.
    const bool told_at_start = !done.unreadable.isEmpty() && done.unreadable == _unreadable_at_start;
    if (done.outcome == SaveOutcome::Failed && !told_at_start) show_save_failure(done.failure);
    if (done.outcome == SaveOutcome::LockBusy && retry_when_busy) schedule_lock_retry();
    return done.outcome;
}

std::expected<QString, QString> ConfigStore::keep_broken_file_aside(const QByteArray& raw) {
    return keep_aside(config_path, raw, private_write());
}

std::expected<QString, QString> ConfigStore::keep_aside(const QString& config_path, const QByteArray& raw,
                                                        const platform::AtomicWriteOptions& options) {
    const QFileInfo info(config_path);
    QDir dir = info.dir();
    const QString prefix = info.fileName() + QStringLiteral(".broken-");
    for (const QString& name : dir.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden)) {
        QFile old(dir.filePath(name));
        if (old.size() == raw.size() && old.open(QIODevice::ReadOnly) && old.readAll() == raw) return old.fileName();
    }
    const QString stamp = core::clock().now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = dir.filePath(prefix + stamp);
    for (int n = 2; QFile::exists(target); ++n) target = dir.filePath(prefix + stamp + u'-' + QString::number(n));
    // Written whole or not at all: a copy that failed halfway (a full disk)
    // must not pass for the kept copy, nor pile up at every retry.
    if (auto written = platform::write_file_atomic(target, raw, options); !written)
        return std::unexpected(QStringLiteral("Could not keep the unreadable settings file aside: ") +
                               written.error().message);
    log(QStringLiteral("[Config] Kept the unreadable settings file as ") + target);
    return target;
}

void ConfigStore::rearm_watch() {
    if (!_config_watcher) return;
    if (_config_watcher->thread() != QThread::currentThread()) {
        QMetaObject::invokeMethod(this, &ConfigStore::rearm_watch, Qt::QueuedConnection);
        return;
    }
    if (!QFile::exists(config_path)) return;
    // After a rename over the file the old watch follows the replaced file;
    // watch the new one.
    if (_config_watcher->files().contains(config_path)) _config_watcher->removePath(config_path);
    _config_watcher->addPath(config_path);
}

void ConfigStore::show_save_failure(const QString& reason) {
    if (config_save_error_shown) return;
    config_save_error_shown = true;
    if (!on_gui_thread()) return;
    core::prompts().warning(dialog_parent(), QCoreApplication::translate("MainWindow", "Config Save Failed"),
                            QCoreApplication::translate("MainWindow", "Could not save settings to:") + u'\n' + config_path + u"\n\n" +
                                QCoreApplication::translate("MainWindow", "Reason:") + u' ' + reason + u'\n' +
                                QCoreApplication::translate("MainWindow", "Favorites/recents may not persist until this is fixed."));
}

void ConfigStore::secret_store_trouble(const FillOutcome& fill) {
    if (fill.store_error) secret_store_trouble(*fill.store_error, fill.secrets_missing);
}

void ConfigStore::secret_store_trouble(const QString& reason, bool tell_user) {
    log(QStringLiteral("[Config] Credential store unavailable: ") + reason);
    if (tell_user) tell_about_secret_store(reason);
}

void ConfigStore::tell_about_secret_store(const QString& reason) {
    if (secret_notice_shown.exchange(true)) return;
    if (!QCoreApplication::instance()) return;
    // Told later from the event loop: never from inside a save or while the
    // window is still being built.
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            core::prompts().warning(
                dialog_parent(), QCoreApplication::translate("MainWindow", "Passwords Kept for This Session Only"),
                QCoreApplication::translate("MainWindow", "The system's credential store could not be used:") + u'\n' + reason + u"\n\n" +
                    QCoreApplication::translate("MainWindow", "Account and proxy passwords stay available until the player closes, "
                              "but they are not saved. They are never written to the settings file in clear text. "
                              "The parental PIN is kept in the settings file in a one-way form only; a PIN that "
                              "the credential store kept cannot be read until the store is back, and protected "
                              "categories stay locked meanwhile."));
        },
        Qt::QueuedConnection);
}

}  // namespace config
