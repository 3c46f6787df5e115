#include "config/diag.h"

#include <atomic>
#include <mutex>

namespace config {

namespace {
std::mutex observer_mutex;
LogObserver observer;
std::atomic<bool> observer_set{false};
}  // namespace

void set_log_observer(LogObserver replacement) {
    std::lock_guard lock(observer_mutex);
    observer = std::move(replacement);
    observer_set = static_cast<bool>(observer);
}

namespace detail {

bool has_log_observer() { return observer_set.load(std::memory_order_relaxed); }

void notify_log_observer(const QStringList& values) {
    std::lock_guard lock(observer_mutex);
    if (observer) observer(values.join(QLatin1Char(' ')));
}

}  // namespace detail
}  // namespace config
