// A clock that moves only when the test says so. Install it with
// ScopedClock for the duration of a test.
#pragma once

#include "core/clock.h"

#include <atomic>

namespace support {

class FakeClock final : public core::Clock {
public:
    explicit FakeClock(qint64 start_ms = 1'700'000'000'000) : wall_(start_ms) {}
    qint64 now_ms() const override { return wall_.load(); }
    qint64 monotonic_ms() const override { return mono_.load(); }
    void advance_ms(qint64 ms) {
        wall_ += ms;
        mono_ += ms;
    }
    void set_now_ms(qint64 ms) { wall_ = ms; }

private:
    std::atomic<qint64> wall_;
    std::atomic<qint64> mono_{1'000'000};
};

class ScopedClock {
public:
    explicit ScopedClock(core::Clock& clock) { core::set_clock(&clock); }
    ~ScopedClock() { core::set_clock(nullptr); }
};

}  // namespace support
