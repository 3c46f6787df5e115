// Work run while every thread of a pool is held by a job: whether it ended
// without waiting for the pool. GUI thread.
#pragma once

#include <QSemaphore>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace support {

// Starts `threads` jobs through `start_job` (each runs the body it is given
// on the pool) and runs `work` once all of them hold their threads. The jobs
// are let go when `work` has ended, or after five seconds at most, so work
// that waits for the pool ends the test instead of hanging it. True when
// `work` ended before the jobs were let go.
inline bool ends_while_pool_held(int threads, const std::function<void(std::function<void()>)>& start_job,
                                 const std::function<void()>& work) {
    QSemaphore started;
    QSemaphore hold;
    QSemaphore left;  // the jobs are out of `hold` before it goes
    for (int i = 0; i < threads; ++i) {
        start_job([&started, &hold, &left] {
            started.release();
            hold.acquire();
            left.release();
        });
    }
    started.acquire(threads);
    std::atomic<bool> done{false};
    std::atomic<bool> released{false};
    std::thread keeper([&] {
        for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        released = true;
        hold.release(threads);
    });
    work();
    const bool waited = released;
    done = true;
    keeper.join();
    left.acquire(threads);
    return !waited;
}

}  // namespace support
