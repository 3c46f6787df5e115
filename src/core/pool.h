// Short jobs on Qt's global thread pool for work that would hold the GUI
// thread: a result worked out there and handed back, or a large structure
// freed there. Called from the GUI thread.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <memory>
#include <type_traits>
#include <utility>

namespace core {

// Runs `work` on a pool thread, then `done(result)` on the GUI thread. `done`
// checks for itself that what it serves still lives and is still current.
template <class Work, class Done>
void on_pool_then_gui(Work work, Done done) {
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)]() mutable {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [done = std::move(done), result = work()]() mutable { done(std::move(result)); }, Qt::QueuedConnection);
    });
}

// Destroys `value` on a pool thread.
template <class T>
void destroy_on_pool(T&& value) {
    auto doomed = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    QThreadPool::globalInstance()->start([doomed = std::move(doomed)]() mutable { doomed.reset(); });
}

}  // namespace core
