// What the benchmarks share: a home of their own, waiting on the event loop of a window under
// measurement, a watchdog on that event loop, and reading this process's memory from /proc.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <functional>

namespace bench {

// Points the home, the XDG folders and the media folders of the program into
// `dir`, so a run neither reads nor touches the user's own. Before the
// application object exists.
void use_home(const QString& dir);

// Runs the event loop for `ms` milliseconds.
void spin(int ms);

// Runs the event loop in steps of `poll_ms` until `done` holds; false once
// `timeout_ms` pass first.
bool wait_until(const std::function<bool()>& done, int timeout_ms, int poll_ms);

// Longest time between two ticks of a 5 ms timer on the GUI thread, less the
// interval: how long the event loop stood still at worst.
class StallWatchdog {
public:
    StallWatchdog();
    // Starts the timer with nothing recorded yet.
    void start();
    // The worst gap since start() or the last call, in ms, and starts over.
    double take_worst_ms();
    // Where the gap take_worst_ms() last answered lay, on the monotonic
    // clock (monotonic_ns()): what ran in it can be named.
    qint64 last_worst_from_ns() const { return taken_from_ns_; }
    qint64 last_worst_to_ns() const { return taken_to_ns_; }
    // How much of that gap the GUI thread spent on a processor, in ms: far
    // less than the gap means the thread waited for one (a loaded machine).
    double last_worst_cpu_ms() const { return double(taken_cpu_ns_) / 1e6; }
    // How much of it the thread stood ready in the processor's queue, in
    // ms (the kernel's own count; 0 where it keeps none). What is left of
    // the gap after this and the processor time, the thread slept: waited
    // for a lock, a player, the X server, never for the machine's load.
    double last_worst_queued_ms() const { return double(taken_queued_ns_) / 1e6; }
    double last_worst_blocked_ms() const {
        return std::max(0.0, double(taken_to_ns_ - taken_from_ns_ - 5'000'000 - taken_cpu_ns_ - taken_queued_ns_) / 1e6);
    }

private:
    // Keeps the gap from the last tick to `now_ns` if it is the worst yet.
    void _note_gap_until(qint64 now_ns, qint64 cpu_ns, qint64 queued_ns);

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ns_ = 0;
    qint64 worst_ns_ = 0;
    qint64 base_ns_ = 0;        // monotonic_ns() at start()
    qint64 worst_from_ns_ = 0;  // the tick that opened the worst gap, from clock_'s start
    qint64 taken_from_ns_ = 0;
    qint64 taken_to_ns_ = 0;
    qint64 last_cpu_ns_ = 0;
    qint64 worst_cpu_ns_ = 0;
    qint64 taken_cpu_ns_ = 0;
    qint64 last_queued_ns_ = 0;
    qint64 worst_queued_ns_ = 0;
    qint64 taken_queued_ns_ = 0;
};

// The time the calling thread has stood ready in the processor's queue
// since it began, in ns (from /proc/thread-self/schedstat; 0 without it).
qint64 thread_queued_ns();

// Now on the clock last_worst_from_ns() and last_worst_to_ns() use.
qint64 monotonic_ns();

// A field of /proc/self/status ("VmRSS", "VmHWM") in KiB, or -1.
qint64 status_kib(const char* field);

// Resets the peak so that VmHWM measures only what follows.
void reset_peak();

// How many memory maps this process holds (lines of /proc/self/maps), or -1.
int memory_maps();

}  // namespace bench
