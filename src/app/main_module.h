// The process entry: the allocator's heaps capped, the per-process
// standard-error log (standalone build), the one-time start-up of the
// components in their fixed order (platform paths, libmpv load), then `run`.
// Main thread, before any other thread exists.
#pragma once

#include "core/result.h"

#include <QString>

#include <optional>

namespace app {

// "{TEMP}/QuarvoPlayer-stderr-{PID}.log", TEMP being TMPDIR or /tmp.
QString stderr_log_path(qint64 pid);

// Opens `path` for writing with mode 0600, never through a symbolic link:
// a new file is created exclusively; an existing one is reused only when it
// is a regular file of ours with a single link, and then emptied. Answers the
// open descriptor.
core::Result<int> open_stderr_log(const QString& path);

// Makes the per-process log the process's standard error. When it cannot be
// opened the inherited standard error stays; answers the path when switched.
std::optional<QString> redirect_stderr_to_log();

// The standard-error log belongs to the standalone build alone, the one whose
// background pruning deletes old logs: any other run keeps the standard error
// it inherited and leaves no file behind. Answers the path when switched.
std::optional<QString> start_stderr_log(bool standalone);

// The libmpv load outcome: nullopt when libmpv loaded, else the failure text.
// Loaded once, on the first call.
const std::optional<QString>& MPV_LOAD_ERROR();

// Everything from the standard-error log to the end of the event loop; the
// result is the process's exit status. A failure outside the tolerated ones
// is written to standard error and gives 1.
int main_module(int argc, char** argv);

}  // namespace app
