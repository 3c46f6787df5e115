#include "common/timed_application.h"

#include <QMap>
#include <QStringList>

#include <algorithm>

namespace bench {

bool TimedApplication::notify(QObject* receiver, QEvent* event) {
    if (depth_ > 0) return QApplication::notify(receiver, event);
    ++depth_;
    const qint64 start_ns = bench::monotonic_ns();
    const QEvent::Type type = event->type();
    const char* cls = receiver->metaObject()->className();
    const QString name = receiver->objectName();
    const bool result = QApplication::notify(receiver, event);
    const double ms = double(bench::monotonic_ns() - start_ns) / 1e6;
    --depth_;
    if (ms > worst_ms_) {
        worst_ms_ = ms;
        worst_ = QStringLiteral("%1 on %2 \"%3\"").arg(int(type)).arg(QLatin1String(cls), name);
    }
    events_.push_back({start_ns, ms, int(type), cls, name});
    return result;
}

QString TimedApplication::take_slowest(const StallWatchdog* watchdog) {
    QString out = QStringLiteral("%1 ms: event %2").arg(worst_ms_, 0, 'f', 1).arg(worst_);
    if (watchdog != nullptr) {
        QStringList in_gap;
        int small = 0;
        double small_ms = 0;
        QMap<QString, int> small_kinds;
        // In one pass over the gap: its events of a millisecond or more,
        // the shorter ones counted, and the longest stretch outside every
        // event with what came after it.
        qint64 hole_ns = 0, prev_end = watchdog->last_worst_from_ns();
        QString hole_after = QStringLiteral("the gap's start");
        for (const Event& e : events_) {
            const qint64 end_ns = e.start_ns + qint64(e.ms * 1e6);
            if (end_ns <= watchdog->last_worst_from_ns() || e.start_ns >= watchdog->last_worst_to_ns()) continue;
            if (e.ms >= 1.0) {
                in_gap << QStringLiteral("%1 (%2 %3%4)")
                              .arg(e.ms, 0, 'f', 1)
                              .arg(e.type)
                              .arg(QLatin1String(e.cls), e.name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(e.name));
            } else {
                ++small;
                small_ms += e.ms;
                ++small_kinds[QStringLiteral("%1 %2").arg(e.type).arg(QLatin1String(e.cls))];
            }
            if (e.start_ns - prev_end > hole_ns) {
                hole_ns = e.start_ns - prev_end;
                hole_after = QStringLiteral("before %1 %2").arg(e.type).arg(QLatin1String(e.cls));
            }
            prev_end = std::max(prev_end, end_ns);
        }
        if (watchdog->last_worst_to_ns() - prev_end > hole_ns) {
            hole_ns = watchdog->last_worst_to_ns() - prev_end;
            hole_after = QStringLiteral("at the gap's end");
        }
        in_gap << QStringLiteral("outside events %1 ms %2").arg(double(hole_ns) / 1e6, 0, 'f', 1).arg(hole_after);
        if (small > 0) {
            QString most;
            int most_count = 0;
            for (auto it = small_kinds.cbegin(); it != small_kinds.cend(); ++it)
                if (it.value() > most_count) most_count = it.value(), most = it.key();
            in_gap << QStringLiteral("%1 under 1 ms, %2 ms in all (most: %3 %4)")
                          .arg(small).arg(small_ms, 0, 'f', 1).arg(most_count).arg(most);
        }
        out += QStringLiteral(" [worst gap, %1 ms on the processor, %2 ms waiting for one, %3 ms asleep: %4]")
                   .arg(watchdog->last_worst_cpu_ms(), 0, 'f', 1)
                   .arg(watchdog->last_worst_queued_ms(), 0, 'f', 1)
                   .arg(watchdog->last_worst_blocked_ms(), 0, 'f', 1)
                   .arg(in_gap.join(QStringLiteral(", ")));
    }
    worst_ms_ = 0;
    worst_.clear();
    events_.clear();
    return out;
}

}  // namespace bench
