#include "common/bench_common.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace bench {

namespace {

qint64 thread_cpu_ns() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

qint64 thread_queued_ns() {
    // "time on the processor, time waiting for it, slices" in ns; read often
    // (every tick of the watchdog), so with the C library's own calls.
    std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r");
    if (f == nullptr) return 0;
    long long on_cpu = 0, queued = 0;
    const int got = std::fscanf(f, "%lld %lld", &on_cpu, &queued);
    std::fclose(f);
    return got == 2 ? qint64(queued) : 0;
}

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
        const qint64 cpu = thread_cpu_ns();
        const qint64 queued = thread_queued_ns();
        _note_gap_until(now, cpu, queued);
        last_ns_ = now;
        last_cpu_ns_ = cpu;
        last_queued_ns_ = queued;
    });
}

void StallWatchdog::start() {
    clock_.start();
    base_ns_ = monotonic_ns();
    last_ns_ = 0;
    last_cpu_ns_ = thread_cpu_ns();
    last_queued_ns_ = thread_queued_ns();
    worst_ns_ = 0;
    timer_.start();
}

double StallWatchdog::take_worst_ms() {
    // The gap still open counts too.
    _note_gap_until(clock_.nsecsElapsed(), thread_cpu_ns(), thread_queued_ns());
    taken_cpu_ns_ = worst_cpu_ns_;
    worst_cpu_ns_ = 0;
    taken_queued_ns_ = worst_queued_ns_;
    worst_queued_ns_ = 0;
    const double worst = double(worst_ns_) / 1e6;
    taken_from_ns_ = base_ns_ + worst_from_ns_;
    taken_to_ns_ = base_ns_ + worst_from_ns_ + worst_ns_ + 5'000'000;
    worst_ns_ = 0;
    return std::max(0.0, worst);
}

void StallWatchdog::_note_gap_until(qint64 now_ns, qint64 cpu_ns, qint64 queued_ns) {
    if (now_ns - last_ns_ - 5'000'000 <= worst_ns_) return;
    worst_ns_ = now_ns - last_ns_ - 5'000'000;
    worst_from_ns_ = last_ns_;
    worst_cpu_ns_ = cpu_ns - last_cpu_ns_;
    worst_queued_ns_ = queued_ns - last_queued_ns_;
}

qint64 monotonic_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 status_kib(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size()));
    return -1;
}

int memory_maps() {
    std::ifstream in("/proc/self/maps");
    if (!in) return -1;
    int lines = 0;
    std::string line;
    while (std::getline(in, line)) ++lines;
    return lines;
}

void reset_peak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
}

}  // namespace bench
