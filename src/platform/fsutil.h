// Whole-file replacement, folder-tree removal and Windows-safe file names,
// shared by the settings store and every cache writer. No shared state: every
// function may run on any thread. System operations (rename, pause, recursive
// delete) are parameters whose defaults are the real ones, so the Windows retry
// rules can be exercised anywhere.
#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

class QFileDevice;

namespace platform {

// An error reported by the operating system for one file operation.
struct OsError {
    QString message;   // "<reason>: <path>"
    int code = 0;      // errno-style number, 0 when unknown
    int winerror = 0;  // Windows system error number; 0 when the error did not come from Windows
    core::Error to_error() const { return core::Error{message, winerror ? winerror : code}; }
};
using OsResult = std::expected<void, OsError>;

// Builds an OsError from a std::error_code of a file operation on `path`.
OsError os_error(const std::error_code& ec, const QString& path);

// Pauses between the attempts of a replace on Windows, in seconds.
inline const std::vector<double> REPLACE_RETRY_DELAYS = {0.025, 0.05, 0.1, 0.2, 0.4, 0.4, 0.4, 0.4, 0.4};
// Windows errors that mean another process holds the file: access denied,
// sharing violation, lock violation.
inline constexpr int RETRY_WINERRORS[] = {5, 32, 33};
// Names Windows reserves for devices, upper case.
extern const QSet<QString> DOS_DEVICE_NAMES;

// True when the error carries a Windows error number that is a sharing violation.
bool is_sharing_violation(const OsError& error);

using ReplaceOp = std::function<OsResult(const QString& src, const QString& dst)>;
using SleepOp = std::function<void(double seconds)>;

// The system's replacing rename: `src` takes the place of `dst` in one step.
OsResult replace_file(const QString& src, const QString& dst);

struct ReplaceOptions {
    QString os_name;                      // empty: the running system
    ReplaceOp replace;                    // empty: replace_file
    SleepOp sleep;                        // empty: the thread sleep
    std::optional<std::vector<double>> delays;  // empty: REPLACE_RETRY_DELAYS
};

// Moves the finished file `src` over `dst`. Outside Windows one attempt; on
// Windows sharing violations are retried after each delay. On failure the error
// of the last attempt is returned unchanged and `src` is left for the caller.
OsResult atomic_replace(const QString& src, const QString& dst, const ReplaceOptions& options = {});

// Puts `data` into the open temporary file of a whole-file write; an error
// abandons the write. The default writes it all at once.
using DataWriteOp = std::function<OsResult(QFileDevice& out, QByteArrayView data)>;

struct AtomicWriteOptions {
    ReplaceOptions replace;
    bool private_file = false;  // mode 0600 (settings, exports); otherwise the old file's mode or 0644
    QString temp_prefix;        // empty: "<dst>.tmp."; 8 random hex digits are added
    // When `dst` is a symbolic link, the file it leads to is replaced (its
    // temporary file beside it) and the link stays a link.
    bool follow_link = false;
    // Modification time of the new file, for a copy that keeps its original's.
    std::optional<QDateTime> modified;
    // How the data overload writes; empty: the plain write. Tests put a full disk here.
    DataWriteOp write_data;
};
// Streams the new content; returns an error to abandon the write.
using FileWriter = std::function<OsResult(QFileDevice& out)>;

// Writes `dst` whole or not at all: a uniquely named temporary file beside it is
// created exclusively, written, flushed to disk and moved over `dst`. On any
// failure the temporary file is removed and `dst` keeps its old content; a
// write killed halfway leaves only the temporary file, which
// remove_abandoned_temp_files recognises: the writer holds a lock on it for
// as long as it lives.
OsResult write_file_atomic(const QString& dst, const QByteArray& data, const AtomicWriteOptions& options = {});
OsResult write_file_atomic(const QString& dst, const FileWriter& writer, const AtomicWriteOptions& options = {});

// Removes from `dir` the files whose names start with `name_prefix` and that no
// living writer holds: temporary files of writes whose process died. Files of
// writes still running, in this process or any other, stay. Returns the names
// removed.
QStringList remove_abandoned_temp_files(const QString& dir, const QString& name_prefix);

// Which file `path` named when looked at, and as it was: a file renamed into
// its place or rewritten compares unequal. nullopt when there is none.
struct FileStamp {
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modified_ns = 0;
    qint64 changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> file_stamp(const QString& path);

// The file a write to `path` lands on: `path` itself, or where its chain of
// symbolic links ends (that file need not exist). An error for a loop.
std::expected<QString, OsError> link_target(const QString& path);

// Creates `path` and its missing parents readable by the owner only (0700),
// and narrows `path` itself to 0700 when an older run made it wider.
OsResult make_private_dir(const QString& path);

// Called for each entry that could not be removed or listed.
using TreeErrorHandler = std::function<void(const QString& path, const OsError& error)>;
// Operations behind rmtree, replaceable to simulate entries that cannot be deleted.
struct RmtreeOps {
    std::function<OsResult(const QString&)> remove_file;  // one file or link; empty: the system's
    std::function<OsResult(const QString&)> remove_dir;   // one empty folder; empty: the system's
};
// Removes the tree at `path` (files first, then each emptied folder), never
// following links. Without a handler the first failure stops and is returned;
// with one, failures go to it and the removal carries on.
OsResult rmtree(const QString& path, const TreeErrorHandler& on_error = {}, const RmtreeOps& ops = {});

using RmtreeOp = std::function<OsResult(const QString& path, const TreeErrorHandler& on_error)>;
struct RemoveTreeOptions {
    QString os_name;  // empty: the running system
    RmtreeOp rmtree;  // empty: platform::rmtree
};
// Deletes a folder tree. Outside Windows the first failure is returned as an
// error; on Windows removal carries on and the paths left in place are
// returned, in the order of the failures.
std::expected<QStringList, OsError> remove_tree(const QString& path, const RemoveTreeOptions& options = {});

// A name Windows accepts as a file name (no device name, no trailing dots or
// blanks, never empty); other systems get `name` unchanged.
QString safe_filename(const QString& name, const QString& os_name = {});

// An existing regular file (links followed) at exactly this path; a URL,
// "file://" included, is not one. Whether a saved or remembered source is
// opened from disk or downloaded.
bool is_local_file(const QString& source);

// A source that names a file by its absolute path, whether or not it is
// there (a saved playlist's file that was removed): never a web address.
bool is_local_path(const QString& source);

}  // namespace platform
