#include "core/clock.h"

#include <QElapsedTimer>

#include <atomic>
#include <chrono>

namespace core {

qint64 SystemClock::now_ms() const { return QDateTime::currentMSecsSinceEpoch(); }

qint64 SystemClock::monotonic_ms() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {
SystemClock system_clock;
std::atomic<Clock*> installed{nullptr};
}  // namespace

Clock& clock() {
    Clock* c = installed.load(std::memory_order_acquire);
    return c ? *c : static_cast<Clock&>(system_clock);
}

void set_clock(Clock* replacement) { installed.store(replacement, std::memory_order_release); }

}  // namespace core
