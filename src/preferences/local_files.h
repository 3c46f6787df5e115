// Local playlist files: the stored copy of a playlist file the user adds
// (a safe, collision-free name in the playlists folder) and the probe of the
// sandboxed macOS build for a file the system lets us open only after the
// user chose it again (whether a source is a local file at all is
// platform::is_local_file). Plain functions, any thread.
#pragma once

#include <QString>

#include <expected>
#include <functional>

namespace preferences {

// The base name of a stored copy: `playlist_name` trimmed (else the source's
// name without extension, else "playlist"), runs of anything but ASCII
// letters, digits, '.', '_' and '-' made one '_', outer '_' dropped, and
// "playlist" when nothing is left; then made safe for `os_name`.
QString stored_base_name(const QString& playlist_name, const QString& source_file_name, const QString& os_name = {});
// The extension of a file name from its last dot (".m3u" when it has none).
QString stored_extension(const QString& source_file_name);

// Why storing failed: the file is not there, or the copy could not be made.
struct StoreFailure {
    bool not_found = false;
    QString message;  // the system's text for a failed copy
};

// Copies `src_path` into `folder` (made when missing) under base + extension,
// or base + "_N" + extension for the first N from 1 that is free; never
// overwrites. The full path of the copy.
std::expected<QString, StoreFailure> store_playlist_file(const QString& src_path, const QString& playlist_name,
                                                         const QString& folder, const QString& os_name = {});

// Opens a path read-only and answers the errno of a failure (0: it opened).
using OpenProbe = std::function<int(const QByteArray& path)>;
// The real probe: open(2) read-only and non-blocking, closed at once.
int open_probe(const QByteArray& path);
// True only in the sandboxed build when an absolute path (or file:// URL) is
// refused with EPERM.
bool local_file_needs_reopening(const QString& source, bool store_build, const OpenProbe& probe = open_probe);

}  // namespace preferences
