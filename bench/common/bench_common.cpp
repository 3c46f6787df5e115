#include "common/bench_common.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <string>

namespace bench {

void use_home(const QString& dir) {
    qputenv("HOME", dir.toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (dir + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_DATA_HOME", (dir + QStringLiteral("/data")).toUtf8());
    qputenv("TAVRIN_RECORDINGS_DIR", (dir + QStringLiteral("/rec")).toUtf8());
    qputenv("TAVRIN_SCREENSHOTS_DIR", (dir + QStringLiteral("/shots")).toUtf8());
}

void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool wait_until(const std::function<bool()>& done, int timeout_ms, int poll_ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeout_ms) return false;
        spin(poll_ms);
    }
    return true;
}

StallWatchdog::StallWatchdog() {
    timer_.setInterval(5);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        const qint64 now = clock_.nsecsElapsed();
        worst_ns_ = std::max(worst_ns_, now - last_ns_ - 5'000'000);
        last_ns_ = now;
    });
}

void StallWatchdog::start() {
    clock_.start();
    last_ns_ = 0;
    worst_ns_ = 0;
    timer_.start();
}

double StallWatchdog::take_worst_ms() {
    // The gap still open counts too.
    const qint64 now = clock_.nsecsElapsed();
    const double worst = double(std::max(worst_ns_, now - last_ns_ - 5'000'000)) / 1e6;
    worst_ns_ = 0;
    return std::max(0.0, worst);
}

qint64 status_kib(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size()));
    return -1;
}

void reset_peak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
}

}  // namespace bench
