#include "xtream/request_thread.h"

namespace xtream {

QThreadPool& request_pool() {
    // Never destroyed: destroying a pool waits for its jobs, and a request
    // still running must not hold up the process's exit.
    static QThreadPool* pool = &core::keeping_pool(*new QThreadPool, 4);
    return *pool;
}

XtreamRequestThread::XtreamRequestThread(RequestFn fn) : request_fn(std::move(fn)) {}

void XtreamRequestThread::run() {
    core::Result<void> result = request_fn ? request_fn(&_cancelled) : core::fail(QStringLiteral("no request"));
    // A cancelled request ends early or runs to its end; its outcome is dropped.
    if (is_cancelled()) return;
    if (result) {
        emit answered();
    } else {
        emit error(result.error());
    }
}

}  // namespace xtream
