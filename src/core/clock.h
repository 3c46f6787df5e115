// One clock for every time rule, so tests can move time without sleeping.
// The installed clock is process-wide and read from any thread.
#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace core {

class Clock {
public:
    virtual ~Clock() = default;
    // Wall time in milliseconds since the Unix epoch.
    virtual qint64 now_ms() const = 0;
    // A steady clock for intervals and time-outs.
    virtual qint64 monotonic_ms() const = 0;

    double now_secs() const { return static_cast<double>(now_ms()) / 1000.0; }
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(now_ms()); }
};

class SystemClock final : public Clock {
public:
    qint64 now_ms() const override;
    qint64 monotonic_ms() const override;
};

// The clock in force; the system clock unless a test installed another.
Clock& clock();
// Installs `replacement` (not owned); nullptr restores the system clock.
void set_clock(Clock* replacement);

}  // namespace core
