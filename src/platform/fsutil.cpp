#include "platform/fsutil.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <chrono>
#include <filesystem>
#include <thread>

#if !defined(_WIN32)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <io.h>
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

const QString kWin32 = QStringLiteral("win32");

fs::path to_fs(const QString& path) { return fs::path(path.toStdU16String()); }
QString from_fs(const fs::path& path) { return QString::fromStdU16String(path.u16string()); }

OsResult fs_remove_one(const QString& path) {
    std::error_code ec;
    fs::remove(to_fs(path), ec);  // unlink for files and links, rmdir for folders
    if (ec) return std::unexpected(os_error(ec, path));
    return {};
}

// One step of the walk. Returns false when the walk must stop (no handler and a failure).
bool remove_entry(const fs::path& path, const TreeErrorHandler& on_error, const RmtreeOps& ops, OsError& first) {
    auto fail = [&](const OsError& error) {
        if (!on_error) {
            first = error;
            return false;
        }
        on_error(from_fs(path), error);
        return true;
    };
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec) return fail(os_error(ec, from_fs(path)));
    if (fs::is_directory(status)) {
        std::vector<fs::path> children;
        fs::directory_iterator it(path, ec);
        if (ec) {
            if (!fail(os_error(ec, from_fs(path)))) return false;
        } else {
            for (const fs::directory_iterator end; it != end; it.increment(ec)) {
                children.push_back(it->path());
            }
            if (ec && !fail(os_error(ec, from_fs(path)))) return false;
        }
        for (const fs::path& child : children)
            if (!remove_entry(child, on_error, ops, first)) return false;
        const OsResult removed = ops.remove_dir ? ops.remove_dir(from_fs(path)) : fs_remove_one(from_fs(path));
        if (!removed) return fail(removed.error());
        return true;
    }
    const OsResult removed = ops.remove_file ? ops.remove_file(from_fs(path)) : fs_remove_one(from_fs(path));
    if (!removed) return fail(removed.error());
    return true;
}

void sync_parent_folder([[maybe_unused]] const QString& path) {
#if !defined(_WIN32)
    // Makes the rename itself durable; a failure here loses nothing already written.
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

OsResult sync_file(QFile& file) {
    if (!file.flush()) return std::unexpected(OsError{file.errorString() + QStringLiteral(": ") + file.fileName()});
#if !defined(_WIN32)
    if (::fsync(file.handle()) != 0)
        return std::unexpected(os_error(std::error_code(errno, std::generic_category()), file.fileName()));
#else
    ::_commit(file.handle());
#endif
    return {};
}

}  // namespace

const QSet<QString> DOS_DEVICE_NAMES = [] {
    QSet<QString> names{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    for (int digit = 1; digit <= 9; ++digit) {
        names.insert(QStringLiteral("COM%1").arg(digit));
        names.insert(QStringLiteral("LPT%1").arg(digit));
    }
    for (char16_t superscript : {u'\u00B9', u'\u00B2', u'\u00B3'}) {
        names.insert(QStringLiteral("COM") + QChar(superscript));
        names.insert(QStringLiteral("LPT") + QChar(superscript));
    }
    return names;
}();

OsError os_error(const std::error_code& ec, const QString& path) {
    OsError error;
    error.message = QString::fromLocal8Bit(ec.message().c_str()) + QStringLiteral(": ") + path;
#if defined(_WIN32)
    if (ec.category() == std::system_category()) {
        error.winerror = ec.value();
        error.code = ec.default_error_condition().value();
    } else {
        error.code = ec.value();
    }
#else
    error.code = ec.value();
#endif
    return error;
}

bool is_sharing_violation(const OsError& error) {
    if (error.winerror == 0) return false;
    for (int number : RETRY_WINERRORS)
        if (error.winerror == number) return true;
    return false;
}

OsResult replace_file(const QString& src, const QString& dst) {
    std::error_code ec;
    // POSIX rename(2); on Windows MoveFileExW with MOVEFILE_REPLACE_EXISTING.
    fs::rename(to_fs(src), to_fs(dst), ec);
    if (ec) return std::unexpected(os_error(ec, src + QStringLiteral(" -> ") + dst));
    return {};
}

OsResult atomic_replace(const QString& src, const QString& dst, const ReplaceOptions& options) {
    const ReplaceOp replace = options.replace ? options.replace : ReplaceOp(replace_file);
    if (_platform(options.os_name) != kWin32) return replace(src, dst);

    const std::vector<double>& delays = options.delays ? *options.delays : REPLACE_RETRY_DELAYS;
    const SleepOp sleep = options.sleep ? options.sleep : SleepOp([](double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    });
    // One attempt per delay, then a last one without a pause.
    for (std::size_t attempt = 0;; ++attempt) {
        OsResult result = replace(src, dst);
        if (result) return result;
        if (attempt == delays.size() || !is_sharing_violation(result.error())) return result;
        sleep(delays[attempt]);
    }
}

OsResult write_file_atomic(const QString& dst, const QByteArray& data, const AtomicWriteOptions& options) {
    return write_file_atomic(
        dst,
        [&data, &options](QFileDevice& out) -> OsResult {
            if (options.write_data) return options.write_data(out, data);
            // A disk that fills up takes part of a write without an error, and
            // Qt's buffer then reports "Unknown error". Written straight to
            // the descriptor, the rest fails with the system's own reason
            // (ENOSPC: "No space left on device").
#if !defined(_WIN32)
            for (qsizetype done = 0; done < data.size();) {
                const ssize_t n = ::write(out.handle(), data.constData() + done, size_t(data.size() - done));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0)
                    return std::unexpected(
                        os_error(std::error_code(n < 0 ? errno : EIO, std::generic_category()), out.fileName()));
                done += qsizetype(n);
            }
#else
            if (out.write(data) != data.size())
                return std::unexpected(OsError{out.errorString() + QStringLiteral(": ") + out.fileName()});
#endif
            return {};
        },
        options);
}

namespace {

// Marks a fresh temporary file as in use by a living writer. False when a
// sweep got to it first (it holds the lock, or has already unlinked it).
bool claim_temp_file([[maybe_unused]] int fd) {
#if !defined(_WIN32)
    struct stat st {};
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0;
#else
    return true;
#endif
}

}  // namespace

OsResult write_file_atomic(const QString& dst_path, const FileWriter& writer, const AtomicWriteOptions& options) {
    QString dst = dst_path;
    QString prefix = options.temp_prefix.isEmpty() ? dst + QStringLiteral(".tmp.") : options.temp_prefix;
    if (options.follow_link) {
        auto target = link_target(dst_path);
        if (!target) return std::unexpected(target.error());
        if (*target != dst_path) {
            // The temporary file must sit on the target's file system for the rename.
            dst = *target;
            prefix = QFileInfo(dst).dir().filePath(QFileInfo(prefix).fileName());
        }
    }
    QFileDevice::Permissions mode;
    if (options.private_file) {
        mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    } else if (QFileInfo::exists(dst)) {
        mode = QFile::permissions(dst);
    } else {
        mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    }

    // A fresh name created exclusively: two writers never share a temporary
    // file, and an existing file or link of that name is never written through.
    QFile temp;
    for (int tries = 0;; ++tries) {
        temp.setFileName(prefix + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly, mode)) {
            if (claim_temp_file(temp.handle())) break;
            temp.close();  // a sweep took it for an abandoned one; it removes it
        }
        if (tries >= 16 || !QFileInfo::exists(QFileInfo(prefix).absolutePath()))
            return std::unexpected(OsError{temp.errorString() + QStringLiteral(": ") + temp.fileName()});
    }
    const QString temp_path = temp.fileName();
    // Removes the temporary file on every way out but success, a throwing writer included.
    struct TempGuard {
        QFile& file;
        bool keep = false;
        ~TempGuard() {
            if (keep) return;
            file.close();  // Windows cannot delete an open file
            QFile::remove(file.fileName());
        }
    } guard{temp};

    OsResult result = writer ? writer(temp) : OsResult{};
    if (result && options.modified) {
        // Written out first: a later write would move the time again.
        if (!temp.flush() || !temp.setFileTime(*options.modified, QFileDevice::FileModificationTime))
            result = std::unexpected(OsError{temp.errorString() + QStringLiteral(": ") + temp_path});
    }
    if (result) result = sync_file(temp);
    temp.close();
    if (result && temp.error() != QFileDevice::NoError)
        result = std::unexpected(OsError{temp.errorString() + QStringLiteral(": ") + temp_path});
    if (result) result = atomic_replace(temp_path, dst, options.replace);
    if (!result) return result;
    guard.keep = true;
    sync_parent_folder(dst);
    return {};
}

QStringList remove_abandoned_temp_files(const QString& dir, const QString& name_prefix) {
    QStringList removed;
    if (name_prefix.isEmpty()) return removed;
    const QDir folder(dir);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!name.startsWith(name_prefix)) continue;
        const QString path = folder.filePath(name);
#if !defined(_WIN32)
        // A living writer holds the lock of its temporary file (write_file_atomic);
        // the lock ends with the writer's process, whatever namespace it runs in.
        const QByteArray native = QFile::encodeName(path);
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {}, now {};
        const bool abandoned = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        // Unlinked while locked, and only if the name still means that file.
        if (abandoned && ::lstat(native.constData(), &now) == 0 && now.st_dev == held.st_dev &&
            now.st_ino == held.st_ino && ::unlink(native.constData()) == 0)
            removed << name;
        ::close(fd);
#else
        // Windows refuses to delete a file that a living writer holds open.
        if (QFile::remove(path)) removed << name;
#endif
    }
    return removed;
}

std::optional<FileStamp> file_stamp(const QString& path) {
#if !defined(_WIN32)
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    auto ns = [](const struct timespec& t) { return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_nsec); };
    return FileStamp{qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
#else
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    return FileStamp{0, 0, info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000,
                     info.metadataChangeTime().toMSecsSinceEpoch() * 1000000};
#endif
}

std::expected<QString, OsError> link_target(const QString& path) {
    fs::path current = to_fs(path);
    // As many hops as the system itself follows before it reports a loop.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) return from_fs(current);
        const fs::path next = fs::read_symlink(current, ec);
        if (ec) return std::unexpected(os_error(ec, from_fs(current)));
        current = next.is_absolute() ? next : (current.parent_path() / next).lexically_normal();
    }
    return std::unexpected(OsError{QStringLiteral("Too many levels of symbolic links: ") + path, ELOOP, 0});
}

OsResult make_private_dir(const QString& path) {
#if !defined(_WIN32)
    const fs::path leaf = fs::absolute(to_fs(path)).lexically_normal();
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path p = leaf; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            return std::unexpected(os_error(std::error_code(errno, std::generic_category()), from_fs(*it)));
    }
    struct stat st {};
    if (::stat(leaf.c_str(), &st) != 0)
        return std::unexpected(os_error(std::error_code(errno, std::generic_category()), path));
    if (!S_ISDIR(st.st_mode))
        return std::unexpected(os_error(std::make_error_code(std::errc::not_a_directory), path));
    if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid() && ::chmod(leaf.c_str(), st.st_mode & 07700) != 0)
        return std::unexpected(os_error(std::error_code(errno, std::generic_category()), path));
    return {};
#else
    // Folders below the user's profile are private to the user already.
    if (!QDir().mkpath(path)) return std::unexpected(OsError{QStringLiteral("Could not create the folder: ") + path});
    return {};
#endif
}

OsResult rmtree(const QString& path, const TreeErrorHandler& on_error, const RmtreeOps& ops) {
    std::error_code ec;
    const fs::path root = to_fs(path);
    if (fs::is_symlink(fs::symlink_status(root, ec))) {
        // Deleting "through" a link would empty a folder the caller never named.
        const OsError error{QStringLiteral("Cannot remove a tree through a symbolic link: ") + path, ELOOP, 0};
        if (!on_error) return std::unexpected(error);
        on_error(path, error);
        return {};
    }
    OsError first;
    if (!remove_entry(root, on_error, ops, first)) return std::unexpected(first);
    return {};
}

std::expected<QStringList, OsError> remove_tree(const QString& path, const RemoveTreeOptions& options) {
    const RmtreeOp run = options.rmtree ? options.rmtree : RmtreeOp([](const QString& p, const TreeErrorHandler& h) {
        return rmtree(p, h);
    });
    if (_platform(options.os_name) != kWin32) {
        OsResult result = run(path, {});
        if (!result) return std::unexpected(result.error());
        return QStringList{};
    }
    QStringList failed;
    const OsResult result = run(path, [&failed](const QString& entry, const OsError&) { failed.append(entry); });
    if (!result) return std::unexpected(result.error());
    return failed;
}

QString safe_filename(const QString& name, const QString& os_name) {
    if (_platform(os_name) != kWin32) return name;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    QString stem = dot < 0 ? name : name.left(dot);
    while (stem.endsWith(QLatin1Char(' '))) stem.chop(1);
    QString result = name;
    if (DOS_DEVICE_NAMES.contains(stem.toUpper())) result.prepend(QLatin1Char('_'));
    while (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' '))) result.chop(1);
    return result.isEmpty() ? QStringLiteral("_") : result;
}

bool is_local_file(const QString& source) {
    if (source.isEmpty()) return false;
    return QFileInfo(source).isFile();
}

bool is_local_path(const QString& source) {
    if (source.isEmpty() || source.contains(QStringLiteral("://"))) return false;
    return QFileInfo(source).isAbsolute();
}

}  // namespace platform
