// The application of a benchmark that opens windows, with a record of
// every event it delivers: what held the event loop in a watchdog's worst
// gap can be named by event type and receiver, so a missed budget points at
// its cause.
#pragma once

#include "common/bench_common.h"

#include <QApplication>
#include <QString>

#include <vector>

namespace bench {

class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // The slowest event since the last call, then the events of a
    // millisecond or more that ran in the watchdog's last worst gap, and
    // starts over.
    QString take_slowest(const StallWatchdog* watchdog = nullptr);

private:
    struct Event {
        qint64 start_ns;
        double ms;
        int type;
        const char* cls;
        QString name;
    };
    int depth_ = 0;
    double worst_ms_ = 0;
    QString worst_;
    std::vector<Event> events_;
};

}  // namespace bench
