// Deletes the standard-error logs that earlier runs left in the temporary
// folder once they have not changed for a week. Runs on the cache-pruning
// background thread; keeps no state.
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

namespace platform {

// Exactly "QuarvoPlayer-stderr-<digits>.log", the digits being the writer's process id.
inline constexpr QLatin1StringView STDERR_LOG_RE{"^QuarvoPlayer-stderr-(\\d+)\\.log$"};
inline constexpr int STDERR_LOG_MAX_AGE_DAYS = 7;

// The folder the start-up writes its standard-error log into.
QString stderr_log_folder();

struct RotateOptions {
    QString folder;                       // empty: stderr_log_folder()
    std::optional<double> now;            // seconds since the epoch; empty: the clock
    std::optional<qint64> own_pid;        // empty: this process
    std::optional<double> max_age_days;   // empty: STDERR_LOG_MAX_AGE_DAYS
};

// Deletes the logs of other processes last changed strictly before now minus
// the age limit; links, folders and the running process's own log are never
// touched. Returns how many files are really gone; an unreadable folder gives 0.
int rotate_stderr_logs(const RotateOptions& options = {});

}  // namespace platform
