// Short jobs on a thread pool for work that would hold the GUI thread: a
// result worked out there and handed back, or a large structure freed there.
// Called from the GUI thread.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <memory>
#include <type_traits>
#include <utility>

namespace core {

// The pool these jobs run on: our own, not Qt's global one. Qt's raster
// engine hands the pieces of a large fill to the global pool and waits for
// them inside the paint, so a job of ours there (a long list freed, a large
// category sorted) held any such paint until a thread of the pool came free.
inline QThreadPool& job_pool() {
    static QThreadPool pool;
    return pool;
}

// Runs `work` on a pool thread, then `done(result)` on the GUI thread. `done`
// checks for itself that what it serves still lives and is still current.
template <class Work, class Done>
void on_pool_then_gui(Work work, Done done) {
    job_pool().start([work = std::move(work), done = std::move(done)]() mutable {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [done = std::move(done), result = work()]() mutable { done(std::move(result)); }, Qt::QueuedConnection);
    });
}

// Destroys `value` on a pool thread.
template <class T>
void destroy_on_pool(T&& value) {
    auto doomed = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    job_pool().start([doomed = std::move(doomed)]() mutable { doomed.reset(); });
}

}  // namespace core
