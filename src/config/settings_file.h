// Reading the bytes of config.json with bounds. The file is only ever a
// regular file of at most a few hundred kilobytes; a link to /dev/zero would
// otherwise be read until memory runs out, and a FIFO would block the start
// for ever. Any thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <expected>
#include <optional>

namespace config {

// Far above any real settings file (a few hundred kilobytes with long lists).
inline constexpr qint64 MAX_SETTINGS_FILE_BYTES = 64LL * 1024 * 1024;

// The whole file at `path` (links followed). Fails, with a reason fit for the
// user, when it cannot be opened, is not a regular file, or is larger than
// MAX_SETTINGS_FILE_BYTES; never blocks on a device or a pipe.
std::expected<QByteArray, QString> read_settings_file(const QString& path);

// A reason fit for the user when `path` is a link to nothing that no save
// could create either (its target's folder does not exist); nothing for any
// other path. A link into an existing folder is left for the first save to
// fill.
std::optional<QString> dangling_link_reason(const QString& path);

}  // namespace config
