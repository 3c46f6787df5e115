// save_config: lock, re-read, merge the dirty keys, write beside, back up,
// replace, adopt. See config_store.h for the threading rules.
#include "config/config_host.h"
#include "config/diag.h"
#include "config/json_text.h"
#include "config/secrets.h"
#include "config/store_internal.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "platform/fsutil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QUuid>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace config {


namespace {
// The user hears once per process that secrets cannot be kept, however many
// stores or saves run into it.
std::atomic<bool> secret_notice_shown{false};
}  // namespace

void _reset_secret_notice_for_tests() { secret_notice_shown = false; }

// ---- private files ---------------------------------------------------------

namespace files {

#ifdef Q_OS_UNIX
namespace {

QString os_error(const QString& path) {
    return QStringLiteral("[Errno %1] %2: '%3'").arg(errno).arg(QString::fromLocal8Bit(std::strerror(errno)), path);
}

bool write_all(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

int open_private(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0 && ::fchmod(fd, 0600) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

}  // namespace

core::Result<void> write_private(const QString& path, const QByteArray& data) {
    const int fd = open_private(path);
    if (fd < 0) return core::fail(os_error(path), errno);
    if (!write_all(fd, data.constData(), data.size()) || ::fsync(fd) != 0) {
        const QString message = os_error(path);
        const int code = errno;
        ::close(fd);
        return core::fail(message, code);
    }
    if (::close(fd) != 0) return core::fail(os_error(path), errno);
    return {};
}

core::Result<void> copy_private(const QString& src, const QString& dst) {
    const QByteArray native_src = QFile::encodeName(src);
    const int in = ::open(native_src.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return core::fail(os_error(src), errno);
    struct stat st {};
    QByteArray data;
    if (::fstat(in, &st) != 0) {
        const QString message = os_error(src);
        ::close(in);
        return core::fail(message);
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const QString message = os_error(src);
            ::close(in);
            return core::fail(message);
        }
        if (n == 0) break;
        data.append(buf, n);
    }
    ::close(in);
    const int out = open_private(dst);
    if (out < 0) return core::fail(os_error(dst), errno);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (!write_all(out, data.constData(), data.size()) || ::futimens(out, times) != 0) {
        const QString message = os_error(dst);
        ::close(out);
        return core::fail(message);
    }
    if (::close(out) != 0) return core::fail(os_error(dst), errno);
    return {};
}

void sync_folder(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

#else

core::Result<void> write_private(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return core::fail(f.errorString() + u": " + path);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(data) != data.size() || !f.flush()) return core::fail(f.errorString() + u": " + path);
    f.close();
    return {};
}

core::Result<void> copy_private(const QString& src, const QString& dst) {
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) return core::fail(in.errorString() + u": " + src);
    const QByteArray data = in.readAll();
    const QDateTime modified = in.fileTime(QFileDevice::FileModificationTime);
    in.close();
    if (auto written = write_private(dst, data); !written) return written;
    QFile out(dst);
    if (out.open(QIODevice::ReadWrite)) out.setFileTime(modified, QFileDevice::FileModificationTime);
    return {};
}

void sync_folder(const QString&) {}

#endif

}  // namespace files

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
    if (!full_replace) {
        std::lock_guard lock(_config_data_mutex);
        if (_config_dirty_keys.empty()) return SaveOutcome::NothingToDo;
    }
    QString failure;
    QString store_problem;  // set when a secret could not be kept
    SaveOutcome outcome;
    {
        std::lock_guard guard(_config_save_lock);
        outcome = save_locked(full_replace, lock_wait_ms, &failure, &store_problem);
    }
    // Boxes only after the mutex is free: the debounce timer keeps running
    // inside a modal box and may start another save on this thread.
    if (!store_problem.isEmpty()) tell_about_secret_store(store_problem);
    if (outcome == SaveOutcome::Failed) show_save_failure(failure);
    if (outcome == SaveOutcome::LockBusy && retry_when_busy) _schedule_config_save();
    return outcome;
}

SaveOutcome ConfigStore::save_locked(bool full_replace, int lock_wait_ms, QString* failure, QString* store_problem) {
    auto fail = [&](const QString& reason) {
        *failure = reason;
        log(QStringLiteral("Failed to save config: ") + reason);
        return SaveOutcome::Failed;
    };

    if (!QDir().mkpath(config_dir))
        return fail(QStringLiteral("Could not create the folder '%1'").arg(config_dir));

    QLockFile lock_file(_config_lock_path);
    lock_file.setStaleLockTime(CONFIG_LOCK_STALE_MS);
    if (!lock_file.tryLock(lock_wait_ms)) {
        if (lock_file.error() == QLockFile::LockFailedError) {
            // Merging without the lock could drop another player's keys; keep
            // ours dirty and come back later.
            log(QStringLiteral("[Config] Could not acquire lock in time; keeping changes and retrying"));
            return SaveOutcome::LockBusy;
        }
        log(QStringLiteral("[Config] Lock unavailable (cannot create '%1'); not saving").arg(_config_lock_path));
        return fail(QStringLiteral("Could not create the lock file '%1'").arg(_config_lock_path));
    }

    const QFileInfo info(config_path);
    const QString temp_path =
        info.dir().filePath(info.completeBaseName() + QStringLiteral(".tmp.") +
                            QUuid::createUuid().toString(QUuid::WithoutBraces).left(8));
    const QString backup_path = info.dir().filePath(info.completeBaseName() + QStringLiteral(".bak"));
    bool temp_named = false;

    auto finish = [&] {
        _config_saving = false;
        rearm_watch();  // while the lock still keeps other players from replacing the file
        lock_file.unlock();
        if (temp_named && QFile::exists(temp_path)) QFile::remove(temp_path);
    };

    // Base: the file as other players left it.
    const auto session = session_secrets();
    FileRead disk = read_config_file(&session);
    if (disk.status == FileStatus::Unreadable)
        log(QStringLiteral("Failed to read config file, using defaults: ") + disk.error);
    if (disk.secrets.store_error) {
        log(QStringLiteral("[Config] Credential store unavailable: ") + *disk.secrets.store_error);
        if (disk.secrets.secrets_missing) *store_problem = *disk.secrets.store_error;
    }
    const bool broken = disk.status == FileStatus::Unreadable || disk.status == FileStatus::NotObject;

    Json memory;
    std::set<std::string> dirty;
    quint64 seq = 0;
    {
        std::lock_guard lock(_config_data_mutex);
        memory = config;
        dirty = _config_dirty_keys;
        seq = _write_seq;
    }
    if (!memory.is_object()) memory = Json::object();
    Json result;
    if (full_replace) {
        result = memory;
    } else {
        // An unreadable file gives no base: this player's settings are written whole.
        result = disk.status == FileStatus::Ok ? disk.object : broken ? memory : Json::object();
        // New keys join the file in the order this player holds them.
        for (auto it = memory.begin(); it != memory.end(); ++it)
            if (dirty.contains(it.key())) result[it.key()] = it.value();
        for (const auto& key : dirty)
            if (!memory.contains(key)) result.erase(key);
    }

    // Whatever the file holds now is kept aside before it is replaced; a file
    // that cannot even be read is not replaced at all.
    if (broken && !disk.read_ok) {
        finish();
        return fail(QStringLiteral("The settings file cannot be read, so it is not replaced: ") + disk.error);
    }
    QString aside_error;
    if (broken && !disk.raw.isEmpty() && !keep_broken_file_aside(disk.raw, &aside_error)) {
        finish();
        return fail(aside_error);
    }

    _config_saving = true;
    temp_named = true;

    StoreSecretsOptions secret_options;
    secret_options.full_replace = full_replace;
    if (disk.status == FileStatus::Ok && !disk.secrets.store_error) secret_options.known = &disk.secrets.store_state;
    if (disk.status == FileStatus::Ok) secret_options.plain_in_file = &disk.secrets.plain;
    StoreSecretsOutcome stored = store_secrets(result, *_secrets, secret_options);
    if (stored.store_error) {
        log(QStringLiteral("[Config] Credential store unavailable: ") + *stored.store_error);
        if (stored.secrets_unsaved) *store_problem = *stored.store_error;
    }
    const std::string text = write_json_text(stored.file_object);

    if (auto written = files::write_private(temp_path, QByteArray::fromStdString(text)); !written) {
        finish();
        return fail(written.error().message);
    }
    if (QFile::exists(config_path)) {
        if (auto copied = files::copy_private(config_path, backup_path); !copied)
            log(QStringLiteral("Failed to create config backup: ") + copied.error().message);
    }
    if (auto replaced = platform::atomic_replace(temp_path, config_path); !replaced) {
        finish();
        return fail(replaced.error().message);
    }
    files::sync_folder(info.absolutePath());

    // Adopt the merged object. A key written meanwhile (another thread) keeps
    // its newer value and stays dirty for the next save.
    {
        std::lock_guard lock(_config_data_mutex);
        Json adopted = result;
        std::set<std::string> still_dirty;
        for (const auto& key : _config_dirty_keys) {
            auto written_at = _dirty_write_seq.find(key);
            const bool newer = !dirty.contains(key) || (written_at != _dirty_write_seq.end() && written_at->second > seq);
            if (!newer) continue;
            still_dirty.insert(key);
            auto it = config.find(key);
            if (it != config.end()) adopted[key] = *it;
            else adopted.erase(key);
        }
        for (auto it = _dirty_write_seq.begin(); it != _dirty_write_seq.end();)
            it = still_dirty.contains(it->first) ? std::next(it) : _dirty_write_seq.erase(it);
        config = std::move(adopted);
        _config_dirty_keys = std::move(still_dirty);
    }
    if (disk.status == FileStatus::Ok && !stored.store_error) remove_orphaned_secrets(disk.object, result, *_secrets);

    finish();
    Q_EMIT configSaved();
    return SaveOutcome::Saved;
}

bool ConfigStore::keep_broken_file_aside(const QByteArray& raw, QString* error) {
    const QFileInfo info(config_path);
    QDir dir = info.dir();
    const QString prefix = info.fileName() + QStringLiteral(".broken-");
    for (const QString& name : dir.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden)) {
        QFile old(dir.filePath(name));
        if (old.size() == raw.size() && old.open(QIODevice::ReadOnly) && old.readAll() == raw) return true;
    }
    const QString stamp = core::clock().now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = dir.filePath(prefix + stamp);
    for (int n = 2; QFile::exists(target); ++n) target = dir.filePath(prefix + stamp + u'-' + QString::number(n));
    if (auto written = files::write_private(target, raw); !written) {
        *error = QStringLiteral("Could not keep the unreadable settings file aside: ") + written.error().message;
        return false;
    }
    log(QStringLiteral("[Config] Kept the unreadable settings file as ") + target);
    return true;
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
                    QCoreApplication::translate("MainWindow", "Account and proxy passwords and the parental PIN stay available until the player "
                              "closes, but they are not saved. They are never written to the settings file in "
                              "clear text."));
        },
        Qt::QueuedConnection);
}

}  // namespace config
