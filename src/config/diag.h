// Diagnostic lines of the settings store. They go to debug_print and, for
// tests, to an optional observer that sees each line already redacted.
#pragma once

#include "core/diagnostics.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace config {

using LogObserver = std::function<void(const QString& line)>;
// Installs an observer for every diagnostic line (empty: none). Tests only.
void set_log_observer(LogObserver observer);

namespace detail {
bool has_log_observer();
void notify_log_observer(const QStringList& values);
}  // namespace detail

template <class... Args>
void log(const Args&... values) {
    core::debug_print(values...);
    if (detail::has_log_observer()) [[unlikely]]
        detail::notify_log_observer(QStringList{core::redact(core::detail::text_of(values))...});
}

}  // namespace config
