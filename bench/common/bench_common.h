// What the benchmarks share: a home of their own, waiting on the event loop of a window under
// measurement, a watchdog on that event loop, and reading this process's memory from /proc.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QtGlobal>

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

private:
    // Keeps the gap from the last tick to `now_ns` if it is the worst yet.
    void _note_gap_until(qint64 now_ns, qint64 cpu_ns);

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
};

// Now on the clock last_worst_from_ns() and last_worst_to_ns() use.
qint64 monotonic_ns();

// A field of /proc/self/status ("VmRSS", "VmHWM") in KiB, or -1.
qint64 status_kib(const char* field);

// Resets the peak so that VmHWM measures only what follows.
void reset_peak();

// How many memory maps this process holds (lines of /proc/self/maps), or -1.
int memory_maps();

}  // namespace bench
