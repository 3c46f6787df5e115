// Which sandbox the program runs in, whether its folders can be written, a
// folder chooser, and macOS security-scoped bookmarks that keep access to a
// folder the user picked. Caller's thread; request_file_access on the GUI thread.
#pragma once

#include "core/json.h"
#include "platform/paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

namespace platform {

// "snap", "flatpak", "appsandbox" (macOS, home inside an app container) or "none".
QString get_sandbox_type();
QString get_sandbox_type(const FolderContext& ctx);
bool is_sandboxed();
bool is_sandboxed(const FolderContext& ctx);

// Creates the folder when missing, then writes and deletes a probe file with
// a fresh name created exclusively (nothing that already exists, a link
// included, is ever written through). False on any system error.
bool check_directory_writable(const QString& path);
// Creates the folder (with parents) and answers check_directory_writable.
bool ensure_directory(const QString& path);

// A modal folder chooser starting in the user's home folder; nullopt when cancelled.
std::optional<QString> request_file_access(QWidget* parent = nullptr, const QString& purpose = {});

// Six entries in order: sandbox_type, then whether config_dir, cache_dir,
// recordings_dir, screenshots_dir and log_dir can be written (each probe may
// create its folder).
core::Json get_permission_status();
core::Json get_permission_status(const FolderContext& ctx);

// macOS: bookmark bytes that reopen `path` with security scope; nullopt on any
// failure and on every other system.
std::optional<QByteArray> save_security_bookmark(const QString& path);
// macOS: resolves the bytes and starts security-scoped access (kept for the
// process's life); nullopt on any failure and on every other system.
std::optional<QString> restore_security_bookmark(const QByteArray& bookmark_data);

}  // namespace platform
